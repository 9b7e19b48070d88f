/*
 * Builds small models out of scene objects and checks how a Skin drives the parts below it: the
 * size ratio goes to resize listeners, each with its own range, and effects and animation calls go
 * to particle systems and the animator. It also covers the timed reveal of the SkullEye, the
 * colour changer and the reading of skins from JSON. Objects whose components look for their parts
 * on waking or starting are built inactive, wired up, and only then activated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Rendering/Animator.h"
#include "Platform/Engine/Rendering/LineRenderer.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Templates.h"
#include "Scripts/View/Config/SkinsConfig.h"
#include "Scripts/View/Skin/PropertyBlockColorChanger.h"
#include "Scripts/View/Skin/Skin.h"
#include "Scripts/View/Skin/SkinResizeParticle.h"
#include "Scripts/View/Skin/SkinResizePipe.h"
#include "Scripts/View/Skin/SkinResizeThickness.h"
#include "Scripts/View/Skin/SkinResizeTransform.h"
#include "Scripts/View/Skin/SkullEye.h"
#include "Support/EngineFixture.h"

using namespace Game;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

SceneObject* Child(SceneObject* parent, const char* name) {
  SceneObject* child = SceneObject::Create(name);
  child->transform().SetParent(&parent->transform(), false);
  return child;
}

// A model with one part per kind of resize listener.
struct Model {
  Skin* skin;
  Engine::Transform* body;
  Engine::Transform* pipe;
  Engine::Transform* rim;
  Engine::ParticleSystem* sparkles;
  SkinResizeTransform* bodyListener;

  // The skin can be added before its parts because it looks for them when a size is first set. The
  // listeners get only their part and keep their default ranges, which the clamping test relies
  // on.
  static Model Build() {
    SceneObject* root = SceneObject::Create("model");
    Model m{};
    m.skin = root->AddComponent<Skin>();
    SceneObject* body = Child(root, "body");
    m.bodyListener = body->AddComponent<SkinResizeTransform>();
    m.bodyListener->references->upTransform = &body->transform();
    m.body = &body->transform();
    SceneObject* pipe = Child(root, "pipe");
    // The x and z values differ from each other and from the range, so a listener that touched
    // more than y would be noticed. The rim's position is chosen in the same way.
    pipe->transform().SetLocalScale({3, 1, 4});
    pipe->AddComponent<SkinResizePipe>()->references->upTransform = &pipe->transform();
    m.pipe = &pipe->transform();
    SceneObject* rim = Child(root, "rim");
    rim->transform().SetLocalPosition({5, 0, 6});
    rim->AddComponent<SkinResizeThickness>()->references->upTransform = &rim->transform();
    m.rim = &rim->transform();
    SceneObject* fx = Child(root, "fx");
    fx->AddComponent<SkinResizeParticle>();
    m.sparkles = fx->AddComponent<Engine::ParticleSystem>();
    return m;
  }
};

using SkinTest = TestSupport::EngineTest;

// Ratios outside 0 to 1 act on the model like the nearest end, while currentSize() still returns
// -1 or 2 as given.
TEST_F(SkinTest, TheRatioIsClampedForTheModelWhileTheSkinKeepsItAsGiven) {
  struct Case {
    float ratio, t;
  };
  const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
  Model m = Model::Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    m.skin->SetSize(c.ratio);
    // The body runs from 2 to 40 on all axes, the pipe's y scale from 1 to 20, the rim's height
    // from 0.2 to 2.6 and the particle size from 1 to 20. A ratio of 0.5 therefore gives 21, 10.5,
    // 1.4 and 10.5.
    const float body = 2 + c.t * 38;
    EXPECT_EQ(m.body->localScale(), (Vector3{body, body, body}));
    EXPECT_EQ(m.pipe->localScale(), (Vector3{3, 1 + c.t * 19, 4}));
    EXPECT_EQ(m.rim->localPosition(), (Vector3{5, 0.2f + c.t * 2.4f, 6}));
    EXPECT_FLOAT_EQ(m.sparkles->main().startSize, 1 + c.t * 19);
    EXPECT_EQ(m.skin->currentSize(), c.ratio);
  }
}

// The listener is called directly, without a Skin. Bounds that are equal or reversed count as no
// range, and a missing part or missing references must not make the call fail.
TEST_F(SkinTest, AListenerWithoutARangeOrAPartLeavesItAlone) {
  struct Case {
    const char* what;
    float min, max;
    bool withPart, withReferences;
  };
  const Case cases[] = {
      {"equal bounds", 5, 5, true, true},
      {"reversed bounds", 40, 2, true, true},
      {"no part", 2, 40, false, true},
      {"no references", 2, 40, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* part = SceneObject::Create("part");
    // No case could produce 7, 8, 9 by scaling evenly, so an unchanged value proves that nothing
    // was written.
    part->transform().SetLocalScale({7, 8, 9});
    auto* listener = part->AddComponent<SkinResizeTransform>();
    listener->references =
        SkinResizeTransform::EditorReferences{c.withPart ? &part->transform() : nullptr, c.min, c.max};
    if (!c.withReferences) listener->references.reset();
    listener->OnSizeChanged(0.5f);
    EXPECT_EQ(part->transform().localScale(), (Vector3{7, 8, 9}));
  }
}

// A search that finds nothing is repeated on the next call, but the first one that finds parts is
// final. Parts added to a model after that are not resized.
TEST_F(SkinTest, PartsAreLookedUpAgainWhileNoneWereFoundThenKept) {
  SceneObject* root = SceneObject::Create("model");
  auto* skin = root->AddComponent<Skin>();
  SceneObject* part = Child(root, "part");
  part->SetActive(false);
  part->AddComponent<SkinResizeTransform>()->references->upTransform = &part->transform();
  auto* fx = part->AddComponent<Engine::ParticleSystem>();
  // With this off, the system can only be playing because PlayFX started it.
  fx->main().playOnAwake = false;

  skin->SetSize(1.0f);
  skin->PlayFX();
  EXPECT_EQ(part->transform().localScale(), Vector3::one()) << "an inactive part is not found";

  part->SetActive(true);
  skin->SetSize(1.0f);
  skin->PlayFX();
  EXPECT_EQ(part->transform().localScale(), (Vector3{40, 40, 40}));
  EXPECT_TRUE(fx->isPlaying());
  skin->StopFX();
  // Stopping ends the emission. Particles already in the air may live on, so the check is on
  // emitting and not on playing.
  EXPECT_FALSE(fx->isEmitting());

  SceneObject* late = Child(root, "late");
  late->AddComponent<SkinResizeTransform>()->references->upTransform = &late->transform();
  // Ratio 0 sends the known part to its minimum of 2, while the late one keeps its scale of 1.
  skin->SetSize(0.0f);
  EXPECT_EQ(late->transform().localScale(), Vector3::one()) << "the parts found first are kept";
  EXPECT_EQ(part->transform().localScale(), (Vector3{2, 2, 2}));
}

TEST_F(SkinTest, TheAnimatorAndTheSwallowEffectFollowTheVortel) {
  SceneObject* root = SceneObject::Create("model");
  root->SetActive(false);
  auto* skin = root->AddComponent<Skin>();
  auto* animator = Child(root, "rig")->AddComponent<Engine::Animator>();
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
  using Type = Engine::AnimatorControllerParameterType;
  // The names must match those the skin sets: a parameter that the controller lacks would log a
  // warning, and the test expects none.
  controller->parameters = {{"Eat", Type::Trigger}, {"Speed", Type::Float}, {"End", Type::Trigger}};
  animator->SetRuntimeAnimatorController(controller);
  auto* eat = Child(root, "eat")->AddComponent<Engine::ParticleSystem>();
  eat->main().playOnAwake = false;
  eat->main().loop = false;
  skin->eatVfx = eat;
  root->SetActive(true);  // the skin takes its animator when it wakes

  eat->Play();
  eat->Stop();  // emission over, the last particles still alive
  skin->PlayEatAnim();
  EXPECT_TRUE(animator->GetBool("Eat"));
  EXPECT_TRUE(eat->isEmitting()) << "restarted";
  skin->SetAnimationSpeed(1.5f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
  skin->PlayEndGameAnim();
  EXPECT_TRUE(animator->GetBool("End"));
  // PlayEndGameAnim has already set this trigger. Without the reset the next check would pass even
  // if PlayEndAnim did nothing.
  animator->ResetTrigger("End");
  skin->PlayEndAnim();
  EXPECT_TRUE(animator->GetBool("End"));
  EXPECT_EQ(log().Count(Engine::LogType::Warning), 0u) << "every parameter exists";

  // A skin with neither an animator nor a swallow effect has to accept the same calls without an
  // exception.
  SceneObject* bare = SceneObject::Create("bare");
  auto* plain = bare->AddComponent<Skin>();
  plain->PlayEatAnim();
  plain->SetAnimationSpeed(2);
  plain->PlayEndAnim();
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
}

// A head with three eyes and three lines. The two lists are matched by index, so an eye and its
// line must be added together.
class SkullEyeTest : public TestSupport::EngineTest {
 protected:
  SkullEyeTest() {
    SceneObject* head = SceneObject::Create("head");
    head->SetActive(false);
    eyes = head->AddComponent<SkullEye>();
    for (int i = 0; i < 3; ++i) {
      SceneObject* eye = Child(head, "eye");
      // Each eye has its own x position, so a line that starts at the wrong eye is caught.
      eye->transform().SetLocalPosition({static_cast<float>(i), 1, 0});
      auto* line = Child(head, "line")->AddComponent<Engine::LineRenderer>();
      // Point 0 is the eye and point 1 the target.
      line->SetPositionCount(2);
      eyes->_eyes.push_back(eye);
      eyes->_lineRenderers.push_back(line);
    }
    head->SetActive(true);  // waking hides the eyes
    target = &SceneObject::Create("target")->transform();
    target->SetPosition({10, 0, 10});
  }

  // Counts the visible eyes and, on the way, checks that each line is enabled exactly when its eye
  // is active.
  int Shown() const {
    int shown = 0;
    for (std::size_t i = 0; i < eyes->_eyes.size(); ++i) {
      const bool eye = eyes->_eyes[i]->activeSelf();
      EXPECT_EQ(eye, eyes->_lineRenderers[i]->enabled()) << "an eye and its line show together";
      shown += eye;
    }
    return shown;
  }

  SkullEye* eyes = nullptr;
  Engine::Transform* target = nullptr;
};

// Enable shows nothing by itself; the first eye comes with the next frame. With frames of 0.06 s,
// one frame after an eye is too early for the next (0.06 < 0.1) and two are enough (0.12), so a
// new eye appears on every second frame.
TEST_F(SkullEyeTest, EyesAppearOneEveryTenthOfASecondAfterAFrameAndTheirLinesFollowTheTarget) {
  EXPECT_EQ(Shown(), 0);
  eyes->Enable(target);
  EXPECT_EQ(Shown(), 0);
  std::vector<int> shown;
  for (int frame = 0; frame < 6; ++frame) {
    Step(1, 0.06f);
    shown.push_back(Shown());
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 2, 2, 3, 3}));

  // Moved after the reveal has ended, which shows that the lines are updated on later frames and
  // not only when an eye appears.
  target->SetPosition({-4, 2, 0});
  Step(1, 0.06f);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(eyes->_lineRenderers[i]->GetPosition(0), eyes->_eyes[i]->transform().position());
    EXPECT_EQ(eyes->_lineRenderers[i]->GetPosition(1), (Vector3{-4, 2, 0}));
  }
}

TEST_F(SkullEyeTest, DisablingStopsTheRevealAndHidesEverything) {
  eyes->Enable(target);
  Step(1, 0.06f);
  ASSERT_EQ(Shown(), 1);
  eyes->Disable();
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(eyes->target(), nullptr);
  // Ten frames are 0.6 s, far longer than the two remaining eyes would have needed.
  Step(10, 0.06f);
  EXPECT_EQ(Shown(), 0) << "the reveal is over";

  eyes->Enable(target);  // a new reveal starts from the first eye
  Step(1, 0.06f);
  EXPECT_EQ(Shown(), 1);
}

// The changer has to read the renderer's block, set _Color in it and write it back. Writing a new
// block would lose _Glow and _Tint.
TEST_F(SkinTest, TheColourChangerKeepsTheBlocksOtherValues) {
  SceneObject* tinted = SceneObject::Create("tinted");
  tinted->SetActive(false);
  auto* renderer = tinted->AddComponent<Engine::MeshRenderer>();
  Engine::MaterialPropertyBlock block;
  block.SetFloat("_Glow", 2.0f);
  block.SetColor("_Tint", Engine::Color::red());
  renderer->SetPropertyBlock(block);
  tinted->AddComponent<PropertyBlockColorChanger>()->color = Engine::Color::blue();
  // This object has no renderer, and its Start must still pass without an exception, as the last
  // check requires.
  SceneObject::Create("untinted")->AddComponent<PropertyBlockColorChanger>();
  tinted->SetActive(true);
  Step();  // Start

  Engine::MaterialPropertyBlock after;
  renderer->GetPropertyBlock(after);
  EXPECT_EQ(after.GetColor("_Color"), Engine::Color::blue());
  EXPECT_EQ(after.GetFloat("_Glow"), 2.0f);
  EXPECT_EQ(after.GetColor("_Tint"), Engine::Color::red());
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
}

TEST_F(SkinTest, TheSkinConfigurationReadsSkinsWithTheirModelsAndRefusesAnUnknownModel) {
  ASSERT_NE(SkinsConfig::E(), nullptr);
  EXPECT_TRUE(SkinsConfig::E()->Skins.empty()) << "the shipped asset is empty";

  // Registered before the JSON is read, because the model path is resolved during reading: an
  // unknown path already fails there.
  Engine::Templates::Register("Tests/SkinModel", [] {
    SceneObject* root = SceneObject::Create("SkinModel");
    root->AddComponent<Skin>();
    return root;
  });
  SkinsConfig config;
  Engine::Json::Populate(R"({"Skins":[{"id":"owl","skinIndex":4,"skinType":"Bundle","skinPrefab":"Tests/SkinModel",
      "triangleDirectionColor":{"r":0.5,"g":0.25,"b":1,"a":0.75},"startRotation":{"x":1,"y":2,"z":3}},
      {"id":"plain"}]})",
                         config);
  ASSERT_EQ(config.Skins.size(), 2u);
  const SkinParameters& owl = *config.Skins[0];
  EXPECT_EQ(owl.id, "owl");
  EXPECT_EQ(owl.skinIndex, 4);
  EXPECT_EQ(owl.skinType, ESkinType::Bundle);
  // The field refers to the Skin on the registered template itself, not to one on a new copy.
  EXPECT_EQ(owl.skinPrefab.Get(), Engine::Templates::Load("Tests/SkinModel")->GetComponent<Skin>());
  EXPECT_EQ(owl.triangleDirectionColor, (Engine::Color{0.5f, 0.25f, 1, 0.75f}));
  EXPECT_EQ(owl.startRotation, (Vector3{1, 2, 3}));
  EXPECT_FLOAT_EQ(owl.triangleDirectionOffset, 0.82f) << "missing keys keep their defaults";
  // A skin without a model path is accepted and has a null prefab; only a path that cannot be
  // found is an error.
  EXPECT_EQ(config.Skins[1]->skinPrefab.Get(), nullptr);

  SkinsConfig bad;
  try {
    Engine::Json::Populate(R"({"Skins":[{"id":"x","skinPrefab":"Tests/Nothing"}]})", bad);
    FAIL() << "an unknown model was accepted";
  } catch (const Engine::JsonError& e) {
    // The error names the list index and the field, so a bad entry can be found in a long list.
    EXPECT_EQ(e.path(), "Skins[0].skinPrefab");
  }
  // The registration is global and would otherwise be visible to later tests.
  Engine::Templates::Unregister("Tests/SkinModel");
}

}  // namespace
