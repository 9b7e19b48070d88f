/*
 * Loads the city map stripped of props and spawn points, then drops vortels and props onto it and
 * checks what falls in, what it pays and when it disappears. The fixture's constructor registers
 * the templates and builds the ground, so a test body can spawn straight away. The tests then
 * advance the simulation in counted steps and read layers, positions and the vortel's score
 * between them. A swallowed prop is destroyed some steps after it pays, so the tests watch it
 * through a Ref, which turns false at that point, and not through the raw pointer alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Content/GameTemplates.h"
#include "Content/Maps/MapBuilder.h"
#include "Content/Maps/MapData.h"
#include "Content/Props/PropTemplates.h"
#include "Content/Vortel/VortelTemplates.h"
#include "ContentFixture.h"
#include "Platform/Engine/Addressables.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Templates.h"
#include "Scripts/Define/Layers.h"
#include "Scripts/View/Controller/FallingObjects/FallingObject.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"

using Engine::Vector3;
using Game::FallingObject;
using Game::Layers;
using Game::Vortel;

namespace {

class VortelTemplateTest : public TestSupport::ContentTest {
 protected:
  VortelTemplateTest() {
    Content::GameTemplates::Register();
    // The city's own ground (and walls), without its props and spawn points.
    std::string error;
    std::optional<Content::MapData> city =
        Content::MapData::Parse(Engine::Resources::LoadText(Content::MapBuilder::kCityMapResource).value_or(""), error);
    // A fatal assertion can't be used in a constructor, so the failure is recorded here and the
    // next line leaves by hand before the empty optional is dereferenced.
    EXPECT_TRUE(city) << error;
    if (!city) return;
    city->props.clear();
    city->heavyObjects.clear();
    city->playerSpawnGroups.clear();
    city->botSpawnGroups.clear();
    Content::MapBuilder::Build(*city);
  }

  // The player's vortel as the registry spawns it: from its key, on its layers, at a level.
  Vortel* Spawn(int level, Vector3 position = {}, std::string_view key = Content::VortelTemplates::kPlayerKey,
                int index = 0) {
    auto op = Engine::Addressables::InstantiateAsync(std::string(key));
    // The handle's result is read only after these steps, since the instantiation is asynchronous.
    Steps(2);
    Vortel* vortel = op->Result().Get()->GetComponent<Vortel>();
    vortel->transform().SetPosition(position);
    vortel->SetVortelLayerIndex(index);
    vortel->SetLevel(level, false, 0);
    Steps(1);
    return vortel;
  }

  static FallingObject* Prop(std::string_view name, Vector3 position) {
    Engine::SceneObject* copy = Engine::Instantiate(Engine::Templates::Load(Content::PropTemplates::Path(name)));
    copy->transform().SetPosition(position);
    return copy->GetComponent<FallingObject>();
  }

  // The first kind of the requirement.
  static std::string_view KindOf(int requirement) {
    // The first match wins, so the order of Kinds() decides which prop stands for a requirement;
    // with no match the name comes back empty.
    for (const Content::PropKind& kind : Content::PropTemplates::Kinds())
      if (kind.requirement == requirement) return kind.name;
    return {};
  }
};

TEST_F(VortelTemplateTest, BothKeysGiveAVortelWhoseLayersLetItsPropsFallInsideItself) {
  for (int index : {0, 4}) {
    Vortel* vortel =
        Spawn(1, {20.0f * index, 0, 0},
              index == 0 ? Content::VortelTemplates::kPlayerKey : Content::VortelTemplates::kBotKey, index);
    EXPECT_EQ(vortel->IsMainPlayer(), index == 0);
    EXPECT_TRUE(vortel->GetComponent<Engine::Rigidbody>()->isKinematic());
    Game::VortelTrigger* trigger = vortel->references.vortelTrigger.Get();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->vortel(), vortel);
    EXPECT_EQ(trigger->layerOnExit(), Layers::ON_GROUND);
    // Each index owns a block of three layers: index 0 enters on VORTEL0 and index 4 on VORTEL0 +
    // 12, with the colliders one layer above, at VORTEL0 + 13.
    const int enter = Layers::VORTEL0 + 3 * index;
    EXPECT_EQ(trigger->layerOnEnter(), enter);
    EXPECT_TRUE(Content::ProjectLayers::Collide(enter, enter)) << "the swallow trigger keeps what it took in";
    std::vector<std::string> tags;
    for (const auto& ref : vortel->references.colliderObjects) {
      EXPECT_EQ(ref->layer(), enter + 1) << ref->name();
      tags.push_back(ref->tag());
    }
    EXPECT_NE(std::find(tags.begin(), tags.end(), "SlimeCore"), tags.end());
    EXPECT_NE(std::find(tags.begin(), tags.end(), "PipeBottom"), tags.end());
  }
}

TEST_F(VortelTemplateTest, ALevelOneVortelSwallowsWhatItMayAndLeavesTheRest) {
  Vortel* vortel = Spawn(1);
  // Both props sit half a unit from the centre, on opposite sides, so distance can't explain why
  // one falls and the other stays.
  FallingObject* person = Prop("Person", {-0.5f, 0, 0});
  FallingObject* bin = Prop("TrashBin", {0.5f, 0, 0});
  Engine::Ref<Engine::SceneObject> personAlive = &person->sceneObject();
  Steps(3);
  ASSERT_TRUE(personAlive);
  EXPECT_EQ(person->sceneObject().layer(), Layers::VORTEL0);
  EXPECT_EQ(bin->sceneObject().layer(), Layers::ON_GROUND);

  int paidAt = -1;
  // Stops at the first step that shows a score, so the counts below start from the payment; 200
  // steps without one leave paidAt at -1.
  for (int step = 0; step < 200 && paidAt < 0; ++step) {
    Steps(1);
    ASSERT_TRUE(personAlive);
    const Vector3 at = person->transform().position();
    // Held by the pipe while it falls.
    EXPECT_LT(std::abs(at.x), Content::VortelTemplates::kPipeInside) << step;
    EXPECT_LT(std::abs(at.z), Content::VortelTemplates::kPipeInside) << step;
    if (vortel->currentScore() > 0) paidAt = step;
  }
  ASSERT_GE(paidAt, 0) << "never paid";
  EXPECT_LT(person->transform().position().y, -1.0f) << "fell through the ground first";
  EXPECT_EQ(vortel->currentScore(), 1);
  // Together with the ten steps below, this brackets the disposal: still there 45 steps after the
  // payment, gone by 55.
  Steps(45);
  EXPECT_TRUE(personAlive) << "disposed of before its second";
  Steps(10);
  EXPECT_FALSE(personAlive);
  EXPECT_EQ(vortel->currentScore(), 1) << "paid once";
  EXPECT_NEAR(bin->transform().position().y, 0.0f, 0.05f);
  EXPECT_EQ(bin->sceneObject().layer(), Layers::ON_GROUND);
}

TEST_F(VortelTemplateTest, AVortelSwallowsAPropOfItsOwnLevelAtEverySize) {
  for (int r : {1, 5, 10, 20}) {
    SCOPED_TRACE(r);
    // Spreads the sizes far apart: 1 lands at -1800, 5 at -1000, 10 at 0 and 20 at 2000.
    const float x = 200.0f * static_cast<float>(r) - 2000.0f;
    Vortel* vortel = Spawn(r, {x, 0, 0});
    FallingObject* prop = Prop(KindOf(r), {x, 0, 0});
    Engine::Ref<Engine::SceneObject> alive = &prop->sceneObject();
    for (int step = 0; step < 250 && vortel->currentScore() == 0; ++step) Steps(1);
    EXPECT_EQ(vortel->currentScore(), r);
    // Longer than the 55 steps within which the level one test sees a paid prop vanish.
    Steps(60);
    EXPECT_FALSE(alive);
    Engine::Destroy(&vortel->sceneObject());
    Steps(1);
  }
}

TEST_F(VortelTemplateTest, AtFullSpeedTheVortelPaysForEveryPropOfARowItCrosses) {
  constexpr int kProps = 10;
  constexpr float kSpeed = 12.5f * 0.65f;  // full deflection at level 1
  Vortel* vortel = Spawn(1, {0, 0, 0});
  std::vector<Engine::Ref<Engine::SceneObject>> row;
  // Props stand at x = 3, 6, up to 30, and the drive ends near 36, past the last one.
  for (int i = 0; i < kProps; ++i) row.emplace_back(&Prop("Person", {3.0f + 3.0f * i, 0, 0})->sceneObject());
  Steps(2);
  // Moved on its transform each frame, as the joystick steering moves it.
  const float end = 3.0f * kProps + 6.0f;
  for (float x = 0; x < end; x += kSpeed * kStep) {
    vortel->transform().SetPosition({x, 0, 0});
    Steps(1);
    // A carried prop leaves the opening's box for the pipe's: it is never handed back on the way.
    for (const auto& ref : row) {
      const Engine::SceneObject* prop = ref.Get();
      // Early props may be disposed of while the vortel is still crossing the row.
      if (!prop) continue;
      const float y = prop->transform().position().y;
      // Only props between just under the ground and the pipe's bottom are checked; those still
      // standing or already out below may be on another layer.
      if (y < -0.1f && y > Content::VortelTemplates::kPipeBottomY) {
        EXPECT_EQ(prop->layer(), Layers::VORTEL0) << prop->transform().position().x;
      }
    }
  }
  Steps(100);
  EXPECT_EQ(vortel->currentScore(), kProps);
  for (int i = 0; i < kProps; ++i) EXPECT_FALSE(row[static_cast<std::size_t>(i)]) << "prop " << i << " is left";
}

}  // namespace
