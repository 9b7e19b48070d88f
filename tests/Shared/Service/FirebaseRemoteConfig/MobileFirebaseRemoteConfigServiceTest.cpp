#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../Firebase/FirebaseFixture.h"
#include "Platform/Engine/MainThread.h"
#include "Shared/Core/Repository/RemoteConfig/FirebaseRemoteConfigRepository.h"
#include "Shared/Service/FirebaseRemoteConfig/MobileFirebaseRemoteConfigService.h"

namespace {

using nlohmann::ordered_json;
using Sdk::Firebase::ConfigUpdateEventArgs;
using Sdk::Firebase::RemoteConfig;
using Sdk::Firebase::RemoteConfigError;

struct Rule {
  int Level = 0;
  static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("level", &Rule::Level)}; }
};

class RuleRepository final : public Shared::Core::Repository::RemoteConfig::StoreRemoteConfigRepository<Rule> {
 public:
  // Must match the key in RemoteConfigConfigurations.json, which gives this repository the remote
  // name "rule".
  static constexpr std::string_view kFullName = "T.RuleRepository";
  RuleRepository() : StoreRemoteConfigRepository(Shared::Core::Repository::RepositoryType(kFullName)) {}
};

// A repository as the registry sees it, counting the change announcements it hears.
struct CountingRepository final : Shared::Core::Repository::RemoteConfig::IFirebaseRemoteConfigRepository {
  // The callback captures this, so an instance must stay where it was built: a copy's callback
  // would count on the original.
  explicit CountingRepository(std::string name) : name(std::move(name)) {
    callback = [this] {
      ++told;
      allOnMainThread = allOnMainThread && Engine::MainThread::IsMainThread();
    };
  }
  std::string Name() const override { return name; }
  const std::function<void()>& OnValueChangedEvent() const override { return callback; }
  void SetOnValueChangedEvent(std::function<void()> c) override { callback = std::move(c); }

  std::string name;
  std::function<void()> callback;
  int told = 0;
  bool allOnMainThread = true;
};

class MobileFirebaseRemoteConfigServiceTest : public FirebaseTest::FirebaseFixture {
 protected:
  void SetUp() override {
    FirebaseFixture::SetUp();
    // The default is itself JSON inside a string, hence the escaped quotes; it parses to level 3.
    // The file is written after the base SetUp and before Reset and Install.
    resources.Write("Repository/RemoteConfigConfigurations.json",
                    R"({"T.RuleRepository": {"name": "rule", "default_value": "{\"level\":3}"}})");
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
    Install();
  }
  RemoteConfigService& service() { return remoteConfigService(); }
  // Firebase on, and the start-up fetch done.
  void StartUp() {
    // With the flag on first, Initialize fetches without waiting. Three frames cover the fetch and
    // its activation. A failed ASSERT returns from this helper but not from the calling test.
    FirebaseFlag::SetIsEnabled(true);
    ASSERT_FALSE(service().Initialize()->IsComplete());
    Step(3);
    ASSERT_TRUE(service().IsInitialized());
  }
  // (config name, variant) of every "ab_testing" event sent.
  static std::vector<std::pair<std::string, std::string>> AbEvents() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const TrackingTest::Seen& s : TrackingTest::SentEvents()) {
      if (s.name != "ab_testing") continue;
      Engine::JsonValue p = Engine::Json::Parse(s.json).value();
      out.emplace_back(p["config_name"].get<std::string>(), p["ab_variant"].get<std::string>());
    }
    return out;
  }
  std::size_t Calls(std::string_view call) const {
    const auto& calls = Sdk::Firebase::RemoteConfig::DefaultInstance().calls();
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
  }
};

TEST_F(MobileFirebaseRemoteConfigServiceTest, StartUpWaitsForFirebaseWithoutLimitAndResumesWhenItComesOn) {
  RuleRepository rule;
  remote().SetServerValues(ordered_json{{"rule", R"({"level":9})"}});
  auto op = service().Initialize();
  EXPECT_EQ(service().Initialize(), op);
  // Six hundred frames with the flag off stand for a wait without limit. Neither a fetch nor a
  // listener is started early, and the repository keeps serving its configured default, 3.
  Step(600);
  EXPECT_FALSE(op->IsComplete());
  EXPECT_FALSE(service().IsInitialized());
  EXPECT_TRUE(remote().calls().empty());
  EXPECT_TRUE(remote().OnConfigUpdateListener().Empty());
  EXPECT_EQ(rule.Get()->Level, 3);

  FirebaseFlag::SetIsEnabled(true);
  Step();
  EXPECT_EQ(remote().calls(), std::vector<std::string>{"FetchAsync(0)"});
  EXPECT_EQ(remote().OnConfigUpdateListener().Count(), 1u);
  Step(2);
  EXPECT_TRUE(op->IsSuccess());
  EXPECT_TRUE(service().IsInitialized());
  EXPECT_EQ(remote().calls(), (std::vector<std::string>{"FetchAsync(0)", "ActivateAsync()"}));
  EXPECT_EQ(rule.Get()->Level, 9);
}

