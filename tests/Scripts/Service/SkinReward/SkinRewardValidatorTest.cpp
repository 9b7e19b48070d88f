/*
 * Checks whether the skin reward is offered and which two skins it offers. The validator combines
 * a remote rule, the saved level, the saved mark that the reward was taken and the player skin
 * list of the scene's SkinManager. The rule's skin ids are indexes into that list, and the ids
 * "poke_ball" and "ginger_cat" are the answers when they cannot be used. Saves and the manager are
 * static, so the fixture renews them before and after a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Scripts/Service/FixedRecord.h"
#include "Scripts/Service/SkinReward/Validation/SkinRewardValidator.h"
#include "Scripts/View/Manager/SkinManager.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

namespace {

using Service::SkinReward::Validation::SkinRewardValidator;
using Shared::Entity::SkinReward::SkinRewardConfig;

using FixedSkinRewardRule = TestSupport::FixedRecord<SkinRewardConfig>;

class SkinRewardValidatorTest : public TestSupport::EngineTest {
 protected:
  SkinRewardValidatorTest() { Fresh(); }
  ~SkinRewardValidatorTest() override { Fresh(); }
  // Called from both constructor and destructor, so neither a save from an earlier test nor a
  // pointer to its manager reaches the next one.
  static void Fresh() {
    CommonSaveData::NewInstance();
    SkinSaveData::NewInstance();
    Game::SkinManager::ResetInstance();
  }

  // The scene's player skins "default_0", "cat", "dog".
  static void PlayerSkins() {
    Engine::SceneObject* holder = Engine::SceneObject::Create("SkinManager");
    auto* manager = holder->AddComponent<Game::SkinManager>();
    for (const char* id : {"default_0", "cat", "dog"}) {
      auto skin = std::make_shared<Game::SkinParameters>();
      skin->id = id;
      manager->playerSkins.push_back(skin);
    }
  }

  TestSupport::TempDataDir data;
};

TEST_F(SkinRewardValidatorTest, TheRuleLevelAndProfileDecideTheOfferAndTheTwoSkins) {
  struct Case {
    const char* what;
    std::optional<std::string> rule;
    int level;
    bool taken;
    bool valid;
    std::string freeId, adId;
  };
  // The level must be above the gate: with a gate of 3, level 3 is refused and level 4 passes. Bad
  // indexes do not withdraw the offer, they only replace the skins: with three skins, 3 and -1
  // both fall outside 0 to 2, and two equal indexes would offer one skin twice, so both ids fall
  // back. A refused offer also gives the fallback ids, even where its indexes are good.
  const Case cases[] = {
      {"no rule at all reads as locked", std::nullopt, 5, false, false, "poke_ball", "ginger_cat"},
      {"locked", R"({"unlocked":false,"is_show_after_level":0,"free_skin_id":1,"ad_skin_id":2})", 5, false, false,
       "poke_ball", "ginger_cat"},
      {"at the gate level", R"({"unlocked":true,"is_show_after_level":3,"free_skin_id":1,"ad_skin_id":2})", 3, false,
       false, "poke_ball", "ginger_cat"},
      {"above the gate level", R"({"unlocked":true,"is_show_after_level":3,"free_skin_id":1,"ad_skin_id":2})", 4, false,
       true, "cat", "dog"},
      {"already taken", R"({"unlocked":true,"is_show_after_level":0,"free_skin_id":1,"ad_skin_id":2})", 4, true, false,
       "poke_ball", "ginger_cat"},
      {"equal indexes", R"({"unlocked":true,"is_show_after_level":0,"free_skin_id":1,"ad_skin_id":1})", 4, false, true,
       "poke_ball", "ginger_cat"},
      {"indexes outside the list", R"({"unlocked":true,"is_show_after_level":0,"free_skin_id":3,"ad_skin_id":-1})", 4,
       false, true, "poke_ball", "ginger_cat"},
      {"index 0 is a skin", R"({"unlocked":true,"is_show_after_level":0,"free_skin_id":0,"ad_skin_id":2})", 4, false,
       true, "default_0", "dog"},
  };
  PlayerSkins();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixedSkinRewardRule rule(c.rule);
    CommonSaveData::I()->SetLevel(c.level);
    SkinSaveData::I()->SetGotSkinReward(c.taken);
    SkinRewardValidator validator;
    validator.SetConfigRepository(&rule);
    EXPECT_EQ(validator.Validate(), c.valid);
    // Readiness follows the taken mark alone, so it can be true only in the case where the offer
    // is refused for that reason.
    EXPECT_EQ(validator.IsReady(), c.taken);
    EXPECT_EQ(validator.GetFreeSkinId(), c.freeId);
    EXPECT_EQ(validator.GetAdSkinId(), c.adId);
  }
}

TEST_F(SkinRewardValidatorTest, WithoutARepositoryTheRewardIsOff) {
  // No repository is set and no skins are placed in the scene, yet the getters still have to
  // return usable ids.
  SkinRewardValidator validator;
  EXPECT_FALSE(validator.Validate());
  EXPECT_EQ(validator.GetFreeSkinId(), "poke_ball");
  EXPECT_EQ(validator.GetAdSkinId(), "ginger_cat");
}

}  // namespace
