/*
 * Checks how several follow rigs share the one camera tagged as main. Each rig moves its own
 * object on a step, but only the live one passes its pose and field of view to the camera. Targets
 * move and priorities change between steps, so results are read after Step().
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Rendering/FollowCamera.h"
#include "Support/EngineFixture.h"

using namespace Engine;

namespace {

class FollowCameraTest : public TestSupport::EngineTest {};

TEST_F(FollowCameraTest, TheLiveRigFollowsItsTargetAndDrivesTheMainCamera) {
  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  Camera* camera = cameraObject->AddComponent<Camera>();
  Transform& player = SceneObject::Create("player")->transform();
  Transform& boss = SceneObject::Create("boss")->transform();
  boss.SetPosition({0, 0, 50});

  auto* chase = SceneObject::Create("chase")->AddComponent<FollowCamera>();
  chase->SetFollow(&player);
  chase->SetLookAt(&player);
  chase->SetFollowOffset({0, 5, -10});
  chase->SetFieldOfView(40.0f);
  auto* intro = SceneObject::Create("intro")->AddComponent<FollowCamera>();
  intro->SetFollow(&boss);
  intro->SetPriority(5);

  player.SetPosition({3, 0, 0});
  Step();
  EXPECT_TRUE(chase->isLive());
  EXPECT_FALSE(intro->isLive());
  // Player (3, 0, 0) plus offset (0, 5, -10); looking back at the player gives the direction (0,
  // -5, 10).
  EXPECT_EQ(camera->transform().position(), Vector3(3, 5, -10));
  EXPECT_EQ(camera->transform().forward(), Vector3(0, -5, 10).normalized());
  EXPECT_EQ(camera->fieldOfView(), 40.0f);
  // A rig that is not live still follows: boss z 50 with the default offset gives 40.
  EXPECT_EQ(intro->transform().position(), Vector3(0, 0, 40));

  // A higher priority takes over; a rig whose target is gone stays where it was.
  intro->SetPriority(20);
  Destroy(&player.sceneObject());
  Step();
  EXPECT_EQ(camera->transform().position(), Vector3(0, 0, 40));
  // intro never set a field of view, so its default replaces the 40 of chase.
  EXPECT_EQ(camera->fieldOfView(), 60.0f);
  Step();
  EXPECT_EQ(chase->transform().position(), Vector3(3, 5, -10));
}

}  // namespace
