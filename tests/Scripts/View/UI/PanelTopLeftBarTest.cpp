/*
 * Checks that the coin counter follows the saved amount while its object is active and catches up
 * when it is activated again. The save data is a singleton.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/UI/Text.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/UI/PanelTopLeftBar.h"
#include "Support/EngineFixture.h"

namespace {

class PanelTopLeftBarTest : public TestSupport::EngineTest {
 protected:
  // A new instance before and after each test keeps coin amounts from leaking between tests.
  PanelTopLeftBarTest() { CommonSaveData::NewInstance(); }
  ~PanelTopLeftBarTest() override { CommonSaveData::NewInstance(); }
};

TEST_F(PanelTopLeftBarTest, TheCounterShowsTheCoinsAndCatchesUpOnEnable) {
  CommonSaveData::I()->SetCoin(120);
  Engine::SceneObject* bar = Engine::SceneObject::Create("PanelTopLeftBar");
  auto* text = Engine::SceneObject::Create("coins")->AddComponent<Engine::Text>();
  // Kept inactive until coinText is assigned, so the first enable already has a label to fill.
  bar->SetActive(false);
  bar->AddComponent<Game::PanelTopLeftBar>()->coinText = text;
  bar->SetActive(true);
  EXPECT_EQ(text->text(), "120");
  CommonSaveData::I()->SetCoin(1250);
  EXPECT_EQ(text->text(), "1250");

  bar->SetActive(false);
  CommonSaveData::I()->SetCoin(40);
  EXPECT_EQ(text->text(), "1250");  // not shown while inactive
  bar->SetActive(true);
  EXPECT_EQ(text->text(), "40");
}

}  // namespace
