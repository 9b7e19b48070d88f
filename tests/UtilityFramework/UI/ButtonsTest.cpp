/*
 * Exercises the button components and the swipe zone, mostly by scripting a pointer over one
 * element at the screen's centre, stepping frames and counting the callbacks. Where the exact
 * order of pointer events matters, the handlers are called directly instead. Make builds the
 * element under test on the fixture's canvas, and Sounds reads back what the audio recorder heard.
 * A script only takes effect as Step runs frames, so each expectation depends on how many frames
 * were stepped before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/UIFixture.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/Audio/AudioManager.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"
#include "UtilityFramework/UI/Buttons/ButtonEvent.h"
#include "UtilityFramework/UI/Buttons/HoldClickableButton.h"
#include "UtilityFramework/UI/Buttons/HoldToScaleButton.h"
#include "UtilityFramework/UI/Buttons/HoldToTriggerButton.h"
#include "UtilityFramework/UI/Buttons/SettingButton.h"
#include "UtilityFramework/UI/Buttons/ToggleButton.h"
#include "UtilityFramework/UI/SwipeZone.h"

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using Direction = SwipeZone::ESwipeDirection;

namespace {

// Screen position of the middle of an element built by Make; the scripted presses and taps here
// all start from it.
constexpr Vector2 kCentre{540, 960};

// Gives each test its own canvas, sound list and save data. The save data and the audio manager
// are shared singletons, so they are renewed in SetUp: one test turns the effects off, which would
// otherwise silence the tests after it.
class ButtonsTest : public TestSupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    resources.Write("Audio/Clips.json", R"({"Audio/Sfx/Button": 0.2})");
    CommonSaveData::NewInstance();
    AudioManager::ResetInstance();
    canvas = MakeCanvas();
  }

  // A 400 x 400 element at the screen's centre, with an image to take the pointer.
  template <class T>
  T* Make(const char* name) {
    Engine::RectTransform* rt = MakeRect(*canvas, name, {0, 0}, {400, 400});
    rt->sceneObject().AddComponent<Engine::Image>();
    return rt->sceneObject().AddComponent<T>();
  }

  // A play without a clip still takes a place in the list, so its size is the number of plays.
  static std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (const auto& play : Engine::AudioRecorder::plays()) out.push_back(play.clip ? play.clip->name() : "(none)");
    return out;
  }

  TestSupport::TempResources resources;
  Engine::Canvas* canvas = nullptr;
};

TEST_F(ButtonsTest, AClickPlaysTheButtonSoundUnlessEffectsAreOff) {
  auto* button = Make<BaseButton>("play");
  int clicks = 0;
  button->onClick().Subscribe([&] { ++clicks; });
  Script().Tap(kCentre);
  // The press and the release of a tap arrive in separate frames, hence two steps.
  Step(2);
  EXPECT_EQ(clicks, 1);
  ASSERT_EQ(Sounds(), std::vector<std::string>{"Button"});
  const Engine::AudioPlay& play = Engine::AudioRecorder::plays()[0];
  EXPECT_FLOAT_EQ(play.volume, 1.0f);
  EXPECT_FLOAT_EQ(play.pitch, 1.0f);
  EXPECT_FALSE(play.loop);
  EXPECT_EQ(button->transform().localScale(), Vector3::one());  // no bounce unless asked

  // With effects off the click itself must still go through: the click count rises to 2 while the
  // number of plays stays at 1.
  CommonSaveData::I()->SetSoundSfx(false);
  button->Click();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(ButtonsTest, TheBounceRestartsFromTheCurrentScaleAndEndsAtOne) {
  auto* button = Make<BaseButton>("bounce");
  button->clickScaleEffect = true;
  button->Click();
  Step(3);
  const float midway = button->transform().localScale().x;
  EXPECT_GT(midway, 1.0f);
  EXPECT_LT(midway, 1.1f);
  button->Click();
  Step(3);  // the first bounce would have ended and snapped to 1 by now
  // A bounce restarted from scale 1 would be back at exactly midway after the same three frames.
  // Being above it shows that the second bounce set out from the scale it found.
  EXPECT_GT(button->transform().localScale().x, midway);
  Step(4);
  EXPECT_EQ(button->transform().localScale(), Vector3::one());
}

TEST_F(ButtonsTest, ASpriteSwapButtonIsGreyWhileDisabled) {
  auto* button = Make<BaseButton>("swap");
  button->initColor = Color(1.0f, 0.8f, 0.2f, 1.0f);
  button->SetTransition(Engine::Selectable::Transition::SpriteSwap);
  Engine::Graphic* graphic = button->targetGraphic();
  // The graphic takes initColor as soon as the transition becomes SpriteSwap, so initColor has to
  // be assigned first. After that, switching interactable moves the graphic's own colour between
  // initColor and disabledTint.
  EXPECT_EQ(graphic->color(), button->initColor);
  button->SetInteractable(false);
  EXPECT_EQ(graphic->color(), BaseButton::disabledTint);
  EXPECT_EQ(BaseButton::disabledTint, Color(0.5f, 0.5f, 0.5f, 1.0f));
  button->SetInteractable(true);
  EXPECT_EQ(graphic->color(), button->initColor);

  // A colour tint leaves the graphic's own colour alone.
  auto* tinted = Make<BaseButton>("tint");
  tinted->initColor = Color::red();
  tinted->SetInteractable(false);
  EXPECT_EQ(tinted->targetGraphic()->color(), Color::white());
}

TEST_F(ButtonsTest, SettingAndToggleButtonsShowTheObjectOfTheirState) {
  auto* setting = Make<SettingButton>("sound");
  Engine::SceneObject* on = Engine::SceneObject::Create("on");
  setting->onIcon = on;
  setting->SetOn(false);  // no off icon: skipped
  EXPECT_FALSE(on->activeSelf());

  auto* toggle = Make<ToggleButton>("doNotSell");
  toggle->onObj = Engine::SceneObject::Create("onObj");
  toggle->offObj = Engine::SceneObject::Create("offObj");
  // Going back to true at the end checks that both objects recover from the off state, not just
  // that they can leave their initial one.
  for (bool state : {true, false, true}) {
    toggle->SetOn(state);
    EXPECT_EQ(toggle->onObj->activeSelf(), state);
    EXPECT_EQ(toggle->offObj->activeSelf(), !state);
  }
}

// Quarter-second frames keep the sums exact.
TEST_F(ButtonsTest, AShortPressClicksAndALongOneHoldClicksOnce) {
  auto* hold = Make<HoldClickableButton>("hold");
  hold->SetHoldDuration(1.0f);
  std::vector<int> clicked, held;
  hold->OnClicked().Subscribe([&] { clicked.push_back(Engine::Time::frameCount()); });
  hold->OnHoldClicked().Subscribe([&] { held.push_back(Engine::Time::frameCount()); });

  Script().Press(kCentre).Wait(1).Release();  // held through 0.5 s
  Step(4, 0.25f);
  EXPECT_EQ(clicked.size(), 1u);
  EXPECT_TRUE(held.empty());

  // The script's press is handled in the next frame, hence the + 1.
  const int pressedAt = Engine::Time::frameCount() + 1;
  Script().Press(kCentre).Wait(4).Release();  // held through 1.25 s
  Step(7, 0.25f);
  // The press frame counts as held time. Frames pressedAt to pressedAt + 3 add up to exactly 1.0
  // s, which is not yet enough, and the fifth frame passes it. The later release must not add an
  // ordinary click, so clicked stays at 1.
  EXPECT_EQ(held, std::vector<int>{pressedAt + 4});  // at 1.25 s, the first frame past 1 s
  EXPECT_EQ(clicked.size(), 1u);
  EXPECT_FALSE(hold->isHoldingButton());
}

TEST_F(ButtonsTest, AHeldTriggerButtonClicksEveryHoldDuration) {
  auto* button = Make<Engine::Button>("repeat");
  // The trigger sits beside a plain Button on the same object, and its repeats arrive through that
  // button's onClick.
  auto* trigger = button->sceneObject().AddComponent<HoldToTriggerButton>();
  EXPECT_FLOAT_EQ(trigger->holdDuration(), 0.15f);
  int clicks = 0;
  button->onClick().Subscribe([&] { ++clicks; });
  Script().Press(kCentre).Wait(29).Release();  // held for 30 frames at 60 per second
  Step(30);
  // Thirty frames make 0.5 s, which holds three full periods of 0.15 s. The release comes in frame
  // 31 and adds the fourth click.
  EXPECT_EQ(clicks, 3);
  Step();
  EXPECT_EQ(clicks, 4);  // the button's own click on release
  EXPECT_FALSE(trigger->onHold());

  button->SetInteractable(false);
  Script().Press(kCentre).Wait(29).Release();
  Step(31);
  EXPECT_EQ(clicks, 4);
}

TEST_F(ButtonsTest, AHeldButtonIsEnlargedWhileThePointerIsOverIt) {
  auto* button = Make<Engine::Button>("scale");
  // A starting scale of 2 separates two things that a scale of 1 would hide: the held scale is a
  // fixed 1.2 and not 1.2 times the original, and letting go restores the original scale rather
  // than 1.
  button->transform().SetLocalScale({2, 2, 2});
  auto* scaler = button->sceneObject().AddComponent<HoldToScaleButton>();
  const Vector3 big{1.2f, 1.2f, 1.2f};
  Engine::PointerEventData data;
  scaler->OnPointerDown(data);
  EXPECT_EQ(button->transform().localScale(), big);
  scaler->OnPointerExit(data);
  EXPECT_EQ(button->transform().localScale(), Vector3(2, 2, 2));
  // Leaving the button restores the scale but does not end the hold, so coming back enlarges it
  // again. Only after the pointer is up does entering have no effect.
  scaler->OnPointerEnter(data);
  EXPECT_EQ(button->transform().localScale(), big);
  scaler->OnPointerUp(data);
  EXPECT_EQ(button->transform().localScale(), Vector3(2, 2, 2));
  scaler->OnPointerEnter(data);  // not held
  EXPECT_EQ(button->transform().localScale(), Vector3(2, 2, 2));

  scaler->OnPointerDown(data);
  // Deactivating the object in mid-hold sends no pointer-up, so the component has to drop the hold
  // and restore the scale by itself.
  button->sceneObject().SetActive(false);
  EXPECT_FALSE(scaler->onHold());
  EXPECT_EQ(button->transform().localScale(), Vector3(2, 2, 2));

  button->sceneObject().SetActive(true);
  button->SetInteractable(false);
  scaler->OnPointerDown(data);
  EXPECT_EQ(button->transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(ButtonsTest, ButtonEventForwardsPressAndRelease) {
  auto* events = Make<ButtonEvent>("events");
  std::vector<std::string> heard;
  events->OnPointerDownEvent().Subscribe([&] { heard.push_back("down"); });
  events->OnPointerUpEvent().Subscribe([&] { heard.push_back("up"); });
  Script().Tap(kCentre);
  Step(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

// One pointer release: how far the pointer moves between press and release, in screen pixels with
// y upwards, and the presses and swipes that must come of it.
struct SwipeCase {
  const char* name;
  Vector2 move;
  int presses;
  std::vector<Direction> swipes;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failures instead of the raw bytes of the struct.
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

// ButtonsTest already brings in the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class SwipeZoneTest : public ButtonsTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeZoneTest, AReleaseIsASwipeAPressOrNeither) {
  const SwipeCase& c = GetParam();
  auto* zone = Make<SwipeZone>("zone");
  int presses = 0;
  std::vector<Direction> swipes;
  zone->OnZonePressed().Subscribe([&] { ++presses; });
  zone->OnZoneSwiped().Subscribe([&](Direction d) { swipes.push_back(d); });
  Script().Press(kCentre).MoveTo(kCentre + c.move).Release();
  Step(3);
  EXPECT_EQ(presses, c.presses);
  EXPECT_EQ(swipes, c.swipes);
  // Another release in the frame of the last one is ignored.
  Engine::PointerEventData data;
  zone->OnPointerUp(data);
  EXPECT_EQ(presses, c.presses);
  EXPECT_EQ(swipes, c.swipes);
}

// The distance decides first: 5 pixels is a press, 100 a swipe, and 30 falls in the gap between
// them. The slanted cases check the angle: (-100, 20) points to about 168.7 degrees, inside the
// left quarter, and (100, -20) to about 348.7, inside the part of the right quarter below 360.
INSTANTIATE_TEST_SUITE_P(Releases, SwipeZoneTest,
                         ::testing::Values(SwipeCase{"ThirtyPixelsIsNeither", {30, 0}, 0, {}},
                                           SwipeCase{"FivePixelsIsAPress", {0, 5}, 1, {}},
                                           SwipeCase{"StraightUp", {0, 100}, 0, {Direction::Up}},
                                           SwipeCase{"StraightDown", {0, -100}, 0, {Direction::Down}},
                                           SwipeCase{"Left", {-100, 20}, 0, {Direction::Left}},
                                           SwipeCase{"Right", {100, -20}, 0, {Direction::Right}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SwipeDirectionTest, AnglesMapToTheFourQuarters) {
  const std::vector<std::pair<float, Direction>> table{
      {0.0f, Direction::Right},   {44.9f, Direction::Right}, {45.0f, Direction::Up},    {134.9f, Direction::Up},
      {135.0f, Direction::Left},  {224.9f, Direction::Left}, {225.0f, Direction::Down}, {314.9f, Direction::Down},
      {315.0f, Direction::Right}, {359.9f, Direction::Right}};
  for (const auto& [angle, direction] : table) EXPECT_EQ(SwipeZone::AngleToSwipeDirection(angle), direction) << angle;
}

}  // namespace
