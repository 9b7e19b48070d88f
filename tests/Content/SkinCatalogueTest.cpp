/*
 * Builds the skin catalogue and checks both the lists and the models behind them. The first test
 * goes through the SkinManager, which needs the fixture's container, repository and new save data
 * before it is created. The second takes the lists straight from Build() and puts each model
 * through resizing, effects and animation. Both lean on the log: an error while the manager is
 * created, or a warning from a model, fails the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "Content/Skins/SkinCatalogue.h"
#include "ContentFixture.h"
#include "Platform/Engine/Rendering/Animator.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Templates.h"
#include "Scripts/Repository/HalloweenSkin/HalloweenSkin2025Repository.h"
#include "Scripts/Service/SkinReward/Validation/SkinRewardValidator.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Scripts/View/Skin/SkinResizeListener.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Support/TempFolders.h"

using Game::ESkinType;
using Game::SkinManager;
using Game::SkinParameters;
using Validator = Service::SkinReward::Validation::SkinRewardValidator;

namespace {

class SkinCatalogueTest : public TestSupport::ContentTest {
 protected:
  // The manager and the save data are singletons that outlive a test, so they are replaced here
  // and again in the destructor. The repository is bound under its full name before the container
  // is published, so a manager created later can resolve it.
  SkinCatalogueTest() {
    Content::SkinCatalogue::Register();
    SkinManager::ResetInstance();
    SkinSaveData::NewInstance();
    container.BindInstance(std::make_shared<Repository::HalloweenSkin::HalloweenSkin2025Repository>(),
                           std::string(Repository::HalloweenSkin::HalloweenSkin2025Repository::kFullName));
    Shared::Core::IoC::IoCExtensions::SetInstance(&container);
  }
  ~SkinCatalogueTest() override {
    // The destructor body runs before the members are destroyed, so the shared pointer to the
    // container is dropped while the container still exists.
    Shared::Core::IoC::IoCExtensions::Reset();
    SkinManager::ResetInstance();
    SkinSaveData::NewInstance();
  }

  // Members are constructed before the constructor body runs, so this folder exists by the time
  // the body creates the save data.
  TestSupport::TempDataDir data;
  Shared::Core::IoC::Container container;
};

TEST_F(SkinCatalogueTest, TheListsHoldTheSkinsTheGameAsksFor) {
  SkinManager* manager = Content::SkinCatalogue::CreateSkinManager();
  EXPECT_EQ(SkinManager::I(), manager);
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u) << "the manager's injection found its repository";

  ASSERT_FALSE(manager->playerSkins.empty());
  EXPECT_EQ(manager->playerSkins[0]->id, SkinSaveData::kDefaultSkinId);
  for (const auto& skin : manager->playerSkins) EXPECT_EQ(skin->skinType, ESkinType::Free) << skin->id;
  // The reward's fallbacks are real skins.
  for (std::string_view id : {Validator::kFallbackFreeSkinId, Validator::kFallbackAdSkinId}) {
    const SkinParameters* skin = manager->GetPlayerSkinById(id);
    ASSERT_NE(skin, nullptr) << id;
    EXPECT_EQ(skin->skinType, ESkinType::Free);
  }
  ASSERT_FALSE(manager->halloweenSkins2025.empty());
  // With new save data no bundle skin is owned, so the lookup among the player's skins has to miss
  // these ids although the manager holds them in a list of its own.
  for (const auto& skin : manager->halloweenSkins2025) {
    EXPECT_EQ(skin->skinType, ESkinType::Bundle) << skin->id;
    EXPECT_EQ(manager->GetPlayerSkinById(skin->id), nullptr) << "listed only once owned";
  }
  // Bot indices count from 1, so the range runs from 1 to 6 inclusive.
  for (int index = 1; index <= 6; ++index) EXPECT_NE(manager->GetBotSkinWithIndex(index), nullptr) << index;

  const SkinParameters* slime = manager->GetSlimeSkinById("slime_default_0");
  ASSERT_NE(slime, nullptr);
  ASSERT_NE(slime->skinPrefab.Get(), nullptr);
  EXPECT_NE(slime->skinPrefab->collectTriggerTransform.Get(), nullptr);
  EXPECT_NE(slime->skinPrefab->transfigureVfx.Get(), nullptr);

  // One set spans all four lists, so an id used by both a player skin and a bot skin fails just
  // like a repeat within one list. insert() reports false in second when the id is already there.
  std::set<std::string> ids;
  for (const auto* list :
       {&manager->playerSkins, &manager->halloweenSkins2025, &manager->slimeSkins, &manager->botSkins})
    for (const auto& skin : *list) EXPECT_TRUE(ids.insert(skin->id).second) << skin->id << " twice";
}

TEST_F(SkinCatalogueTest, EveryModelGrowsPlaysAndAnimatesOnAVortel) {
  // Kept in a named local because the loop below takes the addresses of its member lists.
  const Content::SkinCatalogue::Lists lists = Content::SkinCatalogue::Build();
  for (const auto* list : {&lists.playerSkins, &lists.halloweenSkins2025, &lists.slimeSkins, &lists.botSkins}) {
    for (const auto& description : *list) {
      SCOPED_TRACE(description->id);
      ASSERT_NE(description->skinPrefab.Get(), nullptr);
      EXPECT_NE(description->skinIcon, nullptr);
      Engine::SceneObject* anchor = Engine::SceneObject::Create("anchor");
      // The skin is created under the anchor, and destroying the anchor at the end of the pass is
      // the only cleanup.
      Game::Skin* skin = Engine::Instantiate(description->skinPrefab.Get(), &anchor->transform());
      ASSERT_NE(skin, nullptr);

      auto listeners = skin->GetComponentsInChildren<Game::SkinResizeListener>();
      EXPECT_GE(listeners.size(), 1u);
      Engine::Transform* rim = skin->transform().Find("Rim");
      ASSERT_NE(rim, nullptr);
      // The two ends of the size range are compared with each other instead of with fixed heights,
      // so models of different shapes can pass the same check.
      skin->SetSize(0.0f);
      const float low = rim->localPosition().y;
      skin->SetSize(1.0f);
      EXPECT_GT(rim->localPosition().y, low) << "the model grows with the vortel";

      auto particles = skin->GetComponentsInChildren<Engine::ParticleSystem>();
      ASSERT_FALSE(particles.empty());
      skin->PlayFX();
      for (auto* p : particles) EXPECT_TRUE(p->isPlaying());
      skin->StopFX();
      skin->PlayEatAnim();
      // The speed is set before the end animation starts and read after it, so the check also
      // shows that PlayEndAnim() leaves the speed alone.
      skin->SetAnimationSpeed(2.0f);
      skin->PlayEndAnim();
      auto* animator = skin->GetComponentInChildren<Engine::Animator>();
      ASSERT_NE(animator, nullptr);
      EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.0f);
      EXPECT_TRUE(animator->GetBool("End"));
      Engine::Destroy(anchor);
    }
  }
  // Checked once after the loop, so a warning from any model of the four lists fails the test.
  EXPECT_EQ(log().Count(Engine::LogType::Warning), 0u) << "every model's animator has the three parameters";
}

}  // namespace
