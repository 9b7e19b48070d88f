// Keeps a transform at another one's world position, every frame.
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Transform.h"

namespace Shared::Utilities {

class PositionStickBehaviour : public Engine::Behaviour {
  ENGINE_COMPONENT("Shared.Utilities.PositionStickBehaviour")

 public:
  // The transform to follow, set by the object's template.
  void SetFollowing(Engine::Transform* following) { _following = following; }
  // The transform that moves: the behaviour's own, unless the template sets another.
  void SetMyTransform(Engine::Transform* myTransform) { _myTransform = myTransform; }

  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Transform> _following;
  Engine::Ref<Engine::Transform> _myTransform;
};

}  // namespace Shared::Utilities
