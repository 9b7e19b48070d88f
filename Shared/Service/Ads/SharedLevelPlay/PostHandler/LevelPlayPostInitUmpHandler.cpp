/*
 * Runs the consent sync as a one-step routine; the service pointer is passed by value, so the step
 * never reaches back into the handler.
 */
#include "Shared/Service/Ads/SharedLevelPlay/PostHandler/LevelPlayPostInitUmpHandler.h"

namespace Shared::Service::Ads::SharedLevelPlay::PostHandler {

namespace {
Engine::Routine Sync(Ump::IUmpService* umpService) {
  if (umpService) umpService->Sync();
  co_return;
}
}  // namespace

Engine::Routine LevelPlayPostInitUmpHandler::Handle() { return Sync(_umpService); }

}  // namespace Shared::Service::Ads::SharedLevelPlay::PostHandler
