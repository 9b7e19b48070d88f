/*
 * Runs the sprite, renderer and animator helpers against a small engine scene. One fixture fixes
 * the screen size, from which the camera's aspect follows, and builds cameras and sprites. The
 * other gives an animator a controller with two states and three clips. Tests that depend on the
 * clock advance it with Step, so their expected values can be worked out by hand. The active
 * render texture is global, and its test checks that copying leaves it as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Rendering/Animator.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Support/EngineFixture.h"
#include "UtilityFramework/Extensions/AnimatorExtension.h"
#include "UtilityFramework/Extensions/RendererExtension.h"
#include "UtilityFramework/Extensions/SpriteViewExtension.h"

using namespace Engine;

namespace {

// For values that pass through trigonometry or camera matrices; values that are merely stored or
// copied are compared exactly.
constexpr float kTolerance = 1e-3f;

class RenderingExtensionsTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    // 1080 / 1920 = 0.5625 is the aspect behind the expected widths below, so changing the size
    // means reworking those numbers.
    Screen::state().width = 1080;
    Screen::state().height = 1920;
  }
  static Camera* MakeCamera(Vector3 position) {
    SceneObject* o = SceneObject::Create("Camera");
    o->transform().SetPosition(position);
    return o->AddComponent<Camera>();
  }
  // A 200 x 100 pixel sprite at 100 pixels per unit: 2 x 1 world units.
  static SpriteRenderer* MakeSpriteRenderer(Vector3 position) {
    SceneObject* o = SceneObject::Create("Background");
    o->transform().SetPosition(position);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->SetSprite(std::make_shared<Sprite>("sky", Rect(0, 0, 200, 100)));
    return sr;
  }
};

// ---------------------------------------------------------------- sprite renderers

TEST_F(RenderingExtensionsTest, FitCameraFillsTheViewOfBothProjections) {
  Camera* camera = MakeCamera({0, 0, -10});
  SpriteRenderer* sr = MakeSpriteRenderer({0, 0, 0});

  // Orthographic, half-height 5: 10 units high, 10 / 1920 * 1080 wide.
  camera->SetOrthographic(true);
  // Each axis is scaled separately: width 5.625 over the sprite's 2 units gives 2.8125, height 10
  // over its 1 unit gives 10. The sprite is stretched to fill the view and does not keep its
  // proportions.
  SpriteViewExtension::FitCamera(*sr, *camera);
  EXPECT_NEAR(sr->transform().localScale().x, 5.625f / 2.0f, kTolerance);
  EXPECT_NEAR(sr->transform().localScale().y, 10.0f, kTolerance);
  EXPECT_EQ(sr->transform().localScale().z, 1.0f);

  // Perspective, 60 degrees, 10 units away: the view is 20 tan 30 high at the sprite.
  camera->SetOrthographic(false);
  SpriteViewExtension::FitCamera(*sr, *camera);
  // About 11.547 units high, so the x scale is 11.547 * 0.5625 / 2 = 3.248. Fitting again replaces
  // the orthographic scale instead of multiplying it.
  const float view = 20.0f * std::tan(30.0f * Mathf::Deg2Rad);
  EXPECT_NEAR(sr->transform().localScale().x, view * 0.5625f / 2.0f, kTolerance);
  EXPECT_NEAR(sr->transform().localScale().y, view, kTolerance);
  // The sprite's box meets the corners of the camera's view at its depth.
  const Vector3 topRight = camera->ViewportToWorldPoint({1, 1, 10});
  EXPECT_NEAR(sr->bounds().max().x, topRight.x, kTolerance);
  EXPECT_NEAR(sr->bounds().max().y, topRight.y, kTolerance);

  sr->SetColor({0.2f, 0.4f, 0.6f, 1});
  SpriteViewExtension::SetAlpha(*sr, 0.5f);
  EXPECT_EQ(sr->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));

  // Without a sprite the scale stays.
  sr->SetSprite(nullptr);
  // Reset to one first, because the previous fit left other values and an unchanged scale could
  // not be told from a fresh fit.
  sr->transform().SetLocalScale(Vector3::one());
  SpriteViewExtension::FitCamera(*sr, *camera);
  EXPECT_EQ(sr->transform().localScale(), Vector3::one());
}

// ---------------------------------------------------------------- renderers

TEST_F(RenderingExtensionsTest, VisibilityFollowsTheFrustum) {
  // 60 degrees, looking along +z, far plane at 1000: 10 units ahead the view reaches
  // 10 tan 30 * 0.5625 = 3.25 to either side; the sprite reaches 1 from its centre.
  Camera* camera = MakeCamera({0, 0, 0});
  struct Case {
    Vector3 position;
    bool visible;
  };
  // The sprite's near edge decides: centred at x = 4 it begins at 3, inside the limit of 3.25,
  // while at 4.5 it begins at 3.5 and is out of view. A partly visible sprite therefore counts as
  // visible.
  const Case cases[] = {
      {{0, 0, 10}, true},      // straight ahead
      {{4, 0, 10}, true},      // across the right edge
      {{4.5f, 0, 10}, false},  // just outside it
      {{0, 0, -10}, false},    // behind
      {{0, 0, 1001}, false},   // beyond the far plane
  };
  for (const Case& c : cases) {
    SpriteRenderer* sr = MakeSpriteRenderer(c.position);
    EXPECT_EQ(RendererExtension::IsVisibleFromCamera(*sr, *camera), c.visible) << c.position.x << ", " << c.position.z;
  }
}

TEST_F(RenderingExtensionsTest, TextureOffsetFollowsTheGameClockOnTheSharedMaterial) {
  auto material = std::make_shared<Material>("Water");
  auto* first = SceneObject::Create("a")->AddComponent<MeshRenderer>();
  auto* second = SceneObject::Create("b")->AddComponent<MeshRenderer>();
  first->SetSharedMaterial(material);
  second->SetSharedMaterial(material);
  Step(10, 0.25f);  // 2.5 s of game time
  ASSERT_NEAR(Time::time(), 2.5f, 1e-5f);

  // Starts at 9, 9 so that both components must be written: the flag picks x when true and y when
  // false, and the other one becomes 0.
  Vector2 offset{9, 9};
  RendererExtension::SmoothDampTextureOffset(*first, true, offset, 0.3f);  // 0.75
  EXPECT_NEAR(offset.x, 0.75f, kTolerance);
  EXPECT_EQ(offset.y, 0.0f);
  // Read through the second renderer, which shows that the offset went to the shared material and
  // not to a copy made for the first. Everything using that material scrolls together.
  EXPECT_EQ(second->sharedMaterial()->GetTextureOffset(RendererExtension::kMainTexture), offset);

  RendererExtension::SmoothDampTextureOffset(*first, false, offset, 1.0f);  // 2.5 gives 0.5
  EXPECT_EQ(offset, Vector2(0, 0.5f));
  // A negative speed gives 0 here, not a negative offset: 2.5 * -0.3 would be -0.75.
  RendererExtension::SmoothDampTextureOffset(*first, false, offset, -0.3f);
  EXPECT_EQ(offset, Vector2(0, 0));
  EXPECT_EQ(material->GetTextureOffset(RendererExtension::kMainTexture), Vector2(0, 0));
}

TEST_F(RenderingExtensionsTest, ToTexture2DCopiesTheTargetAndRestoresTheActiveOne) {
  auto target = std::make_shared<RenderTexture>(3, 2);
  target->SetPixel(0, 0, {1, 0, 0, 0.5f});
  target->SetPixel(2, 1, {0, 0, 1, 0});
  auto previous = std::make_shared<RenderTexture>(8, 8);
  // An unrelated active target, so the check after the copy can tell whether it was put back.
  RenderTexture::SetActive(previous);

  std::shared_ptr<Texture> texture = RendererExtension::ToTexture2D(target);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(RenderTexture::active(), previous);
  EXPECT_EQ(texture->width, 3);
  EXPECT_EQ(texture->height, 2);
  EXPECT_EQ(texture->format(), TextureFormat::RGB24);
  EXPECT_EQ(texture->mipmapCount(), 1);
  // The pixels are uploaded once, after all of them have been copied.
  EXPECT_EQ(texture->updateCount(), 1);
  // The source alpha of 0.5 is lost because RGB24 stores none, and reading such a texture reports
  // 1. The same holds for the pixel written with alpha 0 and for the one that was not written at
  // all.
  EXPECT_EQ(texture->GetPixel(0, 0), Color(1, 0, 0, 1));  // no alpha channel
  EXPECT_EQ(texture->GetPixel(2, 1), Color(0, 0, 1, 1));
  EXPECT_EQ(texture->GetPixel(1, 0), Color(0, 0, 0, 1));

  // No active target is a state to restore as well: the copy must not leave its own source active.
  RenderTexture::SetActive(nullptr);
  RendererExtension::ToTexture2D(target);
  EXPECT_EQ(RenderTexture::active(), nullptr);
  EXPECT_EQ(RendererExtension::ToTexture2D(nullptr), nullptr);
}

// ---------------------------------------------------------------- animators

class AnimatorExtensionTest : public TestSupport::EngineTest {
 protected:
  using Type = AnimatorControllerParameterType;
  void SetUp() override {
    controller = std::make_shared<RuntimeAnimatorController>();
    controller->parameters = {{"Speed", Type::Float}, {"Jump", Type::Trigger}};
    controller->layers = {{"Base", {{"Idle", "Idle"}, {"Run", "Run"}}}};
    // The bytes are UTF-8. A hex escape takes as many hex digits as follow, and ends here because
    // the letter l is not one.
    controller->animationClips = {{"Idle", 2.0f}, {"Run", 1.0f}, {"\xC3\x89lan", 1.0f}};  // "Élan"
    animator = SceneObject::Create("hero")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
  }
  // Kept by the test so that clip addresses can be compared. Clips found by the helpers point into
  // its animationClips, so changing that vector would leave such pointers dangling.
  std::shared_ptr<RuntimeAnimatorController> controller;
  Animator* animator = nullptr;
};

TEST_F(AnimatorExtensionTest, ParametersByExactNameAndType) {
  EXPECT_TRUE(AnimatorExtension::HasParameterOfType(*animator, "Speed", Type::Float));
  EXPECT_TRUE(AnimatorExtension::HasParameterOfType(*animator, "Jump", Type::Trigger));
  // The name exists but as a trigger, so name and type must both match.
  EXPECT_FALSE(AnimatorExtension::HasParameterOfType(*animator, "Jump", Type::Bool));
  EXPECT_FALSE(AnimatorExtension::HasParameterOfType(*animator, "speed", Type::Float));
  EXPECT_FALSE(AnimatorExtension::HasParameterOfType(*animator, "", Type::Float));
}

TEST_F(AnimatorExtensionTest, ClipsByNameIgnoringCaseOrByIdentity) {
  // The last name differs from the clip in a letter outside ASCII, so folding only A to Z would
  // miss it.
  for (const char* name : {"run", "RUN", "Run", "\xC3\xA9LAN" /* "éLAN" */})
    EXPECT_TRUE(AnimatorExtension::ContainsAnimation(*animator, name)) << name;
  EXPECT_FALSE(AnimatorExtension::ContainsAnimation(*animator, "Walk"));
  EXPECT_FALSE(AnimatorExtension::ContainsAnimation(*animator, "Ru"));

  const AnimationClip* clip = nullptr;
  ASSERT_TRUE(AnimatorExtension::TryGetAnimation(*animator, "idle", clip));
  // The result is the controller's own element, not a copy, which is what lets the overload taking
  // a clip compare by address.
  EXPECT_EQ(clip, &controller->animationClips[0]);
  EXPECT_TRUE(AnimatorExtension::ContainsAnimation(*animator, *clip));
  // Same name and length but another address, so it is not one of the controller's clips.
  const AnimationClip lookalike{"Idle", 2.0f};
  EXPECT_FALSE(AnimatorExtension::ContainsAnimation(*animator, lookalike));
  // A failed search clears the pointer, which still held the Idle clip from the search above.
  EXPECT_FALSE(AnimatorExtension::TryGetAnimation(*animator, "Walk", clip));
  EXPECT_EQ(clip, nullptr);

  // An animator without a controller has no clips and must answer false instead of failing.
  auto* bare = SceneObject::Create("bare")->AddComponent<Animator>();
  EXPECT_FALSE(AnimatorExtension::ContainsAnimation(*bare, "Run"));
}

