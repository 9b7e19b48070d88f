/*
 * Checks how long debug lines and gizmos stay in the shared list of recorded shapes. Shapes are
 * drawn from the test and from a component's Update, frames are stepped, and the list is read
 * after each.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Rendering/Debug.h"
#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

class DebugTest : public TestSupport::EngineTest {};

// Draws with no duration, so each ray should last a single frame.
class DrawsEveryFrame : public Behaviour {
  ENGINE_COMPONENT("Test.DrawsEveryFrame")
  void Update() override { Debug::DrawRay({0, 0, 0}, {0, 2, 0}, Color::red()); }
};

TEST_F(DebugTest, ShapesAreRecordedAndDroppedOnceTheirTimeIsOver) {
  Debug::DrawLine({0, 0, 0}, {1, 0, 0}, Color::green(), 0.5f);
  // The gizmo colour is kept as state and used by the shapes drawn after it.
  Gizmos::SetColor(Color::yellow());
  Gizmos::DrawWireSphere({0, 1, 0}, 2.0f);
  Gizmos::DrawCube({1, 1, 1}, {2, 2, 2});
  // A reference to the live list, so the later checks see it change without fetching it again.
  const auto& shapes = DebugDrawing::shapes();
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes[0].kind, DebugShapeKind::Line);
  EXPECT_EQ(shapes[0].color, Color::green());
  EXPECT_FALSE(shapes[0].gizmo);
  EXPECT_EQ(shapes[1].kind, DebugShapeKind::WireSphere);
  EXPECT_EQ(shapes[1].radius, 2.0f);
  EXPECT_EQ(shapes[1].color, Color::yellow());
  EXPECT_EQ(shapes[2].size, Vector3(2, 2, 2));

  // A shape of one frame lasts that frame; a lasting one until its time has passed.
  SceneObject::Create("drawer")->AddComponent<DrawsEveryFrame>();
  Step(1, 0.25f);
  // The sphere and cube are gone, the line has used 0.25 of its 0.5 seconds, and Update has added
  // a ray.
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0].kind, DebugShapeKind::Line);
  EXPECT_EQ(shapes[1].kind, DebugShapeKind::Ray);
  EXPECT_EQ(shapes[1].end, Vector3(0, 2, 0));
  Step(1, 0.25f);
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0].kind, DebugShapeKind::Ray);
  // The frame number shows that this is the second frame's ray and not the first one left over.
  EXPECT_EQ(shapes[0].frame, 2);
  DebugDrawing::Clear();
  EXPECT_TRUE(shapes.empty());
}

}  // namespace
