/*
 * Checks how hardware figures, screen size, network state and stored preferences turn into device
 * classes and quality settings. Tests write straight into the simulated device and screen state,
 * call DeviceManager or DeviceInfo, and compare the answers or the engine settings left behind.
 * ApplyGuards is the central path: it classifies the device, then either sets only the frame rate
 * or lowers rendering, physics and worker settings together. The two classes overlap, so several
 * tests ask both the same question. Both also hold cached values, which have to be cleared between
 * tests.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/DeviceProfile.h"
#include "Platform/Engine/Prefs.h"
#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/Rendering/Light.h"
#include "Platform/Engine/Rendering/Volume.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Screen.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/Device/DeviceInfo.h"
#include "UtilityFramework/Device/DeviceManager.h"

using namespace Engine;

namespace {

class DeviceManagerTest : public TestSupport::EngineTest {
 protected:
  // Both classes keep static caches that outlive a fixture, so each is cleared before a test sets
  // up its own device.
  DeviceManagerTest() {
    DeviceManager::ResetCache();
    DeviceInfo::ResetCache();
  }
  // Writes the four figures that the low-end check is tested on; other device fields keep their
  // current values.
  static void SetDevice(int memory, int graphicsMemory, int processors, int frequency) {
    DeviceState& d = Device::state();
    d.systemMemorySize = memory;
    d.graphicsMemorySize = graphicsMemory;
    d.processorCount = processors;
    d.processorFrequency = frequency;
  }
  static void SetScreen(int width, int height, float dpi) {
    Screen::state().width = width;
    Screen::state().height = height;
    Screen::state().dpi = dpi;
  }

  TestSupport::TempDataDir _data;
};

TEST_F(DeviceManagerTest, LowEndTable) {
  struct Case {
    int memory, graphicsMemory, processors, frequency;
    bool lowEnd;
  };
  // The first row passes every limit and the others move one figure at a time. A device is low end
  // at 3072 MB of memory or less, 512 MB of graphics memory or less, 4 cores or fewer, or 1500 MHz
  // or less; one such figure is enough. Rows such as 3073 and 513 pin the limits as inclusive.
  const Case cases[] = {
      {4096, 1024, 8, 2000, false}, {4096, 1024, 4, 2000, true}, {3072, 1024, 8, 2000, true},
      {3073, 1024, 8, 2000, false}, {4096, 512, 8, 2000, true},  {4096, 513, 8, 2000, false},
      {4096, 1024, 5, 2000, false}, {4096, 1024, 8, 1500, true}, {4096, 1024, 8, 1501, false},
  };
  for (const Case& c : cases) {
    SetDevice(c.memory, c.graphicsMemory, c.processors, c.frequency);
    EXPECT_EQ(DeviceManager::IsLowEndDevice(), c.lowEnd)
        << c.memory << " MB, " << c.graphicsMemory << " MB, " << c.processors << " cores @ " << c.frequency;
  }
}

TEST_F(DeviceManagerTest, MediumDeviceIsBelowSixGigabytes) {
  // The limit is 6 * 1024 = 6144 MB and is exclusive: 6143 is medium, 6144 is not.
  SetDevice(6143, 1024, 8, 2000);
  EXPECT_TRUE(DeviceManager::IsMediumDevice());
  SetDevice(6144, 1024, 8, 2000);
  EXPECT_FALSE(DeviceManager::IsMediumDevice());
}

TEST_F(DeviceManagerTest, CapableDeviceGetsSixtyFramesAndKeepsEverythingElse) {
  SetDevice(4096, 1024, 8, 2000);
  // Copied before the guards run, so the later comparisons are with the real starting values and
  // not with assumed defaults.
  const QualityState quality = QualitySettings::state();
  const float fixedDelta = Time::fixedDeltaTime();
  auto* light = SceneObject::Create("Sun")->AddComponent<Light>();
  light->SetShadows(LightShadows::Soft);

  DeviceManager::ApplyGuards();

  EXPECT_EQ(Application::targetFrameRate(), 60);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), quality.qualityLevel);
  EXPECT_EQ(QualitySettings::vSyncCount(), quality.vSyncCount);
  EXPECT_EQ(Time::fixedDeltaTime(), fixedDelta);
  EXPECT_EQ(Device::jobWorkerCount(), 7);
  EXPECT_EQ(light->shadows(), LightShadows::Soft);
  EXPECT_TRUE(log().Contains("[DeviceManager] RAM: 4096MB"));
}

TEST_F(DeviceManagerTest, LowEndProfileLowersEveryGuardedSetting) {
  // Only the 2048 MB of memory falls within a low-end limit; the graphics memory, cores and
  // frequency would all pass. The profile also supplies a render pipeline and five workers, so
  // that those guards have something to lower.
  ASSERT_TRUE(DeviceProfile::Apply(R"({
    "device": {"systemMemorySize": 2048, "graphicsMemorySize": 1024, "processorCount": 8, "processorFrequency": 2000,
               "processorType": "ARMv7", "jobWorkerMaximumCount": 5, "jobWorkerCount": 5},
    "quality": {"renderPipeline": {"renderScale": 1.0, "shadowDistance": 40.0}}})"));
  auto* sun = SceneObject::Create("Sun")->AddComponent<Light>();
  sun->SetShadows(LightShadows::Soft);
  SceneObject* lampObject = SceneObject::Create("Lamp");
  auto* lamp = lampObject->AddComponent<Light>();
  lamp->SetShadows(LightShadows::Hard);
  // An inactive object must be reached as well, otherwise its light would bring shadows back when
  // it is switched on later.
  lampObject->SetActive(false);
  auto* bloom = SceneObject::Create("Bloom")->AddComponent<Volume>();
  // These counters accumulate, so the test checks for exactly one more unload and one more
  // collection than before.
  const int unloads = Resources::unloadUnusedAssetsCount();
  const int collects = GC::collectCount();

  DeviceManager::ApplyGuards();

  EXPECT_EQ(Application::targetFrameRate(), 30);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.033f);
  EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 0.04f);
  const PhysicsSettings& physics = QualitySettings::physics();
  EXPECT_FALSE(physics.autoSyncTransforms);
  EXPECT_EQ(physics.defaultSolverIterations, 4);
  EXPECT_FLOAT_EQ(physics.sleepThreshold, 0.1f);
  EXPECT_FLOAT_EQ(physics.defaultContactOffset, 0.05f);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(QualitySettings::vSyncCount(), 0);
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
  EXPECT_EQ(QualitySettings::globalTextureMipmapLimit(), 2);
  EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 0.4f);
  EXPECT_EQ(QualitySettings::maximumLODLevel(), 1);
  EXPECT_EQ(Resources::unloadUnusedAssetsCount(), unloads + 1);
  EXPECT_EQ(GC::collectCount(), collects + 1);
  EXPECT_EQ(Device::jobWorkerCount(), 2);
  EXPECT_EQ(sun->shadows(), LightShadows::None);
  EXPECT_EQ(lamp->shadows(), LightShadows::None);
  ASSERT_NE(QualitySettings::renderPipeline(), nullptr);
  EXPECT_FLOAT_EQ(QualitySettings::renderPipeline()->renderScale, 0.6f);
  EXPECT_FLOAT_EQ(QualitySettings::renderPipeline()->shadowDistance, 0.0f);
  EXPECT_FALSE(bloom->enabled());
  // The log reports 5 workers although the count ends at 2, so this line does not show the lowered
  // value.
  EXPECT_TRUE(log().Contains("[DeviceManager] Job workers: 5"));
  EXPECT_TRUE(log().Contains("[DeviceManager] RAM: 2048MB"));
  EXPECT_TRUE(log().Contains("[DeviceManager] GPU RAM: 1024MB"));
  EXPECT_TRUE(log().Contains("[DeviceManager] CPU: ARMv7 (8 cores @ 2000 MHz)"));
}

TEST_F(DeviceManagerTest, BuiltInPipelineStaysBuiltInAndFewWorkersStayFew) {
  SetDevice(2048, 1024, 8, 2000);
  // Two workers is an upper limit and not a target: a device with one keeps one, while the five of
  // the previous test drop to two.
  Device::state().jobWorkerMaximumCount = 1;
  Device::state().jobWorkerCount = 1;
  DeviceManager::ApplyGuards();
  EXPECT_EQ(QualitySettings::renderPipeline(), nullptr);
  EXPECT_EQ(Device::jobWorkerCount(), 1);
}

TEST_F(DeviceManagerTest, ScreenShapes) {
  struct Case {
    int width, height;
    float dpi;
    bool tall, tablet;
  };
  // Tall means the longer side is at least twice the shorter: 2160 / 1080 is 2, 2159 / 1080 falls
  // just short. The tablet check uses the diagonal in inches: 1536 x 2048 has a diagonal of 2560
  // pixels, so 264 dpi gives 9.7 inches and 500 dpi gives 5.12. A dpi of zero or below gives no
  // usable size and counts as no tablet.
  const Case cases[] = {
      {1080, 2160, 420.0f, true, false},                                      // exactly 2:1
      {1080, 2159, 420.0f, false, false}, {2160, 1080, 420.0f, true, false},  // landscape counts the same
      {1536, 2048, 264.0f, false, true},                                      // 9.7 inches, quotient 1
      {1536, 2048, 500.0f, false, false},                                     // 5.1 inches
      {1536, 2048, 0.0f, false, false},                                       // unknown dpi
      {1536, 2048, -1.0f, false, false},  {1200, 2400, 150.0f, true, false},  // large, but quotient 2
      {0, 0, 264.0f, false, false},                                           // no screen
  };
  for (const Case& c : cases) {
    SetScreen(c.width, c.height, c.dpi);
    EXPECT_EQ(DeviceManager::IsTallPhone(), c.tall) << c.width << "x" << c.height;
    EXPECT_EQ(DeviceInfo::IsTallPhone(), c.tall) << c.width << "x" << c.height;
    EXPECT_EQ(DeviceManager::IsTablet(), c.tablet) << c.width << "x" << c.height << " @ " << c.dpi;
  }
}

TEST_F(DeviceManagerTest, Ratios) {
  SetScreen(1080, 1920, 420.0f);
  EXPECT_NEAR(DeviceManager::GetScreenRatio(), 1.7777778f, 1e-6f);
  EXPECT_FLOAT_EQ(DeviceManager::GetFullHDRatio(), 1.7777778f);
  // The scale is 0 at 16:9 (1920 / 1080 = 1.778) and 1 at 19.5:9 (2340 / 1080 = 2.167). Ratios
  // outside that span are clamped: 2640 / 1080 = 2.444 still gives 1, and 2048 / 1536 = 1.333
  // gives 0.
  EXPECT_NEAR(DeviceManager::GetPhoneScaleRatio(), 0.0f, 1e-6f);
  EXPECT_FALSE(DeviceInfo::IsIpad());
  SetScreen(1080, 2340, 420.0f);  // 19.5:9
  EXPECT_NEAR(DeviceManager::GetPhoneScaleRatio(), 1.0f, 1e-5f);
  SetScreen(1080, 2640, 420.0f);
  EXPECT_FLOAT_EQ(DeviceManager::GetPhoneScaleRatio(), 1.0f);
  SetScreen(1920, 1080, 420.0f);
  // This ratio is not normalised for orientation: swapping the sides turns 1.778 into 1080 / 1920
  // = 0.5625.
  EXPECT_FLOAT_EQ(DeviceManager::GetFullHDRatio(), 0.5625f);
  SetScreen(1536, 2048, 264.0f);
  EXPECT_FLOAT_EQ(DeviceManager::GetPhoneScaleRatio(), 0.0f);
  EXPECT_TRUE(DeviceInfo::IsIpad());
  // A zero-sized screen must give 0 and not the NaN that dividing zero by zero would produce.
  SetScreen(0, 0, 264.0f);
  EXPECT_EQ(DeviceManager::GetScreenRatio(), 0.0f);
  EXPECT_FALSE(DeviceInfo::IsIpad());
}

TEST_F(DeviceManagerTest, NetworkAndAddresses) {
  Device::SetInternetReachability(NetworkReachability::ViaCarrierData);
  EXPECT_TRUE(DeviceManager::IsInternetAvailable());
  EXPECT_TRUE(DeviceInfo::HasInternet());
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  EXPECT_FALSE(DeviceInfo::HasInternet());

  // IPv6 entries and text that does not parse are skipped. DeviceManager returns the first IPv4
  // address, DeviceInfo returns all of them in host order.
  Device::state().hostAddresses = {"fe80::1", "10.0.0.5", "not an address", "192.168.1.2"};
  EXPECT_EQ(DeviceManager::GetLocalIPAddress(), "10.0.0.5");
  EXPECT_EQ(DeviceInfo::GetLocalIPAddress(), (std::vector<std::string>{"10.0.0.5", "192.168.1.2"}));
  // With no IPv4 address the two signal it differently: an empty string from one, an empty list
  // from the other.
  Device::state().hostAddresses = {"::1"};
  EXPECT_EQ(DeviceManager::GetLocalIPAddress(), "");
  EXPECT_TRUE(DeviceInfo::GetLocalIPAddress().empty());
}

TEST_F(DeviceManagerTest, UdidIsStoredUnderDiduAndCached) {
  Device::SetDeviceUniqueIdentifier("first-id");
  EXPECT_EQ(DeviceManager::GetUDID(), "first-id");
  EXPECT_EQ(Prefs::GetString("didu"), "first-id");
  // Changing the platform's id after the first read has no effect, because the cached value
  // answers first.
  Device::SetDeviceUniqueIdentifier("second-id");
  EXPECT_EQ(DeviceManager::GetUDID(), "first-id");
  // A new process reads the stored one, not the platform's.
  DeviceManager::ResetCache();
  EXPECT_EQ(DeviceInfo::GetUDID(), "first-id");
  // The platform is asked again only when the stored key and the caches are all gone; this is why
  // second-id appears here and not earlier.
  Prefs::DeleteKey("didu");
  DeviceManager::ResetCache();
  DeviceInfo::ResetCache();
  EXPECT_EQ(DeviceInfo::GetUDID(), "second-id");
}

TEST_F(DeviceManagerTest, LowFpsLowersTheQualityDownToZero) {
  DeviceManager* manager = DeviceManager::I();
  QualitySettings::SetQualityLevel(1);
  manager->OnLowFPS();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  // Already at level 0, a further call must not push the level below zero.
  manager->OnLowFPS();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  manager->OpenUrl("https://example.com/help");
  EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"https://example.com/help"}));
}

TEST_F(DeviceManagerTest, FpsWithoutAMeasuredFrameIsInfiniteNotADivisionByZero) {
  DeviceManager* manager = DeviceManager::I();
  // No Step has run since the manager was created, so there is no frame time yet. Callers that
  // compare with the threshold see infinity, which never counts as low.
  EXPECT_EQ(manager->GetFPS(), std::numeric_limits<float>::infinity());
  EXPECT_EQ(manager->LOW_FPS_THRESHOLD(), 30);
}

}  // namespace
