// The one behaviour that receives the engine's per-frame and pause calls for every container
// object, on the persistent holder the installer creates. It also hosts the shared routines.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Shared/Core/LifeCycle/SequenceFrameUpdate.h"

namespace Shared::Core::LifeCycle {

class AppLifeCycle : public Engine::Behaviour {
  ENGINE_COMPONENT("Shared.Core.LifeCycle.AppLifeCycle")

 public:
  SequenceFrameUpdate& sequenceFrameUpdate() { return _frameUpdate; }
  SequenceApplicationPause& sequenceApplicationPause() { return _applicationPause; }

  void Update() override { _frameUpdate.Update(); }
  void OnApplicationPause(bool paused) override { _applicationPause.OnAppPause(paused); }

 private:
  SequenceFrameUpdate _frameUpdate;
  SequenceApplicationPause _applicationPause;
};

}  // namespace Shared::Core::LifeCycle
