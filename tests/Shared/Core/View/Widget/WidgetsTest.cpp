/*
 * Checks the small view components by running them on scene objects inside a simulated engine and
 * reading what they leave behind. The tests build an object, add the component, advance frames or
 * toggle the object, then look at drawn labels, counted calls or changed settings. Services reach
 * the components through process-wide pointers that the tests set to local fakes, so these have to
 * be cleared again before the next test.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/UI.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/View/Widget/AudioForButton.h"
#include "Shared/Core/View/Widget/FpsView.h"
#include "Shared/Core/View/Widget/TrackingScreenView.h"
#include "Shared/Core/View/Widget/UIScaleModifier.h"
#include "Shared/Service/Tracking/TrackingEvent/GameScreenParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "Shared/Utilities/SharedUtilities.h"
#include "Support/EngineFixture.h"

using namespace Shared::Core::View::Widget;
using Shared::Service::Audio::IAudioService;
using Shared::Service::Audio::IMuteRequest;

namespace {

class WidgetsTest : public TestSupport::EngineTest {
 protected:
  // The container set by a test is a local of its body, so the global pointer to it must not
  // survive into the next test.
  void TearDown() override { Shared::Core::IoC::IoCExtensions::Reset(); }
};

// Creates three counters: this one, a second one to prove that calls do not share an object, and a
// third that is destroyed at once. That leaves the two labels counted below.
TEST_F(WidgetsTest, FpsViewConvergesOnTheFrameTimeAndHoldsWhilePaused) {
  FpsView& view = Shared::Utilities::SharedUtilities::ShowFps();
  EXPECT_TRUE(view.sceneObject().isPersistent());
  EXPECT_NE(&Shared::Utilities::SharedUtilities::ShowFps(), &view) << "each call makes a new one";
  Engine::Destroy(&Shared::Utilities::SharedUtilities::ShowFps().sceneObject());
  // The shown time converges instead of jumping, so many equal frames are needed before the text
  // settles: 0.02 s is 20.0 ms, and 1 / 0.02 gives 50 fps.
  Step(200, 0.02f);
  auto labels = Engine::GUI::labels();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "20.0 ms (50 fps)");
  EXPECT_EQ(labels[0].position, Engine::Rect(10, 10, 100, 20));
  EXPECT_EQ(labels[0].style.fontSize, Engine::Screen::height() * 2 / 100 + 15);
  EXPECT_EQ(labels[0].style.textColor, Engine::Color(0, 1, 0, 1));
  EXPECT_EQ(labels[0].style.alignment, Engine::TextAnchor::UpperLeft);
  // With the time scale at zero the meter must ignore even long frames, so 0.5 s steps leave the
  // held value exactly unchanged.
  Engine::Time::SetTimeScale(0.0f);
  float held = view.meter().deltaTime();
  Step(5, 0.5f);
  EXPECT_EQ(view.meter().deltaTime(), held);
}

// Counts button sounds and returns null from the play calls, so the component under test must cope
// without an audio source.
struct FakeAudio : IAudioService {
  int buttons = 0;
  Engine::AudioSource* PlaySound(const std::string&, float, float, float) override { return nullptr; }
  Engine::AudioSource* PlayMusic(const std::string&, float, float) override { return nullptr; }
  Engine::AudioSource* PlayButton() override {
    ++buttons;
    return nullptr;
  }
  void StopSounds() override {}
  void PauseMusic() override {}
  void ResumeMusic() override {}
  void RequestMute(IMuteRequest&) override {}
  void RemoveMuteRequest(IMuteRequest&) override {}
  void RequestMute(const std::string&) override {}
  void RemoveMuteRequest(const std::string&) override {}
};

TEST_F(WidgetsTest, AudioForButtonPlaysTheClickSoundOnEveryClick) {
  Shared::Core::IoC::Container container;
  auto audio = std::make_shared<FakeAudio>();
  container.BindInstance<FakeAudio, IAudioService>(audio, "Test.FakeAudio");
  Shared::Core::IoC::IoCExtensions::SetInstance(&container);
  auto* object = Engine::RectTransform::Create("Button");
  auto* button = object->sceneObject().AddComponent<Engine::Button>();
  object->sceneObject().AddComponent<AudioForButton>();
  // This click comes before the first frame, when the component has no listener yet, and is
  // therefore silent. The later two are the ones counted.
  button->Click();
  EXPECT_EQ(audio->buttons, 0) << "the listener is added when the object starts";
  Step();
  button->Click();
  button->Click();
  EXPECT_EQ(audio->buttons, 2);
}

// Records screens by the path they arrive on. A screen sent through the first overload gets a
// prefix, so the comparison in the test fails unless it was sent as a GameScreenParams event.
struct ScreenLog : Shared::Service::Tracking::ITrackingService {
  std::vector<std::string> screens;
  void Track(const Shared::Service::Tracking::TrackingScreen& screen) override {
    screens.push_back("not as an event: " + screen.Value());
  }
  void Track(Shared::Service::Tracking::ITrackingEvent& e) override {
    auto* screen = dynamic_cast<Shared::Service::Tracking::TrackingEvent::GameScreenParams*>(&e);
    screens.push_back(screen ? screen->Screen().Value() : std::string(e.EventName()));
  }
  void SetUserProperty(const std::string&, const Shared::Service::Tracking::TrackingValue&) override {}
};

TEST_F(WidgetsTest, TrackingScreenViewTracksItsScreenEachTimeItIsEnabled) {
  ScreenLog service;
  Shared::Service::Tracking::TrackingUtility::SetTrackingService(&service);
  auto* object = Engine::SceneObject::Create("Shop");
  // The object is inactive while the component is added, so screenName is filled in before the
  // first enabling. Two activations then give two entries.
  object->SetActive(false);
  object->AddComponent<TrackingScreenView>()->screenName = "shop";
  object->SetActive(true);
  object->SetActive(false);
  object->SetActive(true);
  // The service is a local, so the global pointer is cleared before the check and before the
  // service goes out of scope.
  Shared::Service::Tracking::TrackingUtility::ClearTrackingService(&service);
  EXPECT_EQ(service.screens, (std::vector<std::string>{"shop", "shop"}));
}

class UIScaleModifierTest : public TestSupport::EngineTest, public testing::WithParamInterface<bool> {};

// The tablet answer is measured once per runtime, so each screen gets its own.
TEST_P(UIScaleModifierTest, MatchesTheHeightOnTabletsOnly) {
  const bool tablet = GetParam();
  // At these densities the tablet measures 5 by 8 inches (1200 / 240, 1920 / 240) and the phone
  // about 2.6 by 4.6 inches.
  Engine::Screen::state().width = tablet ? 1200 : 1080;
  Engine::Screen::state().height = 1920;
  Engine::Screen::state().dpi = tablet ? 240.0f : 420.0f;
  auto* object = Engine::SceneObject::Create("Canvas");
  object->AddComponent<Engine::Canvas>();
  auto* scaler = object->AddComponent<Engine::CanvasScaler>();
  // A start value that is neither 0 nor 1 shows whether the modifier left the scaler alone or
  // overwrote it.
  scaler->SetMatchWidthOrHeight(0.25f);
  object->AddComponent<UIScaleModifier>();
  Step();
  EXPECT_EQ(scaler->matchWidthOrHeight(), tablet ? 1.0f : 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Screens, UIScaleModifierTest, testing::Bool());

}  // namespace
