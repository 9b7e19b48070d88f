/*
 * Checks the parts that point a player at a target: a finger that turns and taps, a dimming image
 * whose material fills up, and the start check of the halo itself. The finger tests read the
 * transform and the canvas group at fixed points along the animation's timeline. The dimming tests
 * read the fill amount and the mask texture from the material shared by the fixture and the main
 * image. Configuration errors are observed through the engine log, so the tests count its entries.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/UI.h"
#include "Shared/Core/View/Halo/DimmingEffect.h"
#include "Shared/Core/View/Halo/HaloFinger.h"
#include "Shared/Core/View/Halo/UIHalo.h"
#include "Support/EngineFixture.h"

using namespace Shared::Core::View::Halo;

namespace {

class HaloTest : public TestSupport::EngineTest {
 protected:
  // A fixed size puts the middle of the screen at (540, 960), which the target positions below are
  // chosen around.
  void SetUp() override {
    Engine::Screen::state().width = 1080;
    Engine::Screen::state().height = 1920;
  }
  // A target on an overlay canvas, whose world space is the screen's pixels.
  static Engine::RectTransform* Target(Engine::Vector2 screen) {
    auto* t = Engine::RectTransform::Create("Target");
    t->SetPosition({screen.x, screen.y, 0.0f});
    return t;
  }
  // The angle is read in the range from 0 to 360, so a turn of -90 shows up as 270.
  static float ZAngle(const Engine::Transform& t) { return t.localEulerAngles().z; }
};

TEST_F(HaloTest, FingerTurnsAwayFromTheTargetsScreenHalf) {
  struct Case {
    Engine::Vector2 target;
    float angle;
    Engine::Vector2 direction;
  };
  // The height picks the base: 0 and a tap down up to and including y = 960, 180 and a tap up
  // above it. The side then takes off 90 left of x = 540 or adds 90 right of it, and x = 540
  // itself adds nothing.
  const Case cases[] = {
      {{540, 960}, 0.0f, Engine::Vector2::down()},    // the centre: no turn, taps down
      {{540, 961}, 180.0f, Engine::Vector2::up()},    // just above the middle
      {{200, 1500}, 90.0f, Engine::Vector2::up()},    // above, left: 180 - 90
      {{900, 1500}, 270.0f, Engine::Vector2::up()},   // above, right: 180 + 90
      {{200, 300}, 270.0f, Engine::Vector2::down()},  // below, left: -90
      {{900, 300}, 90.0f, Engine::Vector2::down()},   // below, right
  };
  auto* finger = Engine::RectTransform::Create("Finger");
  auto* halo = finger->sceneObject().AddComponent<HaloFinger>();
  // One finger serves all the cases, so a new call has to set the angle afresh and not add to the
  // turn left by the previous one.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
    halo->PlayFingerAnimation(*Target(c.target));
    EXPECT_NEAR(ZAngle(*finger), c.angle, 0.01f);
    EXPECT_EQ(halo->tapDirection, c.direction);
  }
}

TEST_F(HaloTest, FingerFadesInTapsPausesFadesOutAndRepeatsUntilStopped) {
  auto* finger = Engine::RectTransform::Create("Finger");
  auto* halo = finger->sceneObject().AddComponent<HaloFinger>();
  // Centred and in the lower half, so the finger is not turned and its taps move it towards
  // negative y.
  halo->PlayFingerAnimation(*Target({540, 300}));
  auto* group = finger->sceneObject().GetComponent<Engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->alpha(), 0.0f);
  // One round takes 2.9 s: 0.8 fading in, four tap legs of 0.2, a pause of 0.5 and 0.8 fading out.
  // The frame counts below are these times divided by 0.05.
  const float dt = 0.05f;
  Step(16, dt);  // 0.8 s: faded in
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  Step(4, dt);  // the first tap's way down
  EXPECT_NEAR(finger->anchoredPosition().y, -20.0f, 1e-3f);
  Step(12, dt);  // back up, the second tap, back up: 0.8 s of taps
  EXPECT_NEAR(finger->anchoredPosition().y, 0.0f, 1e-3f);
  Step(10 + 16, dt);  // the pause and the fade-out
  EXPECT_NEAR(group->alpha(), 0.0f, 1e-4f);
  Step(8, dt);  // the loop starts over
  EXPECT_GT(group->alpha(), 0.3f);
  // Stopped while partly visible, so the zero alpha comes from the stop itself. The ten frames
  // after it would reveal a sequence that was still running.
  halo->StopFingerAnimation();
  EXPECT_FALSE(halo->animationSequence);
  EXPECT_EQ(group->alpha(), 0.0f);
  Step(10, dt);
  EXPECT_EQ(group->alpha(), 0.0f);
}

class DimmingEffectTest : public TestSupport::EngineTest {
 protected:
  // The image fields are filled in after AddComponent, so the effect cannot have them while it is
  // being added. The tests step one frame before they look at what it set up.
  DimmingEffect* Make(bool withMaterial, bool withTargetSprite) {
    auto* root = Engine::RectTransform::Create("Dim");
    auto* main = Engine::RectTransform::Create("Main", root)->sceneObject().AddComponent<Engine::Image>();
    auto* target = Engine::RectTransform::Create("Target", root)->sceneObject().AddComponent<Engine::Image>();
    if (withMaterial) {
      material = std::make_shared<Engine::Material>("Fill", "TransparentVortel");
      main->SetMaterial(material);
    }
    if (withTargetSprite) target->SetSprite(SpriteOf("button"));
    auto* effect = root->sceneObject().AddComponent<DimmingEffect>();
    effect->mainImage = main;
    effect->targetImage = target;
    return effect;
  }
  // The texture carries the sprite's name, which lets a test tell by name which sprite became the
  // mask.
  static std::shared_ptr<Engine::Sprite> SpriteOf(const std::string& name) {
    auto sprite = std::make_shared<Engine::Sprite>(name, Engine::Rect(0, 0, 64, 64));
    sprite->SetTexture(std::make_shared<Engine::Texture>(Engine::Texture{name, 64, 64}));
    return sprite;
  }
  // Needs an earlier Make with a material, since the pointer is empty until then.
  float Fill() const { return material->GetFloat(DimmingEffect::kFillAmount); }

  std::shared_ptr<Engine::Material> material;
};

TEST_F(DimmingEffectTest, StartsMaskedAndEmptyThenFillsToExactlyOneInAboutTwoSeconds) {
  DimmingEffect* effect = Make(true, true);
  Step(1, 0.1f);
  EXPECT_EQ(material->GetTexture(DimmingEffect::kMaskTexture)->name, "button");
  EXPECT_TRUE(material->HasProperty(DimmingEffect::kFillAmount));
  EXPECT_EQ(Fill(), 0.0f);
  effect->StartFill();
  EXPECT_FLOAT_EQ(Fill(), 0.05f) << "the first step runs at once";
  float previous = Fill();
  int frames = 0;
  // The exact comparison holds because the fill ends on 1 and not on a rounded sum of steps. 20
  // steps of 0.05 with the first at once leave 19 frames, and the bounds below allow two more for
  // rounding. The limit of 100 ends the loop if the fill stalls.
  while (Fill() != 1.0f && frames < 100) {
    Step(1, 0.1f);
    EXPECT_GE(Fill() + 1e-5f, previous);
    EXPECT_LE(Fill(), 1.0f + 1e-5f);
    previous = Fill();
    ++frames;
  }
  EXPECT_EQ(Fill(), 1.0f);
  EXPECT_GE(frames, 19);
  EXPECT_LE(frames, 21);
  Step(3, 0.1f);
  EXPECT_EQ(Fill(), 1.0f) << "the routine has ended";
  EXPECT_GE(log().Count(Engine::LogType::Log), 19u);
}

TEST_F(DimmingEffectTest, ResetStopsTheFillAndEmptiesIt) {
  DimmingEffect* effect = Make(true, true);
  Step(1, 0.1f);
  effect->StartFill();
  Step(5, 0.1f);
  // The first fill is still running here. Since the amount stays at 0 after the reset, neither the
  // old routine nor the restarted one survives it.
  effect->StartFill();
  EXPECT_FLOAT_EQ(Fill(), 0.05f) << "a restart begins from 0";
  effect->ResetFill();
  EXPECT_EQ(Fill(), 0.0f);
  Step(5, 0.1f);
  EXPECT_EQ(Fill(), 0.0f);
}

TEST_F(DimmingEffectTest, UpdatingTheTargetMovesTheMask) {
  DimmingEffect* effect = Make(true, true);
  Step(1);
  // A null target is ignored as far as the mask goes: the earlier texture stays in place.
  effect->UpdateTargetImage(nullptr);
  EXPECT_EQ(material->GetTexture(DimmingEffect::kMaskTexture)->name, "button");
  auto* other = Engine::RectTransform::Create("Other")->sceneObject().AddComponent<Engine::Image>();
  other->SetSprite(SpriteOf("coin"));
  effect->UpdateTargetImage(other);
  EXPECT_EQ(effect->targetImage.Get(), other);
  EXPECT_EQ(material->GetTexture(DimmingEffect::kMaskTexture)->name, "coin");
}

TEST_F(DimmingEffectTest, ConfigurationErrorsAreLoggedAndLeaveItInert) {
  struct Case {
    bool material, sprite, assigned;
    Engine::LogType type;
    const char* text;
  };
  const Case cases[] = {
      {true, true, false, Engine::LogType::Error, "Main Image or Target Image is not assigned."},
      {false, true, true, Engine::LogType::Error, "Main Image does not have a material assigned."},
      {true, false, true, Engine::LogType::Warning,
       "Target Image does not have a sprite assigned. The mask will not work."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Cleared before the effect is made, so the count of one below covers a single case.
    log().Clear();
    DimmingEffect* effect = Make(c.material, c.sprite);
    if (!c.assigned) effect->targetImage = nullptr;
    Step(1);
    EXPECT_EQ(log().CountContaining(c.type, c.text), 1u);
    // Both calls must also be harmless on an effect that failed its setup, including in the frames
    // that follow.
    effect->StartFill();
    effect->ResetFill();
    Step(2);
    EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
  }
}

TEST_F(HaloTest, HaloWantsAMaterialAndHasNoShowOrHide) {
  auto* image = Engine::RectTransform::Create("Dim")->sceneObject().AddComponent<Engine::Image>();
  auto* object = Engine::SceneObject::Create("Halo");
  // Kept inactive while the component is added, so that its check waits until the background is
  // assigned. Activation then logs the error at once, without a frame being stepped, because the
  // image has no material.
  object->SetActive(false);
  auto* halo = object->AddComponent<UIHalo>();
  halo->dimBackground = image;
  object->SetActive(true);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error,
                                  "Dim Background must have a material with the TransparentVortel shader!"),
            1u);
  EXPECT_THROW(halo->Show(nullptr), std::logic_error);
  EXPECT_THROW((void)halo->Hide(), std::logic_error);
}

}  // namespace
