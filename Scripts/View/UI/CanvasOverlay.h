// A debug overlay of an earlier design that hides itself when it wakes. Its language routine
// would pick a locale and remember it; nothing starts it.
#pragma once

#include <string_view>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/UI/Button.h"

namespace Game {

class CanvasOverlay : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.CanvasOverlay")

 public:
  static constexpr std::string_view kLocaleKey = "LocaleKey";

  // Wired to nothing.
  Engine::Ref<Engine::Button> buttonDebugLanguage;

  // Once the localisation is ready: selects the offered locale at localeID and stores the index.
  static Engine::Routine SetLocale(int localeID);

 protected:
  void Awake() override { sceneObject().SetActive(false); }
};

}  // namespace Game
