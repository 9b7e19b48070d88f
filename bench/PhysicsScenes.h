// The scene whose physics step bench/Physics.cpp times: a ground, props at rest on it (asleep once
// settled) and kinematic trigger spheres sweeping circles through them. It is built twice: on the
// engine, as a match pays for it, and on Bullet directly with the engine's physical settings, as
// the baseline the engine's step is measured against. Both count trigger overlaps as the engine
// reports them (one per trigger and step while a pair overlaps: its enter, then its stays), so a
// test can check that the two do the same work.
#pragma once

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/BulletWorld.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/QualitySettings.h"

namespace BenchScenes {

inline constexpr int kMovers = 7;
inline constexpr float kStep = 0.02f;
inline constexpr int kSettleSteps = 200;
inline constexpr float kPropSize = 0.6f;
inline constexpr float kGroundSize = 200.0f;
inline constexpr float kMoverRadius = 3.0f;
// The engine's defaults that the baseline copies: a body's angular drag and the world's gravity.
inline constexpr float kAngularDrag = 0.05f;
inline constexpr float kGravity = -9.81f;

// Props stand on a square grid two units apart, centred near the origin, their bottoms on y = 0.
inline Engine::Vector3 PropPosition(int i, int props) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(props))));
  return {static_cast<float>(i % side) * 2.0f - static_cast<float>(side), kPropSize * 0.5f,
          static_cast<float>(i / side) * 2.0f - static_cast<float>(side)};
}

// Mover i runs a circle of radius 10 + 4i, a quarter of a radian per second.
inline Engine::Vector3 MoverPosition(int mover, int step) {
  const float angle = static_cast<float>(step) * kStep * 0.25f + static_cast<float>(mover);
  const float radius = 10.0f + 4.0f * static_cast<float>(mover);
  return {std::cos(angle) * radius, 0.5f, std::sin(angle) * radius};
}

class TriggerCounter : public Engine::Behaviour {
  ENGINE_COMPONENT("Bench.TriggerCounter")
 public:
  void OnTriggerEnter(Engine::Collider&) override { ++count; }
  void OnTriggerStay(Engine::Collider&) override { ++count; }
  long count = 0;
};

// The scene on the engine: its own runtime, one fixed step per frame.
class EngineScene {
 public:
  explicit EngineScene(int props) {
    using namespace Engine;
    SceneObject* ground = SceneObject::Create("ground");
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<BoxCollider>()->SetSize({kGroundSize, 1.0f, kGroundSize});
    for (int i = 0; i < props; ++i) {
      SceneObject* prop = SceneObject::Create("prop");
      prop->transform().SetPosition(PropPosition(i, props));
      prop->AddComponent<BoxCollider>()->SetSize(Vector3::one() * kPropSize);
      prop->AddComponent<Rigidbody>();
    }
    for (int i = 0; i < kMovers; ++i) {
      SceneObject* mover = SceneObject::Create("mover");
      mover->transform().SetPosition(MoverPosition(i, 0));
      auto* trigger = mover->AddComponent<SphereCollider>();
      trigger->SetIsTrigger(true);
      trigger->SetRadius(kMoverRadius);
      _counters.push_back(mover->AddComponent<TriggerCounter>());
      auto* body = mover->AddComponent<Rigidbody>();
      body->SetIsKinematic(true);
      _movers.push_back(body);
    }
  }

  void Step() {
    for (int i = 0; i < kMovers; ++i) _movers[static_cast<std::size_t>(i)]->MovePosition(MoverPosition(i, _step));
    _runtime.Frame(kStep);
    ++_step;
  }

  long overlaps() const {
    long total = 0;
    for (const TriggerCounter* c : _counters) total += c->count;
    return total;
  }

 private:
  Engine::Runtime _runtime;
  std::vector<Engine::Rigidbody*> _movers;
  std::vector<TriggerCounter*> _counters;
  int _step = 0;
};

// The same scene on Bullet alone: a discrete dynamics world over a Dbvt broadphase, boxes as rigid
// bodies, the triggers as ghost objects whose overlaps are read from their contact manifolds. The
// bodies lie side by side in the engine's block store, so that the engine gains nothing on the
// baseline from where its bodies sit in memory.
class BareScene {
 public:
  explicit BareScene(int props) {
    const Engine::PhysicsSettings settings;  // the engine's defaults
    _world.setGravity({0.0f, kGravity, 0.0f});
    _world.getSolverInfo().m_numIterations = settings.defaultSolverIterations;
    _world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
    _world.setForceUpdateAllAabbs(false);
    _broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&_ghostPairs);

