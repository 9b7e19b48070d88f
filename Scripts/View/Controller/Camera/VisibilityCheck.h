// Runs an action when its renderer becomes visible to some camera and another when it is seen by
// none. Nothing is drawn here, so whoever decides visibility (a test) calls the two hooks.
#pragma once

#include <functional>

#include "Platform/Engine/Behaviour.h"

namespace Game {

class VisibilityCheck : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.VisibilityCheck")

 public:
  std::function<void()> OnVisible = [] {};
  std::function<void()> OnInvisible = [] {};

  void OnBecameVisible() {
    if (OnVisible) OnVisible();
  }
  void OnBecameInvisible() {
    if (OnInvisible) OnInvisible();
  }
};

}  // namespace Game
