/*
 * Stores a body's settings and forwards its operations to the physics world once the body has a
 * record there. Mass, the kinematic flag and the centre of mass mark that record for a rebuild,
 * while gravity, constraints and sleep threshold go to the existing body through ApplySettings.
 * Velocities and poses are read from the Bullet body when there is one, otherwise from the stored
 * fields or the Transform. Forces and torques act on a dynamic Bullet body and are dropped without
 * one.
 */
#include "Platform/Engine/Physics/Rigidbody.h"

#include <cmath>

#include "Platform/Engine/Physics/BulletWorld.h"
#include "Platform/Engine/Physics/PhysicsWorld.h"
#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/Transform.h"

namespace Engine {

using Detail::BulletWorld;
using Detail::FromBt;
using Detail::ToBt;

namespace {

// World inertia tensor times a vector, from the body's inverse inertia (frozen axes give 0).
btVector3 InertiaTimes(const btRigidBody& body, const btVector3& v) {
  // Bullet keeps the inverse inertia along the body's own axes, so the vector is turned into that
  // frame, divided per axis and turned back. With no rotation and an inverse of (0.5, 0, 2), the
  // vector (1, 1, 1) gives (2, 0, 0.5).
  const btMatrix3x3& basis = body.getCenterOfMassTransform().getBasis();
  btVector3 local = basis.transpose() * v;
  const btVector3& inverse = body.getInvInertiaDiagLocal();
  for (int i = 0; i < 3; ++i) local[i] = inverse[i] != 0.0f ? local[i] / inverse[i] : 0.0f;
  return basis * local;
}

}  // namespace

// The threshold is copied once, so a later change of the quality settings leaves this body as it
// is.
Rigidbody::Rigidbody() : _sleepThreshold(QualitySettings::physics().sleepThreshold) { PhysicsWorld::Current(); }

void Rigidbody::SetMass(float mass) {
  // NaN fails the comparison too and ends as the minimum.
  _mass = mass >= 1.0e-7f ? mass : 1.0e-7f;
  if (auto* entry = _link.get()) Detail::MarkDirty(*entry);
}

void Rigidbody::SetDrag(float drag) { _drag = drag > 0.0f ? drag : 0.0f; }
void Rigidbody::SetAngularDrag(float angularDrag) { _angularDrag = angularDrag > 0.0f ? angularDrag : 0.0f; }

void Rigidbody::SetUseGravity(bool useGravity) {
  _useGravity = useGravity;
  if (btRigidBody* body = BulletWorld::Body(*this)) {
    _link.get()->world->ApplySettings(*_link.get());
    // A sleeping body is not integrated, so it must wake for the change to show.
    body->activate();
  }
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
  // Setting the same value again costs no rebuild.
  if (_isKinematic == isKinematic) return;
  _isKinematic = isKinematic;
  if (auto* entry = _link.get()) Detail::MarkDirty(*entry);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  _constraints = constraints;
  if (BulletWorld::Body(*this)) _link.get()->world->ApplySettings(*_link.get());
}

Vector3 Rigidbody::velocity() const {
  const btRigidBody* body = BulletWorld::Body(*this);
  return body ? FromBt(body->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  // Kept even when no dynamic body can take it now.
  _velocity = velocity;
  btRigidBody* body = BulletWorld::Body(*this);
  if (!body || _isKinematic) return;
  // setLinearVelocity does not apply the linear factor itself. A factor of (1, 0, 1) turns (3, 4,
  // 5) into (3, 0, 5), which keeps a locked axis still.
  body->setLinearVelocity(ToBt(velocity) * body->getLinearFactor());
  body->activate();
}

Vector3 Rigidbody::angularVelocity() const {
  const btRigidBody* body = BulletWorld::Body(*this);
  return body ? FromBt(body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
  _angularVelocity = angularVelocity;
  btRigidBody* body = BulletWorld::Body(*this);
  if (!body || _isKinematic) return;
  body->setAngularVelocity(ToBt(angularVelocity) * body->getAngularFactor());
  body->activate();
}

Vector3 Rigidbody::position() const {
  if (!BulletWorld::Body(*this)) return transform().position();
  return FromBt(BulletWorld::Frame(*_link.get()).getOrigin());
}

Quaternion Rigidbody::rotation() const {
  if (!BulletWorld::Body(*this)) return transform().rotation();
  return FromBt(BulletWorld::Frame(*_link.get()).getRotation());
}

void Rigidbody::SetPosition(Vector3 position) {
  // Read before the Transform changes, so that the teleport keeps the orientation the body has
  // now.
  Quaternion current = rotation();
  transform().SetPosition(position);
  if (!BulletWorld::Body(*this)) return;
  Detail::BodyEntry& entry = *_link.get();
  entry.world->Teleport(entry, position, current);
  // Taken after SetPosition, so the recorded version includes this change and the Transform does
  // not look moved since the teleport.
  entry.version = transform().version();
}

void Rigidbody::SetRotation(Quaternion rotation) {
  Vector3 current = position();
  transform().SetRotation(rotation);
  if (!BulletWorld::Body(*this)) return;
  Detail::BodyEntry& entry = *_link.get();
  entry.world->Teleport(entry, current, rotation);
  entry.version = transform().version();
}

Vector3 Rigidbody::centerOfMass() const {
  // The record holds the centre in use; without a body, an unset centre reads as zero.
  if (BulletWorld::Body(*this)) return _link.get()->com;
  return _centerOfMass.value_or(Vector3::zero());
}

void Rigidbody::SetCenterOfMass(Vector3 centerOfMass) {
  _centerOfMass = centerOfMass;
  if (auto* entry = _link.get()) Detail::MarkDirty(*entry);
}

void Rigidbody::SetSleepThreshold(float threshold) {
  _sleepThreshold = threshold > 0.0f ? threshold : 0.0f;
  if (BulletWorld::Body(*this)) _link.get()->world->ApplySettings(*_link.get());
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  btRigidBody* body = BulletWorld::Body(*this);
  // A zero force returns before activate, so it does not wake a sleeping body.
  if (!body || _isKinematic || force.sqrMagnitude() == 0.0f) return;
  btVector3 f = ToBt(force);
  // For a mass of 2 and a force of (10, 0, 0), Force accelerates by 5 and Acceleration by 10,
  // while Impulse adds 5 to the velocity at once and VelocityChange adds 10.
  switch (mode) {
    case ForceMode::Force:
      body->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      body->applyCentralForce(f * _mass);
      break;
    case ForceMode::Impulse:
      body->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      body->setLinearVelocity(body->getLinearVelocity() + f * body->getLinearFactor());
      break;
  }
  body->activate();
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  btRigidBody* body = BulletWorld::Body(*this);
  if (!body || _isKinematic || torque.sqrMagnitude() == 0.0f) return;
  btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force:
      body->applyTorque(t);
      break;
    case ForceMode::Acceleration:
      // Bullet multiplies torque by the inverse inertia, so multiplying by the inertia first
      // leaves the requested angular acceleration; an axis with zero inverse inertia gets none.
      body->applyTorque(InertiaTimes(*body, t));
      break;
    case ForceMode::Impulse:
      body->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      body->setAngularVelocity(body->getAngularVelocity() + t * body->getAngularFactor());
      break;
  }
  body->activate();
}

void Rigidbody::MovePosition(Vector3 position) {
  if (auto* entry = _link.get()) {
    // Position and rotation have separate fields, so both can be requested for one step; a
    // repeated call overwrites its own field.
    entry->movePosition = position;
    entry->world->QueueMove(*entry);
  }
}

void Rigidbody::MoveRotation(Quaternion rotation) {
  if (auto* entry = _link.get()) {
    entry->moveRotation = Quaternion::Normalize(rotation);
    entry->world->QueueMove(*entry);
  }
}

bool Rigidbody::IsSleeping() const {
  const btRigidBody* body = BulletWorld::Body(*this);
  // A body that is merely about to be deactivated still counts as awake, and a missing body is not
  // asleep.
  return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
  // The forced form also activates kinematic bodies, which a plain activate ignores.
  if (btRigidBody* body = BulletWorld::Body(*this)) body->activate(true);
}

}  // namespace Engine
