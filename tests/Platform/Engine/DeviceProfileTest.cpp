/*
 * Applies JSON profiles and reads the results back through the static settings for application,
 * device, screen and quality. Profiles are layered: a later one changes only the fields it names
 * and leaves the rest as they were. The second test covers the opposite case, where a profile with
 * any bad field is rejected as a whole.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/DeviceProfile.h"
#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/Screen.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Engine;

namespace {

class DeviceProfileTest : public TestSupport::EngineTest {};

TEST_F(DeviceProfileTest, ProfileSetsEveryKindOfFact) {
  TestSupport::TempFolder folder;
  folder.Write("low-end.json", R"({
    "application": {"platform": "Android", "version": "2.3.4"},
    "device": {"uniqueIdentifier": "abc", "systemMemorySize": 2048, "processorCount": 4,
               "jobWorkerMaximumCount": 3, "jobWorkerCount": 3, "internetReachability": "ViaCarrierData",
               "hostName": "phone", "hostAddresses": ["10.0.0.5", "fe80::1"]},
    "screen": {"width": 720, "height": 1600, "dpi": 0, "orientation": "LandscapeLeft"},
    "quality": {"vSyncCount": 0, "qualityLevel": 0, "shadows": "Disable", "lodBias": 0.5,
                "renderPipeline": {"renderScale": 0.75}, "physics": {"defaultSolverIterations": 4}}
  })");
  ASSERT_TRUE(DeviceProfile::LoadFile(folder.path() / "low-end.json"));
  EXPECT_EQ(Application::version(), "2.3.4");
  EXPECT_EQ(Application::identifier(), "com.gulpora.game");  // left out: kept
  EXPECT_EQ(Device::deviceUniqueIdentifier(), "abc");
  EXPECT_EQ(Device::systemMemorySize(), 2048);
  // The profile does not mention graphics memory, so the value from before it stays.
  EXPECT_EQ(Device::graphicsMemorySize(), 1024);
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::ViaCarrierData);
  EXPECT_EQ(Device::hostAddresses(), (std::vector<std::string>{"10.0.0.5", "fe80::1"}));
  // A request for 10 workers is limited to the maximum of 3 that the profile has set.
  Device::SetJobWorkerCount(10);
  EXPECT_EQ(Device::jobWorkerCount(), 3);
  EXPECT_EQ(Screen::width(), 720);
  EXPECT_EQ(Screen::dpi(), 0.0f);
  // With no safe area in the profile, it covers the whole of the new screen size.
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 720, 1600));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(QualitySettings::vSyncCount(), 0);
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
  EXPECT_EQ(QualitySettings::lodBias(), 0.5f);
  ASSERT_NE(QualitySettings::renderPipeline(), nullptr);
  EXPECT_EQ(QualitySettings::renderPipeline()->renderScale, 0.75f);
  // Nested objects are merged too: only renderScale was given, so the shadow distance keeps its
  // former value, as does the sleep threshold below.
  EXPECT_EQ(QualitySettings::renderPipeline()->shadowDistance, 50.0f);
  EXPECT_EQ(QualitySettings::physics().defaultSolverIterations, 4);
  EXPECT_EQ(QualitySettings::physics().sleepThreshold, 0.005f);

  // An explicit null removes the pipeline, whereas leaving the key out would keep it. The safe
  // area names only y and height, so x stays 0 and the width stays 720.
  ASSERT_TRUE(DeviceProfile::Apply(R"({"quality": {"renderPipeline": null}, "screen": {"safeArea": {"y": 80, "height": 1400}}})"));
  EXPECT_EQ(QualitySettings::renderPipeline(), nullptr);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 80, 720, 1400));
}

TEST_F(DeviceProfileTest, BadProfileChangesNothing) {
  // The first text pairs a valid processor count with a bad width. The count must still be 8
  // afterwards, which shows that nothing is applied before the whole profile has passed.
  for (const char* bad : {R"({"device": {"processorCount": 2}, "screen": {"width": "wide"}})",
                          R"({"application": {"platform": "Dreamcast"}})", R"({"device": {"uniqueIdentifier": ""}})",
                          "not json", "[]"})
    EXPECT_FALSE(DeviceProfile::Apply(bad)) << bad;
  EXPECT_EQ(Device::processorCount(), 8);
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_FALSE(Device::deviceUniqueIdentifier().empty());
  // The message gives the path of the offending field, and each of the five texts logs one error.
  EXPECT_EQ(log().CountContaining(LogType::Error, "screen.width"), 1u);
  EXPECT_EQ(log().CountContaining(LogType::Error, "DeviceProfile"), 5u);
  EXPECT_FALSE(DeviceProfile::LoadFile("/nonexistent/profile.json"));
}

}  // namespace
