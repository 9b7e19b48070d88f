/*
 * Routes a screen name to the installed updater or into the game-interrupt data. SetUpdater and
 * Update share the one updater that Current holds.
 */
#include "Shared/Service/Ump/GameInterruptScreen.h"

#include <utility>

#include "Platform/Engine/Log.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/GameInterrupt/IGameInterruptService.h"

namespace Shared::Service::Ump {

// The local static is built on first use, so the order in which files initialise their statics
// does not matter.
GameInterruptScreen::Updater& GameInterruptScreen::Current() {
  static Updater updater;
  return updater;
}

void GameInterruptScreen::SetUpdater(Updater updater) { Current() = std::move(updater); }

void GameInterruptScreen::Update(const std::string& screen) {
  if (const Updater& updater = Current()) {
    updater(screen);
    return;
  }
  auto* service = Core::IoC::IoCExtensions::TryResolve<GameInterrupt::IGameInterruptService>();
  if (!service) {
    Engine::Log::Warning("GameInterruptScreen->Update: no game-interrupt service, \"" + screen + "\" is not recorded");
    return;
  }
  // Reads the data, sets one key and hands the result back, so the other entries go along
  // unchanged.
  Engine::JsonValue data = service->GetGameInterruptedData();
  data["screen"] = screen;
  service->PrepareGameInterrupt(data);
}

}  // namespace Shared::Service::Ump
