// A fresh runtime per test with the project's layers set, as the app sets them, and the physics
// test helpers (one fixed step per frame of 0.02 s).
#pragma once

#include "Content/ProjectLayers.h"
#include "Platform/Engine/Physics/PhysicsFixture.h"

namespace TestSupport {

class ContentTest : public PhysicsTest {
 protected:
  ContentTest() { Content::ProjectLayers::Setup(); }
};

}  // namespace TestSupport
