/*
 * Checks that a returning player who reaches HOME gets the level's diorama, active and attached
 * under the diorama camera.
 */
#include <gtest/gtest.h>

#include "Content/GameFlow/GameFlowFixture.h"
#include "Scripts/View/Controller/Camera/DioramaPopupCamera.h"

namespace {

using namespace GameFlowTesting;

class HomeDioramaTest : public GameFlowTest {};

TEST_F(HomeDioramaTest, ReachingHomeLoadsTheLevelsDioramaInFrontOfTheDioramaCameraAndShowsIt) {
  TutorialSaveData::I()->SetFirstIngameEnterred(true);
  CommonSaveData::I()->SetFirstPlayed(true);
  Build();
  Step();
  game()->FirstEnter();
  ASSERT_EQ(game()->GetGameState(), Game::EGameState::HOME);
  Game::DioramaPopupCamera* loader = scene.dioramaPopupCamera.Get();
  ASSERT_NE(loader, nullptr);
  // The diorama can arrive some frames after HOME, so the wait is bounded at ten frames.
  for (int i = 0; i < 10 && !loader->currentDiorama(); ++i) Step();
  Engine::SceneObject* diorama = loader->currentDiorama();
  ASSERT_NE(diorama, nullptr);
  EXPECT_EQ(loader->currentDioramaName(), "CityDiorama");
  // Two parents up, because one object sits between the camera and the diorama.
  EXPECT_EQ(&diorama->transform().parent()->parent()->sceneObject(), &scene.dioramaCamera->sceneObject());
  EXPECT_TRUE(diorama->activeInHierarchy());
}

}  // namespace
