/*
 * Pins down the behaviour of an older set of classes: an experience table, a currency record,
 * missions, a singleton base, player customization and a fallback font. The plain data types are
 * tested directly, while the components run on scene objects whose start-up work follows
 * activation. Several classes keep static state, so the fixtures reset it after each test. Log
 * messages serve as evidence where a class reports what it did or refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Prefs.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Text.h"
#include "Scripts/View/Legacy/Currency_Data.h"
#include "Scripts/View/Legacy/Customization.h"
#include "Scripts/View/Legacy/LocalizedTextFallbackFont.h"
#include "Scripts/View/Legacy/Mission.h"
#include "Scripts/View/Legacy/SingletonMB.h"
#include "Scripts/View/Legacy/XPTableData.h"
#include "Support/EngineFixture.h"

using namespace Game;

namespace {

TEST(XPTableDataTest, AnswersFromItsDefaultEntryWhateverConfigurationsItHolds) {
  XPTableData empty;
  // With no default entry the table answers 0, although a newly made entry has a start size of 1.
  EXPECT_EQ(empty.StartSize(), 0);
  EXPECT_EQ(empty.GetXPRequired(1), 0);

  XPTableData table;
  table.m_Default = XPConfigEntry{3, {10, 20, 40}};
  // The configuration id is always empty, so even a pair named like the default is passed by.
  table.m_Configs = {{std::string(XPTableData::DefaultConfig), XPConfigEntry{9, {1, 1, 1}}}};
  EXPECT_EQ(table.StartSize(), 3);
  struct Case {
    int level;
    int xp;
  };
  // The level is a zero-based index into the default entry's list, so 2 reads the third value, 40.
  // Indexes outside the list, -1 and 3 here, give 0.
  const Case cases[] = {{-1, 0}, {0, 10}, {2, 40}, {3, 0}};
  for (const Case& c : cases) EXPECT_EQ(table.GetXPRequired(c.level), c.xp) << c.level;
  EXPECT_EQ(table.GetPointPerSizeTable(4), 0);
  EXPECT_EQ(XPConfigEntry{}.startSize, 1);
  EXPECT_EQ(table.baseValue, 5);
  EXPECT_EQ(table.levels, 40);
}

TEST(CurrencyDataTest, TextAndValidity) {
  struct Case {
    CurrencyType type;
    int quantity;
    const char* text;
    bool valid;
  };
  // Validity needs both a real currency and a quantity above zero. The text is produced either
  // way.
  const Case cases[] = {{CurrencyType::Gems, 3, "[Currency: Gems, Amount: 3]", true},
                        {CurrencyType::Coins, 0, "[Currency: Coins, Amount: 0]", false},
                        {CurrencyType::None, 5, "[Currency: None, Amount: 5]", false},
                        {CurrencyType::Rockets, -2, "[Currency: Rockets, Amount: -2]", false}};
  for (const Case& c : cases) {
    const Currency_Data data{c.type, c.quantity};
    EXPECT_EQ(data.ToString(), c.text);
    EXPECT_EQ(data.IsValid(), c.valid) << c.text;
  }
}

class LegacyTest : public TestSupport::EngineTest {
 protected:
  // Customization's statics outlive a test, and the handlers set below capture local variables by
  // reference. A handler left in place would refer to variables that no longer exist.
  void TearDown() override { Customization::ResetStatics(); }
};

TEST_F(LegacyTest, AMissionInitialisesOnceUntilEnabledAgainAndCompletesOnlyWhenTrue) {
  Mission mission;
  mission.description = "Eat 10 cars";
  int completions = 0;
  // The token identifies this listener when it is removed later. The mission passes itself to the
  // callback.
  const auto token = mission.AddCompletionListener([&](Mission* m) {
    EXPECT_EQ(m, &mission);
    ++completions;
  });
  mission.Init();
  mission.Init();
  EXPECT_EQ(log().CountContaining("Initializing Mission: Eat 10 cars"), 1u);
  // Enabling clears the mark left by the first Init, so the next Init logs again and the count
  // goes from 1 to 2.
  mission.OnEnable();
  mission.Init();
  EXPECT_EQ(log().CountContaining("Initializing Mission: Eat 10 cars"), 2u);

  mission.SetComplete(false);
  EXPECT_EQ(completions, 0);
  mission.SetComplete(true);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(mission.IsComplete());
  EXPECT_EQ(log().CountContaining("Mission 'Eat 10 cars' completed!"), 1u);
  mission.RemoveCompletionListener(token);
  mission.SetComplete(true);
  EXPECT_EQ(completions, 1);
}

// The class passes itself to the base template, which gives it an instance separate from that of
// any other singleton type. The registered name is the one the warnings quote.
class Holder : public SingletonMB<Holder> {
  ENGINE_COMPONENT("Game.Tests.Holder")

 public:
  int specificDestroys = 0;

 protected:
  void OnDestroySpecific() override { ++specificDestroys; }
};

class SingletonMBTest : public TestSupport::EngineTest {
 protected:
  void TearDown() override { Holder::ResetStatics(); }
  std::size_t Refusals() {
    return log().CountContaining(Engine::LogType::Warning,
                                 "[Singleton] Instance Game.Tests.Holder is already destroyed. Returning null.");
  }
};

TEST_F(SingletonMBTest, FindsTheSceneInstanceOrMakesOneKeptAcrossLoads) {
  auto* placed = Engine::SceneObject::Create("placed")->AddComponent<Holder>();
  EXPECT_EQ(Holder::Instance(), placed);
  // The statics are cleared before the object is destroyed. Otherwise the singleton would count as
  // having lost its instance and would refuse to make another.
  Holder::ResetStatics();
  Engine::Destroy(&placed->sceneObject());
  // The destroyed holder has to be gone before the next call, which searches the scene before it
  // creates anything.
  Step();
  Holder* made = Holder::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->sceneObject().name(), "Holder");
  EXPECT_TRUE(made->sceneObject().isPersistent());
  EXPECT_EQ(Holder::Instance(), made);
  Holder::SetActive(false);
  EXPECT_FALSE(made->sceneObject().activeSelf());
}

TEST_F(SingletonMBTest, AfterQuittingOrLosingItsInstanceItHandsOutNoneAndWarns) {
  Holder* first = Holder::Instance();
  Engine::Application::Quit();
  Step();
  EXPECT_EQ(Holder::Instance(), nullptr);
  EXPECT_EQ(Refusals(), 1u);
  // The one holder found is the first, which is still in the scene, so the refused call added
  // none.
  EXPECT_EQ(Engine::Scene::FindObjectsOfType<Holder>().size(), 1u) << "nothing is made during shutdown";
  static_cast<void>(first);

  // Clearing the statics lifts the refusal, so the second half can test the loss of an instance
  // without a shutdown.
  Holder::ResetStatics();
  Holder* second = Holder::Instance();
  // Another holder going away does not count; the instance itself does.
  auto* other = Engine::SceneObject::Create("other")->AddComponent<Holder>();
  Engine::Destroy(&other->sceneObject());
  Step();
  EXPECT_EQ(Holder::Instance(), second);
  Engine::Destroy(&second->sceneObject());
  Step();
  EXPECT_EQ(Holder::Instance(), nullptr);
  // The count is cumulative: one warning from the shutdown and one from the destroyed instance.
  EXPECT_EQ(Refusals(), 2u);
}

Customization* MakeCustomization(std::vector<Skin2> skins, std::string tags) {
  Engine::SceneObject* o = Engine::SceneObject::Create("customization");
  // The component stays asleep until its skins and tags are in place, since its start-up reads
  // both.
  o->SetActive(false);
  auto* c = o->AddComponent<Customization>();
  c->skins = std::move(skins);
  c->gamerTagsTextFile = std::make_shared<Engine::TextAsset>(Engine::TextAsset{"tags", std::move(tags)});
  o->SetActive(true);
  return c;
}

Skin2 SkinWith(const char* sprite) {
  Skin2 skin;
  // A new sprite is made on every call, and skins are compared by that pointer. Two skins made
  // from the same name would therefore still differ.
  skin.sprite = std::make_shared<Engine::Sprite>(sprite, Engine::Rect{0, 0, 1, 1});
  return skin;
}

TEST_F(LegacyTest, CustomizationStartsWithTheSecondSkinAndTellsTheHandler) {
  std::vector<Skin2> skins = {SkinWith("a"), SkinWith("b"), SkinWith("c")};
  std::vector<std::shared_ptr<Engine::Sprite>> told;
  // The handler is set before the component exists because it is told during start-up. Set later,
  // it would miss the call.
  Customization::OnLastPlayerSkinLoaded() = [&](const Skin2& skin) { told.push_back(skin.sprite); };
  Customization* c = MakeCustomization(skins, "Ace\r\nBolt\r\n");
  Step();
  EXPECT_EQ(Customization::instance(), c);
  EXPECT_EQ(c->GetMainPlayerSkin().sprite, skins[1].sprite);
  EXPECT_EQ(told, (std::vector<std::shared_ptr<Engine::Sprite>>{skins[1].sprite}));
  // The text is split at the newline alone, so the carriage returns stay on the names and the
  // final newline leaves an empty last entry.
  EXPECT_EQ(c->gamerTagsList, (std::vector<std::string>{"Ace\r", "Bolt\r", ""}));

  struct Case {
    Skin2 skin;
    int index;
  };
  const Case cases[] = {{skins[2], 2}, {skins[0], 0}, {SkinWith("unknown"), 0}};
  for (const Case& k : cases) {
    // The stored index is first set to -5 so that a written 0 can be told from one already there.
    // A skin that is not in the list is stored as 0 yet still becomes the player's current skin.
    Engine::Prefs::SetInt(Customization::kPlayerSkinIndexKey, -5);
    c->SkinSelectedCallback(k.skin);
    EXPECT_EQ(Engine::Prefs::GetInt(Customization::kPlayerSkinIndexKey), k.index);
    EXPECT_EQ(c->GetMainPlayerSkin().sprite, k.skin.sprite);
  }
  c->PlayerNameChangedCallback("Mia");
  EXPECT_EQ(c->GetMainPlayerName(), "Mia");

  // A second one gives way to the first.
  Engine::Ref<Customization> late = MakeCustomization(skins, "");
  Step();
  EXPECT_FALSE(late);
  EXPECT_EQ(Customization::instance(), c);
}

TEST_F(LegacyTest, CustomizationCopesWithTooFewSkinsAndEmptyTags) {
  int told = 0;
  Customization::OnLastPlayerSkinLoaded() = [&](const Skin2&) { ++told; };
  // One skin leaves no second one to start with, so the player's skin stays empty, the handler is
  // not called and one warning is logged. The single newline splits into two empty names.
  Customization* c = MakeCustomization({SkinWith("only")}, "\n");
  Step();
  EXPECT_EQ(c->GetMainPlayerSkin().sprite, nullptr);
  EXPECT_EQ(told, 0);
  EXPECT_EQ(log().Count(Engine::LogType::Warning), 1u);
  Engine::Random::InitState(1);
  // Names lose their last character when drawn, and an empty one must come through that unharmed.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(c->GetRandomPlayerName(), "") << "both lines are empty";

  c->gamerTagsList.clear();
  EXPECT_EQ(c->GetRandomPlayerName(), "");
  c->skins.clear();
  EXPECT_EQ(c->GetRandomSkin().sprite, nullptr);
}

TEST_F(LegacyTest, RandomNamesDropTheLinesLastCharacter) {
  // The lines split into "Ace\r" and "Bolt\r", and the dropped character is the carriage return.
  // The text ends without a newline, so there is no empty third name to draw.
  Customization* c = MakeCustomization({}, "Ace\r\nBolt\r");
  Step();
  Engine::Random::InitState(9);
  for (int i = 0; i < 20; ++i) {
    const std::string name = c->GetRandomPlayerName();
    EXPECT_TRUE(name == "Ace" || name == "Bolt") << name;
  }
}

TEST_F(LegacyTest, TheFallbackFontFillsOnlyATextWithoutAFont) {
  const auto fallback = std::make_shared<Engine::Font>(Engine::Font{"fallback"});
  const auto own = std::make_shared<Engine::Font>(Engine::Font{"own"});
  struct Case {
    std::shared_ptr<Engine::Font> textFont;
    std::shared_ptr<Engine::Font> fallback;
    std::shared_ptr<Engine::Font> result;
  };
  // The text's own font wins over the fallback, and with neither present the font stays null.
  const Case cases[] = {{nullptr, fallback, fallback}, {own, fallback, own}, {nullptr, nullptr, nullptr}};
  for (const Case& k : cases) {
    Engine::SceneObject* o = Engine::SceneObject::Create("label");
    o->SetActive(false);
    auto* text = o->AddComponent<Engine::Text>();
    text->SetFont(k.textFont);
    o->AddComponent<LocalizedTextFallbackFont>()->FallbackFont = k.fallback;
    // The fallback is applied on activation, so both fonts are set while the object is still
    // inactive.
    o->SetActive(true);
    EXPECT_EQ(text->font(), k.result);
  }
}

}  // namespace
