/*
 * Checks the path of a flying object: it jumps to the start, arcs over a raised middle and calls
 * back on reaching the end. A group of such objects refuses to fly on its own.
 */
#include <gtest/gtest.h>

#include "Shared/View/SharedFlyObject/ActionFlyObject.h"
#include "Shared/View/SharedFlyObject/ActionFlyObjectGroup.h"
#include "Support/EngineFixture.h"

using namespace Shared::View::SharedFlyObject;

namespace {

class ActionFlyObjectTest : public TestSupport::EngineTest {};

TEST_F(ActionFlyObjectTest, FliesOverTheRaisedMiddleToTheEndThenCallsBack) {
  auto* start = Engine::SceneObject::Create("Start");
  start->transform().SetPosition({0, 0, 0});
  auto* end = Engine::SceneObject::Create("End");
  end->transform().SetPosition({10, 0, 4});
  auto* fly = Engine::SceneObject::Create("Coin")->AddComponent<ActionFlyObject>();
  // Far from both ends, so the check right after Fly proves that the object was moved to the start
  // at once.
  fly->transform().SetPosition({50, 50, 50});
  fly->SetStartTransform(&start->transform());
  fly->SetEndTransform(&end->transform());
  fly->SetDurationInSeconds(1.0f);
  EXPECT_EQ(fly->CurveHeight(), 2);
  ISharedFlyObject* done = nullptr;
  fly->Fly([&](ISharedFlyObject& o) { done = &o; });
  EXPECT_EQ(fly->transform().position(), Engine::Vector3(0, 0, 0));
  Step(5, 0.1f);
  // Half of the one-second flight: x and z are halfway, at 5 and 2, and y equals the curve height
  // of 2 because both ends lie at 0.
  Engine::Vector3 middle = fly->transform().position();
  EXPECT_NEAR(middle.x, 5.0f, 0.1f);
  EXPECT_NEAR(middle.y, 2.0f, 0.1f);
  EXPECT_NEAR(middle.z, 2.0f, 0.1f);
  EXPECT_EQ(done, nullptr);
  Step(5, 0.1f);
  EXPECT_EQ(done, fly);
  EXPECT_EQ(fly->transform().position(), Engine::Vector3(10, 0, 4));
}

TEST_F(ActionFlyObjectTest, GroupsCannotFly) {
  auto* group = Engine::SceneObject::Create("Coins")->AddComponent<ActionFlyObjectGroup>();
  EXPECT_THROW(group->Fly({}), std::logic_error);
}

}  // namespace
