/*
 * Exercises the Java bridge: preferences, recorded calls, device facts and callbacks. Calls toward
 * Java are recorded with class, method and arguments, and their answers come from what the test
 * sets beforehand through facts(), SetStaticResult or ThrowOn, so a test arranges, calls, then
 * compares the record. Methods and CallsTo give two views of that record, by name only or
 * filtered. The final test does without the fixture and creates runtimes of its own to see
 * preferences survive on disk.
 */
#include "Platform/Sdk/Android/Bridge.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "Support/EngineFixture.h"

namespace Sdk::Android {
// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must be in the
// namespace of the types they print.
void PrintTo(const JsonObject& object, std::ostream* os) { *os << object.json().dump(); }
void PrintTo(const BridgeCall& call, std::ostream* os) {
  *os << call.className << "." << call.method << "(";
  // The separator goes before each argument but the first, so an empty list prints as "()".
  for (std::size_t i = 0; i < call.arguments.size(); ++i)
    *os << (i ? ", " : "") << testing::PrintToString(call.arguments[i]);
  *os << ")";
}
}  // namespace Sdk::Android

using namespace Sdk::Android;

namespace {

class BridgeTest : public TestSupport::EngineTest {
 protected:
  // Method names in call order, without the class; equal names on different classes look the same
  // here.
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const BridgeCall& c : bridge.calls()) out.push_back(c.method);
    return out;
  }

  Bridge& bridge = Bridge::Current();
};

TEST_F(BridgeTest, SharedPreferencesAreTypedPerKeyAndCommitAnswersTheScriptedResult) {
  // These seed values directly and leave no record: the first recorded call, checked below, is
  // getDefaultSharedPreferences.
  bridge.PutSharedInt("IABTCF_gdprApplies", 1);
  bridge.PutSharedString("IABTCF_TCString", "CPx");
  SharedPreferences prefs = bridge.GetDefaultSharedPreferences();
  EXPECT_EQ(prefs.getInt("IABTCF_gdprApplies", 0), 1);
  EXPECT_EQ(prefs.getInt("absent", 7), 7);
  EXPECT_EQ(prefs.getString("IABTCF_TCString", ""), "CPx");
  EXPECT_EQ(prefs.getString("absent", "dflt"), "dflt");
  // A value of the other type throws; the default is for absent keys only.
  EXPECT_THROW(prefs.getInt("IABTCF_TCString", 0), BridgeError);
  EXPECT_THROW(prefs.getString("IABTCF_gdprApplies", ""), BridgeError);

  EXPECT_TRUE(prefs.edit().putString("IABUSPrivacy_String", "1YNN").putString("IABTCF_TCString", "CPy").commit());
  EXPECT_EQ(prefs.getString("IABUSPrivacy_String", ""), "1YNN");
  EXPECT_EQ(prefs.getString("IABTCF_TCString", ""), "CPy");

  // A failed commit reports it; the values stay in memory, as on the device.
  bridge.facts().commitResult = false;
  EXPECT_FALSE(prefs.edit().putString("k", "v").commit());
  EXPECT_EQ(prefs.getString("k", ""), "v");

  EXPECT_EQ(bridge.CallsTo(std::string(JavaClass::kEditor), "putString"),
            (std::vector<BridgeCall>{{std::string(JavaClass::kEditor), "putString", {"IABUSPrivacy_String", "1YNN"}},
                                     {std::string(JavaClass::kEditor), "putString", {"IABTCF_TCString", "CPy"}},
                                     {std::string(JavaClass::kEditor), "putString", {"k", "v"}}}));
  EXPECT_EQ(bridge.calls().front(),
            (BridgeCall{std::string(JavaClass::kPreferenceManager), "getDefaultSharedPreferences",
                        {std::string(JavaClass::kPlayerActivity)}}));
}

