// Tracks a screen view ("game_screen") for its screen name each time its object is enabled.
#pragma once

#include <string>

#include "Platform/Engine/Behaviour.h"

namespace Shared::Core::View::Widget {

class TrackingScreenView : public Engine::Behaviour {
  ENGINE_COMPONENT("Shared.Core.View.Widget.TrackingScreenView")

 public:
  // Editor-set.
  std::string screenName;

  void OnEnable() override;
};

}  // namespace Shared::Core::View::Widget
