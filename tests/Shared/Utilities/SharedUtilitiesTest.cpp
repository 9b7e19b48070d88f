#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Screen.h"
#include "Shared/Core/IoC/BindingTable.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Utilities/SharedUtilities.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using Shared::Utilities::SharedUtilities;
using Sdk::Android::Bridge;
using Sdk::Android::JavaClass::kUserInfoController;

namespace {

class SharedUtilitiesTest : public TestSupport::EngineTest {
 protected:
  void TearDown() override { Shared::Core::IoC::IoCExtensions::Reset(); }
  // Runs the installer over a configuration whose fixed dpi is `fixedDpi`.
  void InstallWithFixedDpi(const std::string& fixedDpi) {
    TestSupport::TempResources resources;
    resources.Write("Config/Config.json", R"({"fixed_dpi": {"android": ")" + fixedDpi + R"("}})");
    Shared::Core::IoC::ProjectInstaller installer;
    installer.InstallBindings(container, Shared::Core::IoC::BindingTable{});
  }
  Shared::Core::IoC::Container container;
};

struct TabletCase {
  int width, height;
  float dpi;
  bool tablet;
};
void PrintTo(const TabletCase& c, std::ostream* os) { *os << c.width << "x" << c.height << "@" << c.dpi; }

// A fresh runtime per case: the answer is kept for the runtime's life.
class TabletTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<TabletCase> {};

TEST_P(TabletTest, NeedsADiagonalOver6AndAHalfInchesAndASideRatioUnder2) {
  const TabletCase& c = GetParam();
  Engine::Screen::state().width = c.width;
  Engine::Screen::state().height = c.height;
  Engine::Screen::state().dpi = c.dpi;
  EXPECT_EQ(SharedUtilities::IsTabletDevice(), c.tablet);
}

INSTANTIATE_TEST_SUITE_P(Screens, TabletTest,
                         ::testing::Values(TabletCase{1200, 1920, 240.0f, true},   // 9.4 inches, ratio 1
                                           TabletCase{1080, 2400, 160.0f, false},  // 16.5 inches, integer ratio 2
                                           TabletCase{1920, 1200, 0.0f, false},    // no dpi
                                           TabletCase{1080, 1920, 420.0f, false},  // a phone: 5.2 inches
                                           TabletCase{0, 1920, 100.0f, false}));   // no width: no ratio

TEST_F(SharedUtilitiesTest, TheScreenIsMeasuredOnce) {
  Engine::Screen::state() = {};
  Engine::Screen::state().width = 1200;
  Engine::Screen::state().height = 1920;
  Engine::Screen::state().dpi = 240.0f;
  EXPECT_TRUE(SharedUtilities::IsTablet());
  Engine::Screen::state().dpi = 0.0f;
  EXPECT_TRUE(SharedUtilities::IsTabletDevice());
}

TEST_F(SharedUtilitiesTest, LowEndBelow3072MegabytesAndReachabilityByEitherNetwork) {
  Engine::Device::state().systemMemorySize = 3071;
  EXPECT_TRUE(SharedUtilities::IsLowEndDevice());
  Engine::Device::state().systemMemorySize = 3072;
  EXPECT_FALSE(SharedUtilities::IsLowEndDevice());

  using Engine::NetworkReachability;
  for (auto [reach, expected] : {std::pair{NetworkReachability::NotReachable, false},
                                 std::pair{NetworkReachability::ViaCarrierData, true},
                                 std::pair{NetworkReachability::ViaLocalAreaNetwork, true}}) {
    Engine::Device::SetInternetReachability(reach);
    EXPECT_EQ(SharedUtilities::IsInternetReachability(), expected);
  }
}

TEST_F(SharedUtilitiesTest, TheAndroidIdIsAskedUntilTheJavaSideGivesOne) {
  Bridge& bridge = Bridge::Current();
  bridge.facts().androidId = "";
  EXPECT_EQ(SharedUtilities::GetAndroidId(), "");
  bridge.facts().androidId = "a1";
  EXPECT_EQ(SharedUtilities::GetAndroidId(), "a1");
  bridge.facts().androidId = "b2";
  EXPECT_EQ(SharedUtilities::GetAndroidId(), "a1");
  EXPECT_EQ(bridge.CallsTo(kUserInfoController, "getAndroidId").size(), 2u);
  EXPECT_EQ(SharedUtilities::ClassUserInfoController, kUserInfoController);
}

TEST_F(SharedUtilitiesTest, DefaultSharedPreferencesGoThroughTheAndroidSide) {
  Bridge& bridge = Bridge::Current();
  bridge.PutSharedString("IABUSPrivacy_String", "1YNN");
  EXPECT_EQ(SharedUtilities::GetDefaultSharedPreferences().getString("IABUSPrivacy_String", ""), "1YNN");
  bridge.facts().currentActivity.reset();
  EXPECT_THROW(SharedUtilities::GetDefaultSharedPreferences(), Sdk::Android::BridgeError);
}

struct DpCase {
  const char* fixedDpi;
  int densityDpi;
  float density;
  float px;  // for 10 dp
};

TEST_F(SharedUtilitiesTest, DpToPixelsUsesTheFixedDpiOnlyWhenSetAndBelowTheDevices) {
  const DpCase cases[] = {
      {"0", 420, 2.625f, 26.25f},
      {"", 420, 2.625f, 26.25f},
      {"320", 420, 2.625f, 20.0f},
      {"480", 420, 2.625f, 26.25f},
      {"420", 420, 2.625f, 26.25f},
  };
  for (const DpCase& c : cases) {
    InstallWithFixedDpi(c.fixedDpi);
    Bridge::Current().facts().displayMetrics = {c.densityDpi, c.density};
    EXPECT_FLOAT_EQ(SharedUtilities::ConvertDpToPx(10.0f), c.px) << "fixed dpi " << c.fixedDpi;
  }
  EXPECT_FLOAT_EQ(SharedUtilities::ConvertPxToDp(26.25f), 10.0f);
  Bridge::Current().facts().currentActivity.reset();
  EXPECT_THROW(SharedUtilities::ConvertDpToPx(1.0f), Sdk::Android::BridgeError);
}

TEST_F(SharedUtilitiesTest, TheShippedVersionResourceHoldsTheNameAndCode) {
  EXPECT_EQ(SharedUtilities::GetVersionName(), "1.0.0");
  EXPECT_EQ(SharedUtilities::GetVersionCode(), "1");
}

TEST_F(SharedUtilitiesTest, AMissingVersionResourceOrEntryReachesTheCaller) {
  TestSupport::TempResources resources;
  EXPECT_THROW(SharedUtilities::GetVersionCode(), std::runtime_error);
  resources.Write("version.json", R"({"v": "2.3.4"})");
  EXPECT_EQ(SharedUtilities::GetVersionName(), "2.3.4");
  EXPECT_THROW(SharedUtilities::GetVersionCode(), std::out_of_range);
}

TEST_F(SharedUtilitiesTest, FilterByContainsKeepsMatchingEntriesInOrderCaseSensitively) {
  const std::vector<std::string> names = {"GadsmeBanner", "Adverty", "gadsme", "BigGadsme", ""};
  EXPECT_EQ(SharedUtilities::FilterByContains(names, "Gadsme"), (std::vector<std::string>{"GadsmeBanner", "BigGadsme"}));
  EXPECT_EQ(SharedUtilities::FilterByContains(names, "").size(), names.size());
}

TEST_F(SharedUtilitiesTest, SceneObjectConveniencesSkipNulls) {
  auto* a = Engine::SceneObject::Create("a");
  auto* b = Engine::SceneObject::Create("b");
  std::vector<Engine::SceneObject*> objects = {a, nullptr, b};
  SharedUtilities::SetActive(objects, false);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());

  Engine::Transform* t = &a->transform();
  Engine::Component* components[] = {t, nullptr};
  SharedUtilities::SetActive(components, true);
  SharedUtilities::SetLocalPosition(components, {1, 2, 3});
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->transform().localPosition(), Engine::Vector3(1, 2, 3));

  EXPECT_EQ(SharedUtilities::GetOrAddComponent<Engine::Transform>(*b), &b->transform());
}

}  // namespace
