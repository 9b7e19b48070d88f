// Scene helpers for the physics tests: one fixed step per frame of 0.02 s.
#pragma once

#include <string>

#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Physics/PhysicsWorld.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Support/EngineFixture.h"

namespace TestSupport {

class PhysicsTest : public EngineTest {
 protected:
  static constexpr float kStep = 0.02f;
  void Steps(int steps) { Step(steps, kStep); }

  static Engine::BoxCollider* MakeBox(const std::string& name, Engine::Vector3 position,
                                      Engine::Vector3 size = Engine::Vector3::one(), int layer = 0) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name);
    o->transform().SetPosition(position);
    o->SetLayer(layer);
    auto* box = o->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    return box;
  }
  // A 40 x 1 x 40 static box whose top is at y = 0.
  static Engine::BoxCollider* MakeGround(int layer = 0) {
    return MakeBox("ground", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}, layer);
  }
  static Engine::Rigidbody* AddBody(Engine::Collider* c) { return c->sceneObject().AddComponent<Engine::Rigidbody>(); }
};

}  // namespace TestSupport