TEST_F(AnimatorExtensionTest, IsPlayingUntilTheStateReachesItsEnd) {
  animator->Play("Run", 0, 0.5f);
  EXPECT_TRUE(AnimatorExtension::IsPlaying(*animator, "Run"));
  EXPECT_FALSE(AnimatorExtension::IsPlaying(*animator, "Idle"));
  EXPECT_FALSE(AnimatorExtension::IsPlaying(*animator, "Run", 1));  // no such layer
  // Normalized time 1.0 is the end of the state and already counts as finished, although Run is
  // still the current state.
  animator->Play("Run", 0, 1.0f);
  EXPECT_FALSE(AnimatorExtension::IsPlaying(*animator, "Run"));

  animator->Play("Run", 0, 0.0f);
  Step(30, 1.0f / 60.0f);  // half of the 1 s clip
  EXPECT_TRUE(AnimatorExtension::IsPlaying(*animator, "Run"));
  // 61 steps make about 1.017 s in total. The one step beyond 60 keeps rounding from leaving the
  // state just short of its end.
  Step(31, 1.0f / 60.0f);
  EXPECT_FALSE(AnimatorExtension::IsPlaying(*animator, "Run"));
  EXPECT_EQ(log().Count(LogType::Error), 0u);
}

}  // namespace
