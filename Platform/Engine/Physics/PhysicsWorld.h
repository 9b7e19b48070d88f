// The runtime's physics world: a runtime module (Runtime::Current().Module<PhysicsWorld>()) that
// keeps the active colliders and bodies in a Bullet world, steps it once per fixed step and then
// delivers trigger and collision callbacks. Colliders and bodies create it when they are made.
//
// Callbacks of a step go out after the whole step has been simulated: trigger pairs first, then
// collision pairs, each in the creation order of the objects involved; a pair goes to every
// behaviour (enabled or not) on each side's collider object and, when the side's body is on
// another object, on the body's object, those objects taken in creation order. Stays come every
// step while the pair touches, sleeping bodies included; a behaviour that arrives while a pair
// lasts hears its stays and its exit, not an enter. Changes made by callbacks (layers, enabling,
// destruction) are seen by the next step. A pair ends with an exit when it stops touching, when a
// layer change or the collision matrix separates it, and when either collider is disabled or its
// object deactivated (delivered with the next step). When a collider is destroyed, the other side
// hears the exit at once, while the collider still exists; the destroyed side hears nothing more.
#pragma once

#include <memory>

#include "Platform/Engine/Runtime.h"

namespace Engine {

namespace Detail {
class BulletWorld;
}

class PhysicsWorld final : public RuntimeModule {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The current runtime's world (made on first use).
  static PhysicsWorld& Current();

  void Simulate(float fixedDeltaTime) override;
  void AfterPhysicsSimulation() override;
  void OnComponentActivated(Component& c) override;
  void OnComponentDeactivated(Component& c) override;
  void OnComponentDestroyed(Component& c) override;
  void OnLayerChanged(SceneObject& o) override;

  Detail::BulletWorld& bullet() { return *_bullet; }

 private:
  std::unique_ptr<Detail::BulletWorld> _bullet;
};

}  // namespace Engine
