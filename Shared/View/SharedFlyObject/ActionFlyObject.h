// An object that flies from its start to its end position along a curve raised CurveHeight above
// the straight line, then calls back.
#pragma once

#include "Shared/Core/IoC/SharedBehaviour.h"
#include "Shared/View/SharedFlyObject/ISharedFlyObject.h"

namespace Shared::View::SharedFlyObject {

class ActionFlyObject : public Core::IoC::SharedBehaviour, public IActionFlyObject, public ISharedFlyObject {
  ENGINE_COMPONENT("Shared.View.SharedFlyObject.ActionFlyObject")

 public:
  Engine::Transform* StartTransform() const override { return _startTransform.Get(); }
  void SetStartTransform(Engine::Transform* start) override { _startTransform = start; }
  Engine::Transform* EndTransform() const override { return _endTransform.Get(); }
  void SetEndTransform(Engine::Transform* end) override { _endTransform = end; }
  float DurationInSeconds() const override { return _durationInSeconds; }
  void SetDurationInSeconds(float seconds) override { _durationInSeconds = seconds; }
  int CurveHeight() const { return _curveHeight; }
  void SetCurveHeight(int height) { _curveHeight = height; }

  // Needs both transforms (a missing one fails with MissingReferenceException).
  void Fly(std::function<void(ISharedFlyObject&)> onComplete) override;

 private:
  Engine::Ref<Engine::Transform> _startTransform;
  Engine::Ref<Engine::Transform> _endTransform;
  float _durationInSeconds = 0.0f;
  int _curveHeight = 2;
};

}  // namespace Shared::View::SharedFlyObject
