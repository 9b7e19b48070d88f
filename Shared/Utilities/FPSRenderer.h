// A self-creating frame-time overlay on a persistent object named "FPSRenderer".
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Shared/Utilities/FrameTimeMeter.h"

namespace Shared::Utilities {

class FPSRenderer : public Engine::Behaviour {
  ENGINE_COMPONENT("Shared.Utilities.FPSRenderer")

 public:
  // Created on first use, then the same renderer.
  static FPSRenderer& Instance();
  // Calling Instance is what starts the overlay.
  void StartRender() {}
  const FrameTimeMeter& meter() const { return _meter; }

  void Update() override { _meter.Tick(); }
  void OnGUI() override { _meter.Draw(); }

 private:
  FrameTimeMeter _meter;
};

}  // namespace Shared::Utilities
