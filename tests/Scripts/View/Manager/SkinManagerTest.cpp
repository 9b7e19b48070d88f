/*
 * Checks how SkinManager looks skins up, unlocks them, draws a locked one and grants the Halloween
 * bundle. The fixture starts from fresh singletons and save data, binds an ownership repository in
 * a container and installs a recording tracking service, then undoes this in its destructor. Each
 * test wakes a manager with the lists it needs and reads the outcome from those lists, the save
 * data, the recorded events, the repository or the save file on disk.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Engine/Files.h"
#include "Platform/Engine/Random.h"
#include "Scripts/Repository/HalloweenSkin/HalloweenSkin2025Repository.h"
#include "Scripts/View/Manager/SkinManager.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Tracking/TrackingEvent/GameResourceParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/SaveGame/SaveIO.h"

namespace {

using Game::ESkinType;
using Game::SkinManager;
using Game::SkinParameters;
using Shared::Service::Tracking::EventSource;
using Shared::Service::Tracking::TrackingUtility;
using Shared::Service::Tracking::TrackingEvent::GameResourceParams;

std::shared_ptr<SkinParameters> MakeSkin(std::string id, ESkinType type = ESkinType::Free, int index = 0,
                                         std::string storeID = {}) {
  auto skin = std::make_shared<SkinParameters>();
  skin->id = std::move(id);
  skin->skinType = type;
  skin->skinIndex = index;
  skin->storeID = std::move(storeID);
  return skin;
}

std::vector<std::string> Ids(const SkinManager::SkinList& list) {
  std::vector<std::string> ids;
  for (const auto& skin : list) ids.push_back(skin->id);
  return ids;
}

// The defaulted comparison lets a test compare whole vectors at once, so the order and number of
// events count as well as their fields.
struct Earned {
  std::string currency;
  std::int64_t amount;
  std::string source;
  bool operator==(const Earned&) const = default;
};

// Keeps only GameResourceParams events whose type is "earned". Everything else is dropped without
// a trace, so an empty list does not prove that nothing was tracked.
struct RecordingTracking : Shared::Service::Tracking::ITrackingService {
  void Track(const Shared::Service::Tracking::TrackingScreen&) override {}
  void Track(Shared::Service::Tracking::ITrackingEvent& e) override {
    if (auto* r = dynamic_cast<GameResourceParams*>(&e))
      if (r->Type().Value() == "earned")
        earned.push_back({r->CurrencyName().Value(), r->CurrencyAmount(), r->Source().Value()});
  }
  void SetUserProperty(const std::string&, const Shared::Service::Tracking::TrackingValue&) override {}
  std::vector<Earned> earned;
};

// The singletons outlive a test, so the fixture calls this on the way in and on the way out:
// neither what an earlier suite left nor what this test unlocked carries over.
void FreshProfile() {
  SaveIO::ResetInstance();
  SaveManager::ResetInstance();
  SkinManager::ResetInstance();
  SkinSaveData::NewInstance();
}

class SkinManagerTest : public TestSupport::EngineTest {
 protected:
  SkinManagerTest() {
    FreshProfile();
    // The test keeps its own pointer to the bound repository, so it can set the ownership flag
    // before a check and read it after a grant.
    container.BindInstance(bundleOwned, std::string(Repository::HalloweenSkin::HalloweenSkin2025Repository::kFullName));
    Shared::Core::IoC::IoCExtensions::SetInstance(&container);
    TrackingUtility::SetTrackingService(&tracking);
  }
  // The container and the tracking service are members registered by address. They are withdrawn
  // here because the destructor body runs before members are destroyed; otherwise the global
  // registrations would dangle.
  ~SkinManagerTest() override {
    TrackingUtility::ClearTrackingService(&tracking);
    Shared::Core::IoC::IoCExtensions::Reset();
    FreshProfile();
  }

  // A scene manager given its lists before it wakes, as the scene sets them.
  SkinManager* Manager(SkinManager::SkinList player, SkinManager::SkinList bundle = {}) {
    Engine::SceneObject* holder = Engine::SceneObject::Create("SkinManager");
    // An inactive holder keeps the new component from waking until both lists are assigned.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<SkinManager>();
    manager->playerSkins = std::move(player);
    manager->halloweenSkins2025 = std::move(bundle);
    holder->SetActive(true);
    return manager;
  }

  // With no prefix this asks for the mandatory save itself, with "_" for the backup that a second
  // save makes of the first.
  static bool Saved(const std::string& prefix = {}) {
    return Engine::Files::Exists(prefix + std::string(SaveIO::MANDATORY_SAVE_NAME));
  }

  TestSupport::TempDataDir data;
  std::shared_ptr<Repository::HalloweenSkin::HalloweenSkin2025Repository> bundleOwned =
      std::make_shared<Repository::HalloweenSkin::HalloweenSkin2025Repository>();
  Shared::Core::IoC::Container container;
  RecordingTracking tracking;
};

TEST_F(SkinManagerTest, LookupsGiveTheFirstMatchOrNull) {
  // The two cats share an id and a store id, while the first cat shares index 3 with the dog. Each
  // kind of player lookup thus has two candidates and must return the earlier one; index 4 shows
  // that the second cat can still be reached.
  auto first = MakeSkin("cat", ESkinType::Free, 3, "store_cat");
  auto second = MakeSkin("cat", ESkinType::Free, 4, "store_cat");
  auto third = MakeSkin("dog", ESkinType::Free, 3);
  SkinManager* manager = Manager({first, second, third});
  auto slime = MakeSkin("slime_default_0");
  auto bot = MakeSkin("bot", ESkinType::Free, 2);
  manager->slimeSkins = {slime};
  // Index 2 must be matched against skinIndex, not the place in the list: place 2 holds
  // "bot_again", whereas the first skin with skinIndex 2 is "bot" at place 1.
  manager->botSkins = {MakeSkin("player_like", ESkinType::Free, 1), bot, MakeSkin("bot_again", ESkinType::Free, 2)};
  struct Case {
    const char* what;
    const SkinParameters* found;
    const SkinParameters* expected;
  };
  const Case cases[] = {
      {"player by id", manager->GetPlayerSkinById("cat"), first.get()},
      {"ids are case-sensitive", manager->GetPlayerSkinById("Cat"), nullptr},
      {"unknown player id", manager->GetPlayerSkinById("zzz"), nullptr},
      {"player by index", manager->GetPlayerSkinWithIndex(3), first.get()},
      {"player by second index", manager->GetPlayerSkinWithIndex(4), second.get()},
      {"unknown player index", manager->GetPlayerSkinWithIndex(9), nullptr},
      {"player by store id", manager->GetPlayerSkinWithStoreID("store_cat"), first.get()},
      {"unknown store id", manager->GetPlayerSkinWithStoreID("none"), nullptr},
      {"slime by id", manager->GetSlimeSkinById("slime_default_0"), slime.get()},
      {"a player skin is no slime skin", manager->GetSlimeSkinById("cat"), nullptr},
      {"bot by index", manager->GetBotSkinWithIndex(2), bot.get()},
      {"unknown bot index", manager->GetBotSkinWithIndex(7), nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.what;
}

TEST_F(SkinManagerTest, AFreshProfileOwnsTheDefaultSkinAndUnlockingStoresAnyIdWithoutSaving) {
  SkinManager* manager = Manager({MakeSkin("default_0")});
  EXPECT_TRUE(manager->IsUnlock("default_0"));
  EXPECT_EQ(SkinSaveData::I()->currentSkinId(), "default_0");
  EXPECT_FALSE(manager->IsUnlock("zzz"));

  manager->UnlockPlayerSkin("zzz");  // in no list
  EXPECT_TRUE(manager->IsUnlock("zzz"));
  const SkinData* stored = SkinSaveData::I()->skins().Find("zzz");
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(stored->unlocked);

  std::vector<std::string> changes;
  // Declared after the vector its callback writes to, so it is destroyed first.
  auto subscription = SkinSaveData::OnSkinChanged().Scoped([&](const std::string& id) { changes.push_back(id); });
  manager->UsePlayerSkin("zzz");
  // Using the skin that is already current must not announce a change, hence the single entry
  // expected below.
  manager->UsePlayerSkin("zzz");
  EXPECT_EQ(changes, std::vector<std::string>{"zzz"});
  EXPECT_EQ(SkinSaveData::I()->currentSkinId(), "zzz");
  EXPECT_FALSE(Saved()) << "the callers save";
}

TEST_F(SkinManagerTest, AllFreeSkinsUnlockedIgnoresBundleSkins) {
  struct Case {
    const char* what;
    SkinManager::SkinList skins;
    std::vector<std::string> unlock;
    bool expected;
  };
  const Case cases[] = {
      {"no player skins", {}, {}, true},
      {"every Free skin unlocked, a Bundle skin locked",
       {MakeSkin("default_0"), MakeSkin("cat"), MakeSkin("pumpkin", ESkinType::Bundle)},
       {"cat"},
       true},
      {"one Free skin locked", {MakeSkin("default_0"), MakeSkin("cat"), MakeSkin("dog")}, {"cat"}, false},
  };
  for (const Case& c : cases) {
    // Unlocks live in the save data, so without a new one the "cat" unlocked by one case would
    // still be unlocked in the next.
    SkinSaveData::NewInstance();
    SkinManager::ResetInstance();
    SkinManager* manager = Manager(c.skins);
    for (const auto& id : c.unlock) manager->UnlockPlayerSkin(id);
    EXPECT_EQ(manager->IsUnlockAllFreeSkins(), c.expected) << c.what;
  }
}

TEST_F(SkinManagerTest, ARandomLockedFreeSkinIsNeverABundleOrAnUnlockedSkin) {
  // Of these six, default_0 is owned from the start, pumpkin is a Bundle skin and owl gets
  // unlocked below, which leaves cat, dog and fox to draw from.
  SkinManager* manager = Manager({MakeSkin("default_0"), MakeSkin("cat"), MakeSkin("pumpkin", ESkinType::Bundle),
                                  MakeSkin("dog"), MakeSkin("owl"), MakeSkin("fox")});
  manager->UnlockPlayerSkin("owl");
  // The fixed seed makes the 200 draws repeatable, so whether all three candidates turn up does
  // not vary between runs.
  Engine::Random::InitState(7);
  std::set<std::string> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(manager->GetRandomLockedFreeSkinId());
  EXPECT_EQ(drawn, (std::set<std::string>{"cat", "dog", "fox"}));

  for (const char* id : {"cat", "dog", "fox"}) manager->UnlockPlayerSkin(id);
  EXPECT_EQ(manager->GetRandomLockedFreeSkinId(), "") << "none left: no skin rather than a throw";
}

TEST_F(SkinManagerTest, GrantingTheBundleListsUnlocksTracksMarksAndSavesOnce) {
  SkinManager* manager = Manager({MakeSkin("default_0"), MakeSkin("cat")},
                                 {MakeSkin("pumpkin", ESkinType::Bundle), MakeSkin("ghost", ESkinType::Bundle),
                                  MakeSkin("bat", ESkinType::Bundle)});
  const EventSource source{std::string(SkinManager::HalloweenSkin2025ProductID)};
  // The source is passed by pointer because it is optional: its value ends up in each tracked
  // event, and null, as in the restore below, tracks nothing.
  manager->UnlockHalloweenSkin2025(&source);

  // Bundle skins go behind the existing ones in their own order, and the events below follow the
  // same order.
  EXPECT_EQ(Ids(manager->playerSkins), (std::vector<std::string>{"default_0", "cat", "pumpkin", "ghost", "bat"}));
  for (const char* id : {"pumpkin", "ghost", "bat"}) EXPECT_TRUE(manager->IsUnlock(id)) << id;
  EXPECT_EQ(tracking.earned, (std::vector<Earned>{{"pumpkin", 1, "halloweenskin2025"},
                                                  {"ghost", 1, "halloweenskin2025"},
                                                  {"bat", 1, "halloweenskin2025"}}));
  EXPECT_TRUE(bundleOwned->Get());
  EXPECT_TRUE(Saved());
  EXPECT_FALSE(Saved("_")) << "saved once: a second save would have moved the first to the backup";

  // A restore grants it again, from no offer.
  manager->UnlockHalloweenSkin2025(nullptr);
  // The grant skips skins that are already listed, so the list stays at five.
  EXPECT_EQ(Ids(manager->playerSkins), (std::vector<std::string>{"default_0", "cat", "pumpkin", "ghost", "bat"}));
  EXPECT_EQ(tracking.earned.size(), 3u) << "nothing tracked without a source";
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
}

TEST_F(SkinManagerTest, AnOwnedBundleIsListedOnceAtTheStart) {
  SkinManager* manager =
      Manager({MakeSkin("default_0")}, {MakeSkin("pumpkin", ESkinType::Bundle), MakeSkin("ghost", ESkinType::Bundle)});
  manager->CheckBundleSkinOwned();
  EXPECT_EQ(Ids(manager->playerSkins), std::vector<std::string>{"default_0"}) << "not owned";

  // Setting the flag directly gives an owned bundle whose skins are not yet listed, without the
  // unlocking, tracking and saving of a grant.
  bundleOwned->Set(true);
  manager->CheckBundleSkinOwned();
  // The repeated call must add no second pumpkin or ghost.
  manager->CheckBundleSkinOwned();
  EXPECT_EQ(Ids(manager->playerSkins), (std::vector<std::string>{"default_0", "pumpkin", "ghost"}));
  EXPECT_FALSE(Saved());
}

}  // namespace
