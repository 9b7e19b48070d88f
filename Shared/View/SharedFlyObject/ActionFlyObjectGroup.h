// A group of fly objects; flying a group has no implementation.
#pragma once

#include "Shared/Core/IoC/SharedBehaviour.h"
#include "Shared/View/SharedFlyObject/ISharedFlyObject.h"

namespace Shared::View::SharedFlyObject {

// Keeps the settings of a group flight: one start, one end and a duration range. It implements
// both the settings interface and the callback one, so the same object can be configured through
// IFlyObjectGroup and passed as IActionFlyObjectGroup.
class ActionFlyObjectGroup : public Core::IoC::SharedBehaviour, public IActionFlyObjectGroup, public IFlyObjectGroup {
  ENGINE_COMPONENT("Shared.View.SharedFlyObject.ActionFlyObjectGroup")

 public:
  Engine::Transform* StartTransform() const override { return _startTransform.Get(); }
  void SetStartTransform(Engine::Transform* start) override { _startTransform = start; }
  Engine::Transform* EndTransform() const override { return _endTransform.Get(); }
  void SetEndTransform(Engine::Transform* end) override { _endTransform = end; }
  float MinDurationInSeconds() const override { return _minDurationInSeconds; }
  // Stored as given and not compared with the maximum; keeping the range in order is up to the
  // caller.
  void SetMinDurationInSeconds(float seconds) override { _minDurationInSeconds = seconds; }
  float MaxDurationInSeconds() const override { return _maxDurationInSeconds; }
  void SetMaxDurationInSeconds(float seconds) override { _maxDurationInSeconds = seconds; }

  // Fails: not implemented.
  void Fly(std::function<void(IActionFlyObjectGroup&)> onComplete) override;

 private:
  // Both ends read as null until they are set.
  Engine::Ref<Engine::Transform> _startTransform;
  Engine::Ref<Engine::Transform> _endTransform;
  // In seconds; until set, the range is zero to zero.
  float _minDurationInSeconds = 0.0f;
  float _maxDurationInSeconds = 0.0f;
};

}  // namespace Shared::View::SharedFlyObject