TEST_F(BridgeTest, PartnerCallsAreRecordedInOrderAndAnyCallCanBeToldToThrow) {
  const std::string inMobi = "com.inmobi.sdk.InMobiSdk";
  const std::string fyber = "com.fyber.inneractive.sdk.external.InneractiveAdManager";
  bridge.CallStatic("com.gulpora.player.InMobiPlugin", "setAgeAndGender", {14, 1});
  JsonObject consent;
  // A put on a JsonObject is a bridge call in its own right, so it is recorded and can be refused.
  consent.put("gdpr_consent_available", true);
  bridge.ThrowOn(std::string(JavaClass::kJsonObject), "put", "org.json.JSONException: refused");
  // A throwing call is recorded but has no effect: three puts appear in the record, two keys in
  // the object.
  EXPECT_THROW(consent.put("gdpr", 1), BridgeError);
  // Lifted again, or the next put would throw as well.
  bridge.StopThrowing(std::string(JavaClass::kJsonObject), "put");
  consent.put("gdpr_consent", "CPx");
  bridge.CallStatic(inMobi, "updateGDPRConsent", {consent});

  bridge.ThrowOn(fyber, "setGdprConsentString", "java.lang.IllegalStateException: not initialised");
  bridge.CallStatic(fyber, "setGdprConsent", {true});
  // EXPECT_THROW checks the type only; the catch also compares the text, and ADD_FAILURE covers
  // the case that nothing is thrown.
  try {
    bridge.CallStatic(fyber, "setGdprConsentString", {"CPx"});
    ADD_FAILURE() << "no throw";
  } catch (const BridgeError& e) {
    EXPECT_STREQ(e.what(), "java.lang.IllegalStateException: not initialised");
  }
  bridge.CallStatic(fyber, "setUSPrivacyString", {"1YNN"});

  EXPECT_EQ(Methods(), (std::vector<std::string>{"setAgeAndGender", "put", "put", "put", "updateGDPRConsent",
                                                 "setGdprConsent", "setGdprConsentString", "setUSPrivacyString"}));
  EXPECT_EQ(consent.json(), (nlohmann::ordered_json{{"gdpr_consent_available", true}, {"gdpr_consent", "CPx"}}));
  EXPECT_EQ(bridge.CallsTo(inMobi, "updateGDPRConsent")[0].arguments, (std::vector<JavaValue>{consent}));

  // Typed calls throw the same way; static results are scripted.
  bridge.ThrowOn(std::string(JavaClass::kActivity), "getPackageName", "java.lang.RuntimeException: gone");
  EXPECT_THROW(bridge.GetPackageName(), BridgeError);
  EXPECT_EQ(bridge.GetStatic(std::string(JavaClass::kBuildVersion), "SDK_INT"), JavaValue(34));
  // A static call with no scripted result answers an empty value and does not throw.
  EXPECT_EQ(bridge.CallStatic("io.bidmachine.BidMachine", "getVersion"), JavaValue());
  bridge.SetStaticResult("io.bidmachine.BidMachine", "getVersion", std::string("2.1.0"));
  EXPECT_EQ(bridge.CallStatic("io.bidmachine.BidMachine", "getVersion"), JavaValue(std::string("2.1.0")));
}

TEST_F(BridgeTest, ActivityFactsAnswerAndNeedTheActivity) {
  bridge.facts().versionCode = 42;
  bridge.facts().exitReason = 4;
  EXPECT_EQ(bridge.GetPackageName(), Engine::Application::identifier());
  EXPECT_EQ(bridge.GetVersionCode(), 42);
  EXPECT_EQ(bridge.GetDisplayMetrics().densityDpi, 420);
  // Android's density is dpi over 160: 420 / 160 = 2.625.
  EXPECT_FLOAT_EQ(bridge.GetDisplayMetrics().density, 2.625f);
  EXPECT_EQ(bridge.GetExitReason(), 4);
  EXPECT_EQ(bridge.GetSHA1Key(), bridge.facts().sha1Key);
  bridge.StartActivity({std::string(kActionWifiSettings)});
  EXPECT_EQ(bridge.calls().back(),
            (BridgeCall{std::string(JavaClass::kActivity), "startActivity", {std::string(kActionWifiSettings)}}));

  bridge.facts().currentActivity.reset();
  // Calls that need the current activity; a failure names its position in this list, counted from
  // 0.
  const std::vector<std::function<void()>> needActivity = {
      [&] { bridge.GetDefaultSharedPreferences(); }, [&] { bridge.GetPackageName(); },
      [&] { bridge.GetVersionCode(); },              [&] { bridge.GetDisplayMetrics(); },
      [&] { bridge.GetSHA1Key(); },                  [&] { bridge.GetExitReason(); },
      [&] { bridge.StartActivity({std::string(kActionWifiSettings)}); },
  };
  const std::size_t before = bridge.calls().size();
  for (std::size_t i = 0; i < needActivity.size(); ++i) EXPECT_THROW(needActivity[i](), BridgeError) << "call " << i;
  // The missing activity is noticed before recording, unlike a ThrowOn refusal, which does leave a
  // record.
  EXPECT_EQ(bridge.calls().size(), before);
  EXPECT_EQ(bridge.GetAndroidId(), bridge.facts().androidId);
}

