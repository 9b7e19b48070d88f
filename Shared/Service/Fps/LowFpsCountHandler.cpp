#include "Shared/Service/Fps/LowFpsCountHandler.h"

namespace Shared::Service::Fps {

void LowFpsCountHandler::Handle(int framePerSecond) {
  if (_isTrigger || framePerSecond > _underFps) return;
  ++_lowCount;
  if (_lowCount < _triggerCount) return;
  // Fired before the action runs: an action that throws, or feeds this handler again, cannot
  // make it fire twice (and the count stops before it could overflow).
  _isTrigger = true;
  if (_action) _action();
}

}  // namespace Shared::Service::Fps