    const float half = kPropSize * 0.5f;
    _propShape.setMargin(Engine::Detail::BoxMargin(settings.defaultContactOffset, half));
    btVector3 inertia(0, 0, 0);
    _propShape.calculateLocalInertia(1.0f, inertia);
    const float sleepSpeed = Engine::Detail::SleepSpeed(settings.sleepThreshold);
    for (int i = 0; i < props; ++i) {
      btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &_propShape, inertia);
      info.m_startWorldTransform = Engine::Detail::Offset(Engine::Detail::ToBt(PropPosition(i, props)));
      auto& body = *_props.emplace_back(_bodies.Make(info));
      body.setSleepingThresholds(sleepSpeed, sleepSpeed);
      body.setDamping(0.0f, Engine::Detail::DampingFor(kAngularDrag, kStep));
      _world.addRigidBody(&body);
    }

    _groundShape.setMargin(Engine::Detail::BoxMargin(settings.defaultContactOffset, 0.5f));
    _ground.setCollisionShape(&_groundShape);
    _ground.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    _ground.setWorldTransform(Engine::Detail::Offset({0.0f, -0.5f, 0.0f}));
    _world.addCollisionObject(&_ground);
    _ground.forceActivationState(ISLAND_SLEEPING);

    for (int i = 0; i < kMovers; ++i) {
      auto& ghost = *_ghosts.emplace_back(std::make_unique<btPairCachingGhostObject>());
      ghost.setCollisionShape(&_moverShape);
      ghost.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      ghost.setWorldTransform(Engine::Detail::Offset(Engine::Detail::ToBt(MoverPosition(i, 0))));
      _world.addCollisionObject(&ghost, btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::AllFilter);
      ghost.forceActivationState(DISABLE_DEACTIVATION);
    }
  }

  ~BareScene() {
    for (auto& ghost : _ghosts) _world.removeCollisionObject(ghost.get());
    _world.removeCollisionObject(&_ground);
    for (auto& body : _props) _world.removeRigidBody(body.get());
  }
  BareScene(const BareScene&) = delete;
  BareScene& operator=(const BareScene&) = delete;

  void Step() {
    for (int i = 0; i < kMovers; ++i)
      _ghosts[static_cast<std::size_t>(i)]->setWorldTransform(
          Engine::Detail::Offset(Engine::Detail::ToBt(MoverPosition(i, _step))));
    _world.stepSimulation(kStep, 0, kStep);
    for (auto& ghost : _ghosts) CountOverlaps(*ghost);
    ++_step;
  }

  long overlaps() const { return _overlaps; }

 private:
  // One per object the ghost overlaps: a contact point at or below zero distance, as the engine's
  // triggers require.
  void CountOverlaps(btPairCachingGhostObject& ghost) {
    btBroadphasePairArray& pairs = ghost.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      btBroadphasePair* pair = _broadphase.getOverlappingPairCache()->findPair(pairs[i].m_pProxy0, pairs[i].m_pProxy1);
      if (!pair || !pair->m_algorithm) continue;
      _manifolds.resize(0);
      pair->m_algorithm->getAllContactManifolds(_manifolds);
      bool overlap = false;
      for (int m = 0; m < _manifolds.size() && !overlap; ++m)
        for (int p = 0; p < _manifolds[m]->getNumContacts() && !overlap; ++p)
          overlap = _manifolds[m]->getContactPoint(p).getDistance() <= 0.0f;
      if (overlap) ++_overlaps;
    }
  }

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btGhostPairCallback _ghostPairs;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
  btBoxShape _propShape{btVector3(kPropSize, kPropSize, kPropSize) * 0.5f};
  btBoxShape _groundShape{btVector3(kGroundSize * 0.5f, 0.5f, kGroundSize * 0.5f)};
  btSphereShape _moverShape{kMoverRadius};
  btCollisionObject _ground;
  Engine::Detail::BodyStore _bodies;  // outlives the props
  std::vector<Engine::Detail::BodyStore::Body> _props;
  std::vector<std::unique_ptr<btPairCachingGhostObject>> _ghosts;
  btManifoldArray _manifolds;
  long _overlaps = 0;
  int _step = 0;
};

}  // namespace BenchScenes
