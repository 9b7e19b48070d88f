// An on-screen frame-time meter: "20.0 ms (50 fps)" at the top left, smoothed over frames.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Shared/Utilities/FrameTimeMeter.h"

namespace Shared::Core::View::Widget {

class FpsView : public Engine::Behaviour {
  ENGINE_COMPONENT("Shared.Core.View.Widget.FpsView")

 public:
  void Awake() override { _meter.Init(); }
  void Update() override { _meter.Tick(); }
  void OnGUI() override { _meter.Draw(); }

  const Utilities::FrameTimeMeter& meter() const { return _meter; }

 private:
  Utilities::FrameTimeMeter _meter;
};

}  // namespace Shared::Core::View::Widget