TEST_F(MobileFirebaseRemoteConfigServiceTest, AFailedStartUpFetchFailsTheStartUpWithItsReason) {
  FirebaseFlag::SetIsEnabled(true);
  remote().SetFetchAnswer({1, true});
  auto op = service().Initialize();
  Step(3);
  ASSERT_TRUE(op->IsComplete());
  EXPECT_EQ(op->FailReason(), "info.LastFetchStatus=Failure");
  // Unlike the Firebase service after an unavailable check, this one stays uninitialized when its
  // start-up fails.
  EXPECT_FALSE(service().IsInitialized());
  EXPECT_EQ(Calls("ActivateAsync()"), 0u);
}

TEST_F(MobileFirebaseRemoteConfigServiceTest, EachFetchEndsWithItsOwnResult) {
  StartUp();
  using Arrange = std::function<void(RemoteConfig&)>;
  // The cases share one started service. The before step scripts the answers ahead of Fetch, and
  // afterFirstFrame changes the SDK's state while that fetch is under way.
  const struct {
    const char* name;
    Arrange before;
    Arrange afterFirstFrame;
    const char* reason;  // null: success
  } cases[] = {
      {"the server refuses",
       [](RemoteConfig& r) {
         r.SetFetchAnswer({1, true});
       },
       {},
       "info.LastFetchStatus=Failure"},
      {"the info cannot be read", [](RemoteConfig& r) { r.SetInfoThrows(true); }, {}, "Get ConfigInfo Error"},
      {"the activation faults",
       [](RemoteConfig& r) {
         r.SetActivateAnswer({1, true});
       },
       {},
       "ActivateAsync faulted"},
      {"the activation completes on the SDK's thread",
       [](RemoteConfig& r) {
         r.SetActivateAnswer({1, false, true});
       },
       {},
       nullptr},
      // Another activation took the fetched values first: nothing new, still active.
      {"nothing new to activate",
       {},
       [](RemoteConfig& r) {
         // {0} lets this activation finish at once, so the service's own, later activation finds
         // nothing new. That still counts as success because the fetched values are active.
         r.SetActivateAnswer({0});
         r.ActivateAsync();
       },
       nullptr},
      // The answer comes on the SDK's thread; by the time it is handed over another fetch runs.
      {"another fetch is pending",
       [](RemoteConfig& r) {
         r.SetFetchAnswer({1, false, true});
       },
       [](RemoteConfig& r) {
         // The second fetch needs far more than the frames stepped here, so the fetch info reads
         // Pending when the first answer is processed, though the first fetch was not refused.
         r.SetFetchAnswer({1000});
         r.FetchAsync(std::chrono::seconds(0));
       },
       "info.LastFetchStatus=Pending"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    remote().SetFetchAnswer({});
    remote().SetActivateAnswer({});
    remote().SetInfoThrows(false);
    if (c.before) c.before(remote());
    auto op = service().Fetch();
    Step();
    if (c.afterFirstFrame) c.afterFirstFrame(remote());
    Step(3);
    ASSERT_TRUE(op->IsComplete());
    EXPECT_EQ(op->IsSuccess(), c.reason == nullptr);
    if (c.reason) {
      EXPECT_EQ(op->FailReason(), c.reason);
    }
  }
}

TEST_F(MobileFirebaseRemoteConfigServiceTest, AFetchInFlightIsSharedAndTheNextOneIsNew) {
  StartUp();
  auto first = service().Fetch();
  EXPECT_EQ(service().Fetch(), first);
  Step(2);
  ASSERT_TRUE(first->IsSuccess());
  auto next = service().Fetch();
  EXPECT_NE(next, first);
  // The count would be 4 if the second Fetch call had started a request of its own.
  EXPECT_EQ(Calls("FetchAsync(0)"), 3u);  // the start-up's, then one per fetch
}

TEST_F(MobileFirebaseRemoteConfigServiceTest, TheDetectorReportsTopLevelVariantsOnceAllowedAndAfterEveryActivation) {
  // Two entries qualify: padded, whose surrounding whitespace is ignored, and direct. In nested
  // the key is one level down, in quoted the word is a value, list is an array and plain is bare
  // text. The broken entry looks like an object but does not parse, which gives the one warning.
  // ordered_json keeps this order, and the events follow it.
  ordered_json values{
      {"padded", " \n {\"ab_variant\":\"B\",\"size\":2}\t"},
      {"nested", {{"inner", {{"ab_variant", "X"}}}}},
      {"quoted", {{"note", "ab_variant"}}},
      {"list", ordered_json::array({{{"ab_variant", "L"}}})},
      {"plain", "ab_variant=C"},
      {"broken", "{\"ab_variant\": }"},
      {"unrelated", {{"level", 3}}},
      {"direct", {{"ab_variant", "A"}}},
  };
  remote().SetServerValues(values);
  StartUp();
  values["unrelated"] = {{"level", 4}};
  remote().PushConfigUpdate(values);
  Step(2);
  EXPECT_TRUE(AbEvents().empty()) << "the detector is off until the game allows it";

  using Events = std::vector<std::pair<std::string, std::string>>;
  const Events once{{"padded", "B"}, {"direct", "A"}};
  // Allowing the detector reports the active values at once, with no frame in between, and leaves
  // it on for later activations.
  service().ProcessAbTestingDetector();
  EXPECT_EQ(AbEvents(), once);
  // An entry that is not a JSON object is passed over: only the one that looked like one reached
  // the handler.
  EXPECT_EQ(log().CountContaining(Engine::LogType::Warning, "AbTestHandler->Handle"), 1u);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Warning, "the value of broken"), 1u);

  service().Fetch();
  Step(2);
  values["direct"] = {{"ab_variant", "A2"}};
  remote().PushConfigUpdate(values);
  Step(2);
  // Three reports of two pairs: the permission, the fetch and the push. An unchanged pair is sent
  // again, so events are not filtered against earlier ones.
  EXPECT_EQ(
      AbEvents(),
      (Events{{"padded", "B"}, {"direct", "A"}, {"padded", "B"}, {"direct", "A"}, {"padded", "B"}, {"direct", "A2"}}));

  FirebaseFlag::SetIsEnabled(false);
  service().Fetch();
  Step(2);
  EXPECT_EQ(AbEvents().size(), 6u) << "nothing is reported while Firebase is off";
}

