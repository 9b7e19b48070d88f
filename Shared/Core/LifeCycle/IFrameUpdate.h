// Per-frame and pause callbacks for container objects, which are not scene behaviours.
#pragma once

namespace Shared::Core::LifeCycle {

class IFrameUpdate {
 public:
  virtual ~IFrameUpdate() = default;
  virtual void Update() = 0;
};

class IApplicationPause {
 public:
  virtual ~IApplicationPause() = default;
  // True when the app goes to the background or is paused, false when it comes back.
  virtual void OnAppPause(bool paused) = 0;
};

}  // namespace Shared::Core::LifeCycle
