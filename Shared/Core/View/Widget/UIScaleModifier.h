// Adjusts the UI scaling on tablets: the canvas scaler on the same object matches the screen
// height fully. Phones keep the scaler as it is set.
#pragma once

#include <string_view>

#include "Platform/Engine/UI/CanvasScaler.h"
#include "Shared/Core/IoC/SharedBehaviour.h"

namespace Shared::Core::View::Widget {

class UIScaleModifier : public IoC::SharedBehaviour {
  ENGINE_COMPONENT("Shared.Core.View.Widget.UIScaleModifier")

 public:
  static constexpr std::string_view Tag = "UIScaleModifier";

  void Start() override;

 private:
  Engine::Ref<Engine::CanvasScaler> _scaler;
};

}  // namespace Shared::Core::View::Widget
