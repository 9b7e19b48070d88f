/*
 * Drives toggles, sliders, images and text through the public setters and through scripted
 * touches, then checks what they show and whom they notify. Listeners append to a local vector, so
 * one comparison covers the values, their order and the absence of extra calls. Scripted input is
 * played one action per Step, which is why a tap is followed by Step(2). Visual state is read from
 * tints, anchors and rectangles, since nothing is rendered here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UIFixture.h"

using namespace Engine;

namespace {

class ControlsTest : public TestSupport::UITest {
 protected:
  // Builds a 100 x 100 toggle whose background image takes the taps. The checkmark on top ignores
  // rays, so it never stands between the finger and the toggle. A null group leaves the toggle
  // independent.
  Toggle* MakeToggle(Component& parent, std::string name, Vector2 offset, ToggleGroup* group = nullptr) {
    RectTransform* rt = MakeRect(parent, std::move(name), offset, {100, 100});
    rt->sceneObject().AddComponent<Image>();
    auto* toggle = rt->sceneObject().AddComponent<Toggle>();
    auto* check = MakeRect(*rt, "check", {0, 0}, {50, 50})->sceneObject().AddComponent<Image>();
    check->SetRaycastTarget(false);
    toggle->SetGraphic(check);
    toggle->SetGroup(group);
    return toggle;
  }
};

TEST_F(ControlsTest, TogglesFlipOnTapAndShowTheirCheckmark) {
  Canvas* canvas = MakeCanvas();
  Toggle* toggle = MakeToggle(*canvas, "sound", {0, 0});
  std::vector<bool> heard;
  toggle->onValueChanged().Subscribe([&](bool on) { heard.push_back(on); });
  // An off toggle hides its checkmark by a tint alpha of 0; the graphic object itself stays in
  // place.
  EXPECT_EQ(toggle->graphic()->tintColor().a, 0.0f);

  Script().Tap({540, 960});
  Step(2);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(toggle->graphic()->tintColor().a, 1.0f);
  // Neither the silent change nor the tap on a non-interactable toggle may reach the listener, so
  // the list below still holds just the first tap.
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetInteractable(false);
  Script().Tap({540, 960});
  Step(2);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(heard, (std::vector<bool>{true}));
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  Canvas* canvas = MakeCanvas();
  auto* group = canvas->sceneObject().AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle(*canvas, "a", {-200, 0}, group);
  Toggle* b = MakeToggle(*canvas, "b", {200, 0}, group);
  Step();  // the group turns its first toggle on as it starts
  EXPECT_TRUE(a->isOn());
  EXPECT_FALSE(b->isOn());

  std::vector<bool> heardA;
  a->onValueChanged().Subscribe([&](bool on) { heardA.push_back(on); });
  // 540 + 200 = 740 is the centre of b.
  Script().Tap({740, 960});
  Step(2);
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  // The toggle that the group turns off notifies its own listeners as well.
  EXPECT_EQ(heardA, (std::vector<bool>{false}));
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));

  // Tapping the one on leaves it on, unless the group allows all off.
  Script().Tap({740, 960});
  Step(2);
  EXPECT_TRUE(b->isOn());
  // With switching off allowed, the same tap that was ignored above now clears the last active
  // toggle.
  group->SetAllowSwitchOff(true);
  Script().Tap({740, 960});
  Step(2);
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, SliderValuesAreClampedRoundedAndShownByFillAndHandle) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect(*canvas, "slider", {0, 0}, {400, 40});
  rt->sceneObject().AddComponent<Image>();
  auto* slider = rt->sceneObject().AddComponent<Slider>();
  RectTransform* fill = MakeRect(*rt, "fill", {0, 0}, {0, 0});
  fill->sceneObject().AddComponent<Image>();
  RectTransform* handle = MakeRect(*rt, "handle", {0, 0}, {20, 40});
  handle->sceneObject().AddComponent<Image>();
  // Fill and handle start with anchors of their own; from here on the slider moves those anchors
  // to show its value.
  slider->SetFillRect(fill);
  slider->SetHandleRect(handle);
  std::vector<float> heard;
  slider->onValueChanged().Subscribe([&](float v) { heard.push_back(v); });

  slider->SetMaxValue(10);
  // 2.5 on a range of 0 to 10 is 0.25 of the way. The fill ends at that anchor and the handle sits
  // on it.
  slider->SetValue(2.5f);
  EXPECT_EQ(slider->normalizedValue(), 0.25f);
  EXPECT_EQ(fill->anchorMax().x, 0.25f);
  EXPECT_EQ(handle->anchorMin().x, 0.25f);
  // Clamped to the maximum, and listeners hear the clamped 10, not 42.
  slider->SetValue(42);
  EXPECT_EQ(slider->value(), 10);
  slider->SetWholeNumbers(true);
  slider->SetValue(3.4f);
  EXPECT_EQ(slider->value(), 3);
  slider->SetValue(3.2f);  // rounds to the same: no notification
  // The list also shows that raising the maximum and switching to whole numbers sent nothing, as
  // neither changed the value.
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 10, 3}));

  // Pressing and dragging along the track (the handle's parent) sets the value.
  slider->SetWholeNumbers(false);
  slider->SetDirection(Slider::Direction::RightToLeft);
  // The track is 400 wide, from x 340 to 740. The press at 440 is a quarter from the left, so from
  // right to left it is 0.75, or 7.5. The move to 640 then gives 0.25, or 2.5.
  Script().Press({440, 960}).MoveTo({640, 960});
  Step();
  EXPECT_NEAR(slider->value(), 7.5f, 1e-4f);
  // From right to left the fill is pinned to the right edge and its left anchor moves: 1 - 0.75 =
  // 0.25.
  EXPECT_NEAR(fill->anchorMin().x, 0.25f, 1e-4f);
  EXPECT_EQ(fill->anchorMax().x, 1.0f);
  Step();
  EXPECT_NEAR(slider->value(), 2.5f, 1e-4f);
}

TEST_F(ControlsTest, ImagesTakeTheirSpritesNativeSizeAndClampTheFill) {
  Canvas* canvas = MakeCanvas();
  canvas->SetReferencePixelsPerUnit(100);
  RectTransform* rt = MakeRect(*canvas, "icon", {0, 0}, {10, 10});
  // Stretched on purpose: a native size holds only if SetNativeSize first brings the anchors
  // together, as checked below.
  rt->SetAnchorMax({1, 1});
  auto* image = rt->sceneObject().AddComponent<Image>();
  // 64 x 32 pixels at 200 pixels per unit, on a canvas with 100 reference pixels per unit, give 64
  // * 100 / 200 = 32 by 16.
  image->SetSprite(std::make_shared<Sprite>("coin", Rect{0, 0, 64, 32}, Vector2{0.5f, 0.5f}, 200.0f));
  image->SetNativeSize();
  EXPECT_EQ(rt->anchorMax(), rt->anchorMin());
  EXPECT_EQ(rt->rect().size(), Vector2(32, 16));
  image->SetFillAmount(1.5f);
  EXPECT_EQ(image->fillAmount(), 1.0f);
  image->SetFillAmount(-1);
  EXPECT_EQ(image->fillAmount(), 0.0f);

  auto* raw = MakeRect(*canvas, "photo", {0, 0}, {1, 1})->sceneObject().AddComponent<RawImage>();
  raw->SetTexture(std::make_shared<Texture>(Texture{"photo", 256, 128}));
  // A raw image counts just the part of the texture it shows: half of 256 is 128 wide, and the
  // full height is 128.
  raw->SetUvRect({0, 0, 0.5f, 1});
  raw->SetNativeSize();
  EXPECT_EQ(raw->rectTransform().rect().size(), Vector2(128, 128));
}

TEST_F(ControlsTest, EffectiveColoursCombineTintAndGroupAlpha) {
  Canvas* canvas = MakeCanvas();
  auto* outer = canvas->sceneObject().AddComponent<CanvasGroup>();
  RectTransform* panel = MakeRect(*canvas, "panel", {0, 0}, {10, 10});
  auto* inner = panel->sceneObject().AddComponent<CanvasGroup>();
  auto* text = MakeRect(*panel, "label", {0, 0}, {10, 10})->sceneObject().AddComponent<Text>();
  text->SetText("Play");
  text->SetColor({1, 0, 0, 0.8f});
  outer->SetAlpha(0.5f);
  inner->SetAlpha(2.0f);  // clamped to 1
  text->CrossFadeColor({0.5f, 0.5f, 0.5f, 1});
  // Colour and tint multiply per channel: red is 1 * 0.5. Alpha is also multiplied by both groups:
  // 0.8 * 1 * 0.5 * 1 = 0.4.
  EXPECT_EQ(text->EffectiveColor(), Color(0.5f, 0, 0, 0.4f));
  inner->SetEnabled(false);
  inner->SetAlpha(0);
  // A disabled group is skipped, so its alpha of 0 does not hide the text and the outer 0.5
  // remains.
  EXPECT_EQ(CanvasGroup::EffectiveAlpha(text->sceneObject()), 0.5f);
}

}  // namespace
