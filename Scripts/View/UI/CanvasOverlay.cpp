/*
 * Switches the locale from a routine that first waits for the localisation to start up.
 */
#include "Scripts/View/UI/CanvasOverlay.h"

#include <memory>

#include "Platform/Engine/Localization.h"
#include "Platform/Engine/Prefs.h"

namespace Game {

Engine::Routine CanvasOverlay::SetLocale(int localeID) {
  std::shared_ptr<Engine::LocalizationInitOperation> init = Engine::Localization::InitializationOperation();
  // No operation counts as ready; the captured pointer keeps an existing one alive during the
  // wait.
  Engine::WaitUntil ready{[init] { return !init || init->IsDone(); }};
  co_await ready;
  Engine::Localization::SelectLocale(localeID);
  Engine::Prefs::SetInt(kLocaleKey, localeID);
}

}  // namespace Game
