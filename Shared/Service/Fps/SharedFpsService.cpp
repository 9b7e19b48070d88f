/*
 * Each Update blends the frame's time into a running average, turns that into a rate and hands it
 * to the handlers in the order they were added.
 */
#include "Shared/Service/Fps/SharedFpsService.h"

#include <algorithm>
#include <limits>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Time.h"

namespace Shared::Service::Fps {

ISharedFpsService& SharedFpsService::Add(std::initializer_list<std::shared_ptr<ISharedFpsHandler>> handlers) {
  for (const auto& handler : handlers)
    if (handler && std::find(_handlers.begin(), _handlers.end(), handler) == _handlers.end())
      _handlers.push_back(handler);
  return *this;
}

void SharedFpsService::Update() {
  // The average is left as it was, so measuring resumes from the last rate after a pause.
  if (Engine::Time::timeScale() <= 0.0f) return;
  // From 0 with 0.02 s frames the average goes 0.002, 0.0038, so the rate reads 500, then about
  // 263, on its way to 50.
  _deltaTime += (Engine::Time::deltaTime() - _deltaTime) * AverageFactor;
  if (_deltaTime > 0.0f) {
    _fps = 1.0f / _deltaTime;
    _fixedFps = Engine::Mathf::ToIntSaturated(static_cast<double>(_fps));
  } else {
    _fps = std::numeric_limits<float>::infinity();
    _fixedFps = std::numeric_limits<int>::max();
  }
  // By index over the live list, each handler held while it runs: a handler may add others.
  for (std::size_t i = 0; i < _handlers.size(); ++i) {
    std::shared_ptr<ISharedFpsHandler> handler = _handlers[i];
    handler->Handle(_fixedFps);
  }
}

}  // namespace Shared::Service::Fps