TEST_F(BridgeTest, ListenersAreKeptAndTheReferrerAnswersOnALaterFrame) {
  struct Listener : IAndroidApplicationLifeCycleListener {
    std::vector<std::string> resumed;
    void onActivityResumed(const std::string& activity) override { resumed.push_back(activity); }
  };
  auto listener = std::make_shared<Listener>();
  bridge.SetApplicationLifeCycleListener(listener);
  ASSERT_EQ(bridge.applicationLifeCycleListener(), listener);
  // The test raises the callback itself, through the pointer the bridge kept.
  bridge.applicationLifeCycleListener()->onActivityResumed(std::string(JavaClass::kPlayerActivity));
  EXPECT_EQ(listener->resumed, (std::vector<std::string>{std::string(JavaClass::kPlayerActivity)}));

  struct Referrer : IInstallReferrerCallback {
    std::vector<int> codes;
    void onInstallReferrerSetupFinished(int code) override { codes.push_back(code); }
    void onInstallReferrerServiceDisconnected() override {}
  };
  auto referrer = std::make_shared<Referrer>();
  bridge.SetInstallReferrerCallback(referrer);
  // Set before connecting; the answer arrives on the next frame, not inside the call.
  bridge.facts().installReferrerResponseCode = 2;
  bridge.ConnectInstallReferrer();
  EXPECT_TRUE(referrer->codes.empty());
  Step();
  EXPECT_EQ(referrer->codes, (std::vector<int>{2}));
  EXPECT_EQ(bridge.GetInstallReferrer(), bridge.facts().installReferrer);
  bridge.CloseInstallReferrer();
  // Callbacks into the test's own objects are not recorded, only calls toward Java.
  EXPECT_EQ(Methods(), (std::vector<std::string>{"setAndroidApplicationLifeCycleListener",
                                                 "setInstallReferrerCallback", "connect", "getInstallReferrer",
                                                 "close"}));
}

// Uses plain TEST so that each block can create and destroy its own Runtime; the end of a block
// plays the part of the app's exit.
TEST(BridgePersistenceTest, SharedPreferencesInADataFolderSurviveARestart) {
  const auto dir = std::filesystem::path(testing::TempDir()) / "android-bridge-test";
  // Clears what an aborted earlier run may have left, which would otherwise be read back.
  std::filesystem::remove_all(dir);
  {
    Engine::Runtime runtime;
    Bridge::Current().UseDataFolder(dir);
    Bridge::Current().PutSharedInt("n", 3);
    EXPECT_TRUE(Bridge::Current().GetDefaultSharedPreferences().edit().putString("s", "text").commit());
  }
  {
    Engine::Runtime runtime;
    Bridge::Current().UseDataFolder(dir);
    SharedPreferences prefs = Bridge::Current().GetDefaultSharedPreferences();
    EXPECT_EQ(prefs.getInt("n", 0), 3);
    EXPECT_EQ(prefs.getString("s", ""), "text");
  }
  // The temporary stream closes at the end of the statement, so the damaged text is written out
  // before the next runtime reads it.
  std::ofstream(dir / "android_default_shared_prefs.json") << "{ damaged";
  {
    // Created before the runtime, so it is in place for warnings from loading the file and is
    // destroyed last.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Bridge::Current().UseDataFolder(dir);
    // A file that does not parse counts as empty: the default comes back, with one warning.
    EXPECT_EQ(Bridge::Current().GetDefaultSharedPreferences().getString("s", "none"), "none");
    EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "damaged"), 1u);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
