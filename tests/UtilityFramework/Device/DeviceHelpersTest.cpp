/*
 * Drives the device-facing helpers against the simulated platform: build flags, the Wi-Fi settings
 * intent, connectivity polling, the store page and screenshots. Each test first sets platform
 * state or scripts input, then calls the helper or steps the engine, and finally reads what the
 * fake bridge, log, opened-URL list or capture list recorded. Connectivity tests subscribe before
 * they create the checker, so that an announcement made by its first check is not missed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/Sdk/Android/Bridge.h"
#include "Support/EngineFixture.h"
#include "UtilityFramework/Device/AppReviewManager.h"
#include "UtilityFramework/Device/DeviceInfo.h"
#include "UtilityFramework/Device/InternetChecker.h"
#include "UtilityFramework/Device/ScreenshotMaker.h"

using namespace Engine;
using Sdk::Android::Bridge;

namespace {

class DeviceHelpersTest : public TestSupport::EngineTest {
 protected:
  // The checker is a process-wide singleton, so it is reset for each test; a status left by an
  // earlier test would alter which changes are announced.
  DeviceHelpersTest() { InternetChecker::ResetInstance(); }
};

TEST_F(DeviceHelpersTest, BuildFlagsAreThoseOfTheAndroidBuild) {
  EXPECT_TRUE(DeviceInfo::IsAndroid());
  EXPECT_FALSE(DeviceInfo::IsIOS() || DeviceInfo::IsWebGL() || DeviceInfo::IsDevelopment() || DeviceInfo::IsNoAds() ||
               DeviceInfo::IsTestIAP() || DeviceInfo::IsNoTracking());
}

TEST_F(DeviceHelpersTest, WifiSettingsGoThroughTheCurrentActivity) {
  Bridge& bridge = Bridge::Current();
  DeviceInfo::OpenDeviceWifiSetting();
  const auto calls = bridge.CallsTo(Sdk::Android::JavaClass::kActivity, "startActivity");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].arguments, (std::vector<Sdk::Android::JavaValue>{std::string("android.settings.WIFI_SETTINGS")}));

  // Java failures are logged and go no further.
  bridge.ThrowOn(Sdk::Android::JavaClass::kActivity, "startActivity", "android.content.ActivityNotFoundException");
  EXPECT_NO_THROW(DeviceInfo::OpenDeviceWifiSetting());
  EXPECT_EQ(log().CountContaining(LogType::Error, "ActivityNotFoundException"), 1u);
  // With no activity there is nothing to start the intent on; the helper logs a different error
  // and still does not throw.
  bridge.facts().currentActivity.reset();
  EXPECT_NO_THROW(DeviceInfo::OpenDeviceWifiSetting());
  EXPECT_EQ(log().CountContaining(LogType::Error, "no current activity"), 1u);
}

TEST_F(DeviceHelpersTest, InternetCheckerAnnouncesEachChangeOnceAndPollsOnRealTime) {
  std::vector<bool> changes;
  auto subscription = InternetChecker::OnStatusChanged().Scoped([&](bool status) { changes.push_back(status); });
  Device::SetInternetReachability(NetworkReachability::ViaLocalAreaNetwork);
  InternetChecker* checker = InternetChecker::I();
  Step();  // starts: the first check finds the network
  EXPECT_TRUE(checker->InternetStatus());
  EXPECT_EQ(changes, std::vector<bool>{true});

  // Real time drives the poll, whatever the time scale.
  Time::SetTimeScale(0.0f);
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  // The stale status survives the first 30 and is gone after 31 more, which places the next check
  // inside the second stretch.
  Step(30);
  EXPECT_TRUE(checker->InternetStatus());
  Step(31);
  EXPECT_FALSE(checker->InternetStatus());
  Step(120);
  Device::SetInternetReachability(NetworkReachability::ViaCarrierData);
  Step(61);
  EXPECT_TRUE(checker->InternetStatus());
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

TEST_F(DeviceHelpersTest, InternetCheckerStartingOfflineAnnouncesNothing) {
  int raised = 0;
  auto subscription = InternetChecker::OnStatusChanged().Scoped([&](bool) { ++raised; });
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  InternetChecker::I();
  // The status begins as false, so a first check that finds no network is not a change and raises
  // nothing.
  Step(200);
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(InternetChecker::I()->InternetStatus());
}

TEST_F(DeviceHelpersTest, ReviewOpensTheStorePageOfTheRunningApp) {
  Application::SetIdentifier("com.example.game");
  AppReviewManager::I()->RateAndReview("12345");
  EXPECT_EQ(Application::openedURLs(),
            std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.game"});
}

TEST_F(DeviceHelpersTest, KeyCCapturesTheScreenNamedByTheLocalTime) {
  using namespace std::chrono;
  // The simulated instant is 23:05:09 on 4 July with a two-hour offset, so local time is 01:05:09
  // on 5 July. Crossing midnight shows that the date in the file name is local too.
  Clock::UseSimulated(sys_days{2025y / July / 4} + 23h + 5min + 9s, hours(2));
  SceneObject::Create("Shots")->AddComponent<ScreenshotMaker>();
  // X must not capture, and C held over several waits must yield a single file.
  Input::Script().PressKey(KeyCode::X).HoldKey(KeyCode::C).Wait(3);
  Step(6);
  EXPECT_EQ(ScreenCapture::captures(),
            std::vector<std::string>{Application::persistentDataPath() + "/Screenshot/Screen2025-07-05_01-05-09.png"});
}

}  // namespace
