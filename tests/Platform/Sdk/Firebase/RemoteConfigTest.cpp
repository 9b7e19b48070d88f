/*
 * Tests the two-stage life of remote settings: FetchAsync brings the server's values in, and
 * ActivateAsync makes them visible to GetValue and AllValues. SetServerValues and LoadServerValues
 * define what the server holds, while SetFetchAnswer and SetActivateAnswer set when an answer
 * comes, whether it fails and on which thread. PushConfigUpdate plays a change made on the server
 * and notifies the listeners, who must activate it themselves. The tests share the default
 * instance with the code they exercise, so answers set for one call stay in force until they are
 * set again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Engine/MainThread.h"
#include "Platform/Sdk/Firebase/RemoteConfig.h"
#include "Support/EngineFixture.h"

using namespace Sdk::Firebase;
using nlohmann::ordered_json;
using std::chrono::seconds;

namespace {

class RemoteConfigTest : public TestSupport::EngineTest {
 protected:
  // Keeps the order in which AllValues gives the keys, so tests can check the order as well as the
  // content.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : config.AllValues()) keys.push_back(key);
    return keys;
  }
  // Fetches and activates the server's values inside the calls.
  void FetchAndActivateAtOnce() {
    // Zero frames lets both calls finish before they return, so activation finds the fetched
    // values without a Step in between. The empty answers at the end restore the default of one
    // frame, which the tests count on afterwards.
    config.SetFetchAnswer({0, false});
    config.SetActivateAnswer({0, false});
    config.FetchAsync(seconds(0));
    config.ActivateAsync();
    config.SetFetchAnswer({});
    config.SetActivateAnswer({});
  }

  RemoteConfig& config = RemoteConfig::DefaultInstance();
};

TEST_F(RemoteConfigTest, FetchedValuesShowOnlyOnceActivated) {
  // Values are read back as text: the number 3 becomes "3" and the nested object becomes compact
  // JSON.
  config.SetServerValues(ordered_json{{"greeting", "hi"}, {"level", 3}, {"ab", {{"ab_variant", "B"}}}});
  EXPECT_EQ(config.Info().LastFetchStatus, LastFetchStatus::Pending);

  auto fetch = config.FetchAsync(seconds(0));
  int continued = 0;
  // The continuation runs in the same frame as the completion, and the fetch status is already
  // updated by then.
  fetch->ContinueWithOnMainThread([&](const Task<void>& t) {
    ++continued;
    EXPECT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_EQ(config.Info().LastFetchStatus, LastFetchStatus::Success);
  });
  EXPECT_FALSE(fetch->IsCompleted());
  Step();
  EXPECT_TRUE(fetch->IsCompletedSuccessfully());
  EXPECT_EQ(continued, 1);
  // The fetch has succeeded, but nothing is visible before activation.
  EXPECT_EQ(config.GetValue("greeting").StringValue, "");
  EXPECT_TRUE(config.AllValues().empty());

  auto activate = config.ActivateAsync();
  EXPECT_FALSE(activate->IsCompleted());
  Step();
  ASSERT_TRUE(activate->IsCompletedSuccessfully());
  // The result tells whether activation applied new values: true here, and false below when
  // nothing new was fetched.
  EXPECT_TRUE(activate->Result());
  EXPECT_EQ(config.GetValue("greeting").StringValue, "hi");
  EXPECT_EQ(config.GetValue("level").StringValue, "3");
  EXPECT_EQ(config.GetValue("ab").StringValue, R"({"ab_variant":"B"})");
  // An unknown key reads as an empty text and not as an error.
  EXPECT_EQ(config.GetValue("absent").StringValue, "");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"greeting", "level", "ab"}));

  // Nothing new was fetched: the second activation reports no change.
  auto again = config.ActivateAsync();
  Step();
  EXPECT_FALSE(again->Result());
  EXPECT_EQ(config.calls(), (std::vector<std::string>{"FetchAsync(0)", "ActivateAsync()", "ActivateAsync()"}));
}

TEST_F(RemoteConfigTest, AnswersCanBeDelayedOrFailed) {
  config.SetServerValues(ordered_json{{"k", "old"}});
  FetchAndActivateAtOnce();
  ASSERT_EQ(config.GetValue("k").StringValue, "old");

  config.SetServerValues(ordered_json{{"k", "new"}});
  // Three frames: still open after Step(2), done on the next one. Meanwhile the status goes back
  // to Pending although an earlier fetch succeeded.
  config.SetFetchAnswer({3, false});
  auto slow = config.FetchAsync(seconds(0));
  Step(2);
  EXPECT_FALSE(slow->IsCompleted());
  EXPECT_EQ(config.Info().LastFetchStatus, LastFetchStatus::Pending);
  Step();
  EXPECT_TRUE(slow->IsCompletedSuccessfully());

  // Fails after one frame. The values fetched just before must survive this, as the end of the
  // test shows.
  config.SetFetchAnswer({1, true});
  auto failed = config.FetchAsync(seconds(0));
  Step();
  EXPECT_TRUE(failed->IsFaulted());
  EXPECT_FALSE(failed->Exception().empty());
  EXPECT_EQ(config.Info().LastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(Engine::Enum<LastFetchStatus>::Name(config.Info().LastFetchStatus), "Failure");

  // The successful fetch is still waiting; a failed activation does not apply it.
  config.SetActivateAnswer({1, true});
  auto refused = config.ActivateAsync();
  Step();
  EXPECT_TRUE(refused->IsFaulted());
  // A failed task has no result, so reading it throws instead of returning false.
  EXPECT_THROW(refused->Result(), std::logic_error);
  EXPECT_EQ(config.GetValue("k").StringValue, "old");
  config.SetActivateAnswer({});
  auto applied = config.ActivateAsync();
  Step();
  EXPECT_TRUE(applied->Result());
  EXPECT_EQ(config.GetValue("k").StringValue, "new");
}

TEST_F(RemoteConfigTest, UpdateListenerHearsChangedKeysAndActivatesThem) {
  config.SetServerValues(ordered_json{{"a", "1"}, {"b", "2"}, {"c", "3"}});
  FetchAndActivateAtOnce();

  std::vector<ConfigUpdateEventArgs> heard;
  // Activates just when the update carries no error, so the failed push further down changes
  // nothing.
  config.OnConfigUpdateListener().Subscribe([&](const ConfigUpdateEventArgs& args) {
    heard.push_back(args);
    if (args.Error == RemoteConfigError::None) config.ActivateAsync();
  });
  // Compared with the active values, "a" is the same, "b" changed, "d" is new and "c" is gone. The
  // listener hears b, d, c: changed and new keys in pushed order, then the removed one.
  config.PushConfigUpdate(ordered_json{{"a", "1"}, {"b", "20"}, {"d", "4"}});
  EXPECT_TRUE(heard.empty());
  Step();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].Error, RemoteConfigError::None);
  EXPECT_EQ(heard[0].UpdatedKeys, (std::vector<std::string>{"b", "d", "c"}));
  // The listener has only asked for the activation in this frame; it takes effect on the next
  // Step, when "b" becomes 20 and "c" disappears.
  EXPECT_EQ(config.GetValue("b").StringValue, "2");
  Step();
  EXPECT_EQ(config.GetValue("b").StringValue, "20");
  EXPECT_EQ(config.GetValue("c").StringValue, "");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"a", "b", "d"}));

  // A failed update reaches the listener with an error and no keys, and "a" keeps its old value.
  config.PushConfigUpdate(ordered_json{{"a", "9"}}, {1, true});
  Step();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].Error, RemoteConfigError::Unknown);
  EXPECT_TRUE(heard[1].UpdatedKeys.empty());
  Step();
  EXPECT_EQ(config.GetValue("a").StringValue, "1");
}

TEST_F(RemoteConfigTest, ServerValuesComeFromAFile) {
  const auto dir = std::filesystem::path(testing::TempDir()) / "remote-config-test";
  std::filesystem::create_directories(dir);
  {
    // Each temporary stream closes at the end of its statement, so the text is on disk before it
    // is loaded.
    std::ofstream(dir / "good.json") << R"({"z": "last", "flag": true})";
    std::ofstream(dir / "bad.json") << R"(["not", "an", "object"])";
  }
  config.LoadServerValues(dir / "good.json");
  FetchAndActivateAtOnce();
  // "z" stays ahead of "flag", so the order in the file is kept and not sorted.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"z", "flag"}));
  EXPECT_EQ(config.GetValue("flag").StringValue, "true");
  // The file parses as JSON, but its top level is an array and not an object. A missing file gives
  // the same type of exception.
  EXPECT_THROW(config.LoadServerValues(dir / "bad.json"), std::runtime_error);
  EXPECT_THROW(config.LoadServerValues(dir / "missing.json"), std::runtime_error);
  std::filesystem::remove_all(dir);
}

TEST_F(RemoteConfigTest, InfoCanFailAndAnswersCanComeFromAWorkerThread) {
  config.SetInfoThrows(true);
  EXPECT_THROW(config.Info(), std::runtime_error);
  config.SetInfoThrows(false);
  EXPECT_EQ(config.Info().LastFetchStatus, LastFetchStatus::Pending);

  config.SetServerValues(ordered_json{{"a", "1"}});
  // The third field moves the answer to a worker thread; the first two are the delay of 1 frame
  // and no failure.
  config.SetFetchAnswer({1, false, true});
  config.SetActivateAnswer({1, false, true});
  std::vector<bool> onMainThread;
  // Generic, so the same function can take the fetch task, the activation task and the update
  // event.
  auto note = [&](const auto&) { onMainThread.push_back(Engine::MainThread::IsMainThread()); };
  config.FetchAsync(seconds(0))->ContinueWith(note);
  config.OnConfigUpdateListener().Subscribe(note);
  Step();
  config.ActivateAsync()->ContinueWith(note);
  config.PushConfigUpdate(ordered_json{{"a", "2"}}, {1, false, true});
  Step();
  // One entry each for the fetch, the activation and the update, none of them on the main thread.
  EXPECT_EQ(onMainThread, (std::vector<bool>{false, false, false}));
  // This listener does not activate, so the pushed "2" is not visible yet.
  EXPECT_EQ(config.GetValue("a").StringValue, "1");
}

}  // namespace
