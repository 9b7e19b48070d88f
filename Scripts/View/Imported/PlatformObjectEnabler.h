// Shows the objects meant for the platform the app runs on and hides those meant for the other.
#pragma once

#include <vector>

#include "Platform/Engine/Behaviour.h"

namespace Game {

class PlatformObjectEnabler : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.PlatformObjectEnabler")

 public:
  // Objects to enable when running on iOS.
  std::vector<Engine::Ref<Engine::SceneObject>> iOSObjects;
  // Objects to enable when running on Android.
  std::vector<Engine::Ref<Engine::SceneObject>> androidObjects;

 protected:
  void Awake() override;
};

}  // namespace Game