TEST_F(MobileFirebaseRemoteConfigServiceTest, LiveUpdatesTellTheUpdatedKeysRepositoriesOnTheMainThread) {
  // The first two share a name: the later registration takes the place of the first, so earlier
  // hears nothing.
  CountingRepository earlier("rule"), later("rule"), other("other");
  Registry::Register(&earlier);
  Registry::Register(&later);
  Registry::Register(&other);
  StartUp();
  const std::size_t activations = Calls("ActivateAsync()");

  // The update and its activation both come on the SDK's threads.
  remote().SetActivateAnswer({1, false, true});
  auto& listener = remote().OnConfigUpdateListener();
  // join makes sure the update was delivered before the frames run. "rule" is listed twice and
  // told twice; "unknown" has no repository and leaves a warning.
  std::thread([&listener] { listener.Invoke({RemoteConfigError::None, {"rule", "unknown", "rule"}}); }).join();
  Step(3);
  EXPECT_EQ(Calls("ActivateAsync()"), activations + 1);
  EXPECT_EQ(earlier.told, 0);
  EXPECT_EQ(later.told, 2);
  EXPECT_TRUE(later.allOnMainThread);
  EXPECT_EQ(other.told, 0);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Warning,
                                  R"([Firebase,RemoteConfig] FirebaseRemoteConfigRegistry->OnValueChanged )"
                                  R"({"key":"unknown","reason":"_repositories doesn't contains such key"})"),
            1u);

  // An update that carries an error is dropped before activation, so other is not told although
  // its key is listed and registered.
  remote().OnConfigUpdateListener().Invoke({RemoteConfigError::Unknown, {"other"}});
  Step(3);
  EXPECT_EQ(Calls("ActivateAsync()"), activations + 1);
  EXPECT_EQ(other.told, 0);
}

}  // namespace
