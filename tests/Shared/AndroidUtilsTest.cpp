/*
 * Checks how the Android helpers read version code, package name and signing key through a
 * scripted bridge. The tests set facts or failures on the bridge, then look at the returned
 * values, the recorded calls and the log.
 */
#include <gtest/gtest.h>

#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/AndroidUtils.h"
#include "Support/EngineFixture.h"

using namespace Sdk::Android;

namespace {

class AndroidUtilsTest : public TestSupport::EngineTest {
 protected:
  // A reference to the current bridge, the one the static helpers also reach, so facts set here
  // are what they read.
  Bridge& bridge = Bridge::Current();
};

TEST_F(AndroidUtilsTest, ReadsTheInstalledAppsFactsThroughTheBridge) {
  bridge.facts().versionCode = 42;
  bridge.facts().packageName = "com.gulpora.test";
  EXPECT_EQ(AndroidUtils::GetVersionCode(), 42);
  EXPECT_EQ(AndroidUtils::GetPackageName(), "com.gulpora.test");
  EXPECT_EQ(AndroidUtils::GetSHA1Key(), bridge.facts().sha1Key);
  // All three getters have run by now, so a single getPackageInfo call means that the package name
  // does not come from it.
  EXPECT_EQ(bridge.CallsTo(JavaClass::kPackageManager, "getPackageInfo").size(), 1u);
  EXPECT_EQ(bridge.CallsTo(JavaClass::kSignatureUtil, "getSHA1Key").size(), 1u);
}

// Off Android the number falls back to 0 and the strings to nullopt, and no bridge call is made.
TEST_F(AndroidUtilsTest, OffAndroidThereIsNothingToRead) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
  Engine::Application::SetIsEditor(true);
  EXPECT_EQ(AndroidUtils::GetVersionCode(), 0);
  EXPECT_EQ(AndroidUtils::GetPackageName(), std::nullopt);
  EXPECT_EQ(AndroidUtils::GetSHA1Key(), std::nullopt);
  EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(AndroidUtilsTest, BridgeFailuresAreLoggedExceptForTheVersionCode) {
  bridge.facts().currentActivity.reset();
  EXPECT_THROW(AndroidUtils::GetVersionCode(), BridgeError);
  EXPECT_EQ(AndroidUtils::GetPackageName(), std::nullopt);
  EXPECT_TRUE(log().Contains("Failed to get package name: java.lang.NullPointerException"));
  // The activity is put back so that the key lookup gets as far as the scripted exception.
  bridge.facts().currentActivity = std::string(JavaClass::kPlayerActivity);
  bridge.ThrowOn(JavaClass::kSignatureUtil, "getSHA1Key", "java.lang.SecurityException: denied");
  EXPECT_EQ(AndroidUtils::GetSHA1Key(), std::nullopt);
  EXPECT_TRUE(log().Contains("Failed to get SHA1 key: java.lang.SecurityException: denied"));
  // Two errors for three failures: the version code lets its exception through to the caller and
  // logs nothing.
  EXPECT_EQ(log().Count(Engine::LogType::Error), 2u);
}

}  // namespace
