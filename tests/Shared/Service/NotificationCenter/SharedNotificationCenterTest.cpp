/*
 * Tests a process-wide bus on which callbacks are registered under a string id and run by Notify
 * with that id. The callbacks built here write to the fixture's own lists, so a test reads back
 * who ran, for which id and with which parameter pointer. Registration goes through the fixture,
 * which remembers each pair and takes it off the bus afterwards. The tests fix the rules of the
 * listener list: no duplicates, no empty lists left behind, registration order, and changes made
 * during a walk taking effect in that walk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Shared/Service/NotificationCenter/SharedNotificationCenter.h"

using Shared::Service::NotificationCenter::SharedNotificationCenter;

namespace {

using Callback = SharedNotificationCenter::Callback;
using Parameters = SharedNotificationCenter::Parameters;

// The bus is process-wide: each test uses its own ids and removes what it registered.
class SharedNotificationCenterTest : public ::testing::Test {
 protected:
  // The name is copied into the callback but the fixture is held by pointer, so the callback must
  // be off the bus before the fixture dies. Make("a") notified with "test_once" records
  // "a@test_once".
  Callback Make(std::string name) {
    return SharedNotificationCenter::MakeCallback([this, name](const std::string& cmd, const Parameters* parameters) {
      calls.push_back(name + "@" + cmd);
      seenParameters.push_back(parameters);
    });
  }
  // May pass pairs that the test has already removed, or the same pair twice, so Unregister has to
  // accept an id or callback that is no longer listed.
  void TearDown() override {
    for (const auto& [id, callback] : registered) SharedNotificationCenter::Unregister(id, callback);
  }
  // Tests should register through this and not straight on the bus, or the callback outlives the
  // fixture it points to.
  void Register(const std::string& id, const Callback& callback) {
    SharedNotificationCenter::Register(id, callback);
    registered.emplace_back(id, callback);
  }

  std::vector<std::string> calls;
  // Addresses only, kept to compare identity; the objects belong to the test that called Notify.
  std::vector<const Parameters*> seenParameters;
  std::vector<std::pair<std::string, Callback>> registered;
};

TEST_F(SharedNotificationCenterTest, ACallbackIsListedOnceAndTheLastUnregisterDropsTheId) {
  // Notifying an id with no listeners must not leave an empty entry behind, as a map lookup that
  // inserts would.
  SharedNotificationCenter::Notify("test_nobody");
  EXPECT_FALSE(SharedNotificationCenter::Listeners().contains("test_nobody"));

  Callback a = Make("a");
  Register("test_once", a);
  Register("test_once", a);
  SharedNotificationCenter::Notify("test_once");
  EXPECT_EQ(calls, (std::vector<std::string>{"a@test_once"}));

  // Removing a callback that was never listed leaves the list and its id as they are.
  SharedNotificationCenter::Unregister("test_once", Make("stranger"));
  EXPECT_EQ(SharedNotificationCenter::Listeners().at("test_once")->size(), 1u);
  SharedNotificationCenter::Unregister("test_once", a);
  EXPECT_FALSE(SharedNotificationCenter::Listeners().contains("test_once"));
  SharedNotificationCenter::Notify("test_once");
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SharedNotificationCenterTest, CallbacksRunInRegistrationOrderWithTheSameParameters) {
  Register("test_order", Make("first"));
  Register("test_order", Make("second"));
  Register("test_other", Make("elsewhere"));
  Parameters parameters{{"placement", Shared::Utils::Boxed("home")}};
  SharedNotificationCenter::Notify("test_order", &parameters);
  EXPECT_EQ(calls, (std::vector<std::string>{"first@test_order", "second@test_order"}));
  EXPECT_EQ(seenParameters, (std::vector<const Parameters*>{&parameters, &parameters}));
}

TEST_F(SharedNotificationCenterTest, TheWalkReadsTheLiveList) {
  // "adder" registers "late", which runs in the same walk; "quitter" removes itself, so "skipped"
  // moves into its place and is passed over; the walk then reaches "late".
  Callback late = Make("late");
  Callback skipped = Make("skipped");
  // Declared before it is built because its own lambda needs the finished callback to unregister
  // itself; the capture by reference reads it at call time.
  Callback quitter;
  Callback adder = SharedNotificationCenter::MakeCallback([&](const std::string& cmd, const Parameters*) {
    calls.push_back("adder@" + cmd);
    Register("test_live", late);
  });
  quitter = SharedNotificationCenter::MakeCallback([&](const std::string& cmd, const Parameters*) {
    calls.push_back("quitter@" + cmd);
    SharedNotificationCenter::Unregister("test_live", quitter);
  });
  Register("test_live", adder);
  Register("test_live", quitter);
  Register("test_live", skipped);
  SharedNotificationCenter::Notify("test_live");
  EXPECT_EQ(calls, (std::vector<std::string>{"adder@test_live", "quitter@test_live", "late@test_live"}));
  calls.clear();
  // The list is now adder, skipped, late. The adder registers "late" again, which changes nothing
  // because it is already listed.
  SharedNotificationCenter::Notify("test_live");
  EXPECT_EQ(calls, (std::vector<std::string>{"adder@test_live", "skipped@test_live", "late@test_live"}));
}

}  // namespace
