/*
 * Tests how SDK versions are read through the Android bridge, collected per SDK and posted as one
 * JSON body. The earlier tests drive the reader, the entity and the resource parser on their own
 * with scripted static results; the later ones run the whole report against an HTTP server on the
 * loopback address. There the server's thread fills a list of requests that the test thread reads
 * under one mutex, while the report's routine advances as the test steps frames. The server must
 * be listening, the resource written and the bridge scripted before a report is created.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Core/Async/ResultAsyncOperationImpl.h"
#include "Shared/SharedReport/AndroidConstants.h"
#include "Shared/SharedReport/AndroidVersionUtils.h"
#include "Shared/SharedReport/SharedVersionReport.h"
#include "Shared/SharedReport/VersionDefine.h"
#include "Shared/SharedReport/VersionEntity.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Shared::SharedReport;

namespace {

class AndroidVersionUtilsTest : public TestSupport::EngineTest {
 protected:
  Sdk::Android::Bridge& bridge() { return Sdk::Android::Bridge::Current(); }
};

// The split is at the last dot, so "a.VERSION.b.VERSION" asks class "a.VERSION.b" for VERSION, and
// a trailing "()" makes the member a method. Whatever cannot be read gives the text "null" instead
// of an exception.
TEST_F(AndroidVersionUtilsTest, AnAccessPointNamesAStaticFieldOrMethodOfTheClassBeforeItsLastDot) {
  struct Case {
    const char* accessPoint;
    const char* version;
    // The Java member reached, if any.
    std::optional<std::pair<std::string, std::string>> reached;
  };
  bridge().SetStaticResult("com.vendor.Sdk", "VERSION", std::string("1.2.3"));
  bridge().SetStaticResult("com.vendor.Sdk", "getVersion", std::string("aps-android-9.1"));
  bridge().SetStaticResult("a.VERSION.b", "VERSION", std::string("4.0"));
  bridge().SetStaticResult("com.vendor.Number", "VERSION", 7);
  // The Java side throws here and the reader must turn that into "null". The call was still made,
  // so its case lists the member as reached.
  bridge().ThrowOn("com.vendor.Broken", "getVersion", "java.lang.ClassNotFoundException: com.vendor.Broken");
  const Case cases[] = {
      {"com.vendor.Sdk.VERSION", "1.2.3", {{"com.vendor.Sdk", "VERSION"}}},
      {"com.vendor.Sdk.getVersion()", "9.1", {{"com.vendor.Sdk", "getVersion"}}},
      {"a.VERSION.b.VERSION", "4.0", {{"a.VERSION.b", "VERSION"}}},
      {"com.vendor.Broken.getVersion()", "null", {{"com.vendor.Broken", "getVersion"}}},
      // No answer scripted: Java's null; a number is not a version text.
      {"com.vendor.Missing.VERSION", "null", {{"com.vendor.Missing", "VERSION"}}},
      {"com.vendor.Number.VERSION", "null", {{"com.vendor.Number", "VERSION"}}},
      {"", "null", std::nullopt},
      {"ignore://com.vendor.Sdk.VERSION", "null", std::nullopt},
      {"VERSION", "null", std::nullopt},
      {"com.vendor.Sdk.", "null", std::nullopt},
  };
  for (const Case& c : cases) {
    // The bridge's call list grows through the whole test, so each case measures from the length
    // before its own call. A growth of 0 shows that a malformed access point is turned away before
    // Java is asked.
    const std::size_t before = bridge().calls().size();
    EXPECT_EQ(AndroidVersionUtils::GetVersionViaAccessPoint(c.accessPoint), c.version) << c.accessPoint;
    std::optional<std::pair<std::string, std::string>> reached;
    // The last record belongs to this case only if the list has grown; otherwise it would be the
    // call of an earlier case.
    if (bridge().calls().size() > before)
      reached = {{bridge().calls().back().className, bridge().calls().back().method}};
    EXPECT_EQ(bridge().calls().size() - before, c.reached ? 1u : 0u) << c.accessPoint;
    EXPECT_EQ(reached, c.reached) << c.accessPoint;
  }
}

TEST_F(AndroidVersionUtilsTest, MethodVersionsLoseTheVendorPrefixesAndTableEntriesAreReadByKind) {
  // Only a known prefix is cut off: "sdkandroid_b_4.3" becomes "4.3", while a bare number and the
  // empty text come back unchanged.
  const std::pair<const char*, const char*> cleaned[] = {
      {"aps-android-9.1", "9.1"}, {"MAL_12.1.0", "12.1.0"}, {"sdkandroid_b_4.3", "4.3"}, {"7.0", "7.0"}, {"", ""}};
  for (const auto& [raw, clean] : cleaned) EXPECT_EQ(AndroidVersionUtils::CleanUpVersionString(raw), clean) << raw;

  // Both scripted answers carry a prefix on purpose, because only then does the result show
  // whether the entry was handled as a method or as a field.
  bridge().SetStaticResult(AndroidConstants::Aps.ClassName, AndroidConstants::Aps.MemberName,
                           std::string("aps-android-9.10.2"));
  bridge().SetStaticResult(AndroidConstants::BidMachine.ClassName, AndroidConstants::BidMachine.MemberName,
                           std::string("MAL_3.0.1"));
  EXPECT_EQ(AndroidVersionUtils::GetVersion(AndroidConstants::Aps), "9.10.2");
  // A field is read as it is.
  EXPECT_EQ(AndroidVersionUtils::GetVersion(AndroidConstants::BidMachine), "MAL_3.0.1");
}

// The three helpers store under fixed kinds, so adding "android_native" by its name collides with
// the first of them. The throw must leave the entity as it was: the value stays "1" and does not
// become "4".
TEST(VersionEntityTest, AKindAddedTwiceIsAnError) {
  VersionEntity entity("sdk");
  entity.AddAndroidNativeVersion("1");
  entity.AddAndroidAdapterVersion("2");
  entity.AddEnginePluginVersion("3");
  EXPECT_THROW(entity.AddVersion("android_native", "4"), std::invalid_argument);
  EXPECT_EQ(entity.Versions, (Shared::Utils::OrderedMap<std::string, std::string>{
                                 {"android_native", "1"}, {"android_adapter", "2"}, {"engine_plugin", "3"}}));
}

class VersionDefineTest : public TestSupport::EngineTest {};

TEST_F(VersionDefineTest, TheShippedResourceReadsAndEntriesKeepTheTextsOrder) {
  EXPECT_FALSE(VersionDefine::Load().Versions.empty());

  // The keys are deliberately not alphabetical, since a sorted map would put "alpha" first and
  // change the order in which the report posts its entries. The unknown member is ignored, and
  // members that are left out are allowed.
  VersionDefine define = VersionDefine::FromJson(
      R"({"zeta": {"id": "z", "android_native_access_point": "z.Z.V"}, "alpha": {"name": "A", "unknown": 1}})");
  std::vector<std::string> ids;
  for (const auto& [id, sdk] : define.Versions) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<std::string>{"zeta", "alpha"}));
  EXPECT_EQ(define.Versions.Find("zeta")->AndroidNativeAccessPoint, "z.Z.V");
  EXPECT_EQ(define.Versions.Find("alpha")->Name, "A");
  // A known member of the wrong type is refused, and so is a root that is not an object, although
  // unknown members pass.
  EXPECT_THROW(VersionDefine::FromJson(R"({"x": {"id": 3}})"), Engine::JsonError);
  EXPECT_THROW(VersionDefine::FromJson("[1]"), Engine::JsonError);
}

// A version source whose answer comes when the test gives it.
struct LateGetter : IVersionGetter {
  // Shared with whoever calls Get(), so the test completes the very operation the report is
  // waiting on.
  std::shared_ptr<Shared::Core::Async::ResultAsyncOperationImpl<VersionEntity>> operation =
      std::make_shared<Shared::Core::Async::ResultAsyncOperationImpl<VersionEntity>>();
  std::shared_ptr<Shared::Core::Async::IResultAsyncOperation<VersionEntity>> Get() override { return operation; }
};

// The value starts as null, so an instance left untouched stands for a repository that has no
// configuration.
struct FixedConfig : VersionReportConfigRepository {
  std::shared_ptr<const VersionReportConfig> value;
  std::string Name() const override { return "version_report"; }
  std::shared_ptr<const VersionReportConfig> Get() override { return value; }
};

class Host : public Engine::Behaviour {
  ENGINE_COMPONENT("Test.Host")
};

// The report against a loopback version service that records what it receives.
class SharedVersionReportTest : public TestSupport::EngineTest {
 protected:
  // A distinctive text, so that finding it in the log cannot be a coincidence.
  static constexpr const char* kKey = "k3y-Zq81-secret";

  struct Received {
    std::string body;
    std::string apiKey;
    std::string contentType;
  };

  // The steps depend on each other: the handler is registered before the server listens, and the
  // port must be known before the configuration's address is built from it.
  void SetUp() override {
    _server.Post("/versions", [this](const httplib::Request& req, httplib::Response& res) {
      // The handler runs on the server's thread, while the test reads the list and sets the status
      // on its own.
      std::lock_guard lock(_mutex);
      _received.push_back({req.body, req.get_header_value("x-api-key"), req.get_header_value("Content-Type")});
      res.status = _status;
      res.set_content(R"({"ok":true})", "application/json");
    });
    // The system picks a free port, so runs side by side do not collide. Binding is separate from
    // listening because the port is needed here, whereas the listening call blocks.
    _port = _server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(_port, 0);
    // Listening lasts until stop() is called, hence a thread of its own. The loop after it keeps
    // the test from posting, or from stopping the server, before it is running.
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();

    // An empty access point leaves its kind out of the posted entry, so "empty" is posted as {}.
    // An ignored one is posted with the text "null" instead.
    resources.Write("versions.json", R"json({
      "first": {"android_native_access_point": "com.first.Sdk.getVersion()", "android_adapter_access_point": ""},
      "empty": {"android_native_access_point": "", "android_adapter_access_point": ""},
      "aps": {"android_native_access_point": "com.amazon.aps.ads.Aps.getSdkVersion()",
              "android_adapter_access_point": "ignore://aps"}
    })json");
    Sdk::Android::Bridge& bridge = Sdk::Android::Bridge::Current();
    bridge.SetStaticResult("com.first.Sdk", "getVersion", std::string("MAL_3.0"));
    bridge.SetStaticResult("com.amazon.aps.ads.Aps", "getSdkVersion", std::string("aps-android-9.1"));
    bridge.facts().versionCode = 234;
    Engine::Application::SetVersion("2.3.4");
    config.value = std::make_shared<VersionReportConfig>(
        VersionReportConfig{"http://127.0.0.1:" + std::to_string(_port) + "/versions", kKey});
  }
  void TearDown() override {
    // The stop comes first, because the join would otherwise wait forever for the listening call
    // to return. The joinable check covers a SetUp that ended before the thread was started.
    _server.stop();
    if (_thread.joinable()) _thread.join();
  }

  // Zero-length frames until every routine has ended: the answer is handed over while real time
  // stands still.
  void SettleAll() {
    while (Engine::Routine::LiveFrames() > 0) runtime().Frame(0.0f);
  }
  std::vector<Received> ReceivedRequests() {
    // The return value is a copy made under the lock, so the caller can look through it while the
    // server's thread goes on.
    std::lock_guard lock(_mutex);
    return _received;
  }
  void AnswerWith(int status) {
    // To have an effect, this must be called before the request arrives, as the handler reads the
    // status when it answers.
    std::lock_guard lock(_mutex);
    _status = status;
  }

  TestSupport::TempResources resources;
  FixedConfig config;
  Host* host = Engine::SceneObject::Create("host")->AddComponent<Host>();

 private:
  httplib::Server _server;
  std::thread _thread;
  int _port = 0;
  // Guards _received and _status, the two members used from both threads.
  std::mutex _mutex;
  std::vector<Received> _received;
  int _status = 200;
};

TEST_F(SharedVersionReportTest, PostsTheMergedVersionsAsJsonWithTheApiKeyHeader) {
  auto report = SharedVersionReport::NewDefaultInstance(host, &config);
  auto late = std::make_shared<LateGetter>();
  report->Add(late);
  report->Report();
  Step(3);
  // The routine waits for the late source.
  EXPECT_TRUE(ReceivedRequests().empty());
  // The entity has the id "aps", so it is merged into the entry from the resource instead of
  // adding a second one. The kind ios_native comes from no other source and lands at the end of
  // that entry.
  VersionEntity aps("aps");
  aps.AddEnginePluginVersion("2.1.0");
  aps.AddVersion("ios_native", "9.2");
  late->operation->SuccessWithResult(aps);
  SettleAll();

  const std::vector<Received> received = ReceivedRequests();
  // Ends the test on a wrong count, because received[0] would be out of range on an empty list.
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].apiKey, kKey);
  EXPECT_EQ(received[0].contentType, "application/json");
  // Sources in the resource's order, then the two plug-ins; "aps" merged from three sources, the
  // later engine plug-in version winning in its place.
  EXPECT_EQ(received[0].body,
            R"({"versionName":"2.3.4","versionCode":"234","packageName":"com.gulpora.game","versions":{)"
            R"("first":{"android_native":"3.0"},"empty":{},)"
            R"("aps":{"android_native":"9.1","android_adapter":"null","engine_plugin":"2.1.0","ios_native":"9.2"},)"
            R"("levelplay":{"engine_plugin":"8.4.0"}}})");
  EXPECT_FALSE(log().Contains(kKey));
}

TEST_F(SharedVersionReportTest, NothingIsSentWithoutARepositoryOrAConfiguration) {
  FixedConfig none;
  // The two rounds cover a null repository and a repository that returns a null configuration.
  // Each round reads the versions once, which is where the count of 2 at the end comes from.
  for (VersionReportConfigRepository* repository :
       {static_cast<VersionReportConfigRepository*>(nullptr), static_cast<VersionReportConfigRepository*>(&none)}) {
    SharedVersionReport::NewDefaultInstance(host, repository)->Report();
    SettleAll();
  }
  EXPECT_TRUE(ReceivedRequests().empty());
  // The versions were still read.
  EXPECT_EQ(Sdk::Android::Bridge::Current().CallsTo("com.first.Sdk", "getVersion").size(), 2u);
}

TEST_F(SharedVersionReportTest, AFailedRequestIsLoggedWithoutTheKeyAndNotRetried) {
  AnswerWith(500);
  SharedVersionReport::NewDefaultInstance(host, &config)->Report();
  // Settling runs until no routine is left, so a retry would have shown up as a second request.
  SettleAll();
  EXPECT_EQ(ReceivedRequests().size(), 1u);
  EXPECT_TRUE(log().Contains("SharedVersionReport->Report: the request failed"));
  EXPECT_FALSE(log().Contains(kKey));
}

TEST_F(SharedVersionReportTest, AMissingResourceIsAnError) {
  // While it lives, this folder without files takes the place of the fixture's resources. The
  // error already comes when the report is created, not when Report is called.
  TestSupport::TempResources empty;
  EXPECT_THROW(SharedVersionReport::NewDefaultInstance(host, &config), std::runtime_error);
}

}  // namespace
