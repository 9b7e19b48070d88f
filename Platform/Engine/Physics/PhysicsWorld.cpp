/*
 * Passes the runtime's step, component and layer notifications on to the Bullet world it owns.
 * Each step runs in two parts: Simulate advances the world, and AfterPhysicsSimulation then
 * delivers the events.
 */
#include "Platform/Engine/Physics/PhysicsWorld.h"

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Physics/BulletWorld.h"

namespace Engine {

PhysicsWorld::PhysicsWorld(Runtime& /*runtime*/) : _bullet(std::make_unique<Detail::BulletWorld>()) {}

// Defaulted here because the header only forward-declares BulletWorld, and unique_ptr needs the
// complete type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().Module<PhysicsWorld>(); }

void PhysicsWorld::Simulate(float fixedDeltaTime) { _bullet->Step(fixedDeltaTime); }

void PhysicsWorld::AfterPhysicsSimulation() { _bullet->DeliverEvents(); }

void PhysicsWorld::OnComponentActivated(Component& c) {
  if (auto* collider = dynamic_cast<Collider*>(&c))
    _bullet->Add(*collider);
  else if (auto* body = dynamic_cast<Rigidbody*>(&c))
    _bullet->Add(*body);
  else if (const Behaviour* b = c.AsBehaviour())
    _bullet->BehaviourActivated(*b);
}

// Behaviours are announced to the world on activation only; here they are passed over.
void PhysicsWorld::OnComponentDeactivated(Component& c) {
  if (auto* collider = dynamic_cast<Collider*>(&c))
    _bullet->Remove(*collider);
  else if (auto* body = dynamic_cast<Rigidbody*>(&c))
    _bullet->Remove(*body);
}

void PhysicsWorld::OnComponentDestroyed(Component& c) {
  // Colliders take a separate path from plain removal, since the other side must hear its exit
  // while this collider still exists.
  if (auto* collider = dynamic_cast<Collider*>(&c))
    _bullet->Destroyed(*collider);
  else if (auto* body = dynamic_cast<Rigidbody*>(&c))
    _bullet->Remove(*body);
}

void PhysicsWorld::OnLayerChanged(SceneObject& o) { _bullet->LayerChanged(o); }

}  // namespace Engine
