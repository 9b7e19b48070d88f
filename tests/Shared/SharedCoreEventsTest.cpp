/*
 * Covers the process-wide events and the table of build symbols. A new session raised on another
 * thread has to wait for the main thread's next step before subscribers hear of it. An audio-ad
 * invocation raises its event first and then calls the registered handlers in the order they were
 * added, stopping at the first that throws. The symbol table is checked for its size, its ends,
 * the number switched on and its refusal of unlisted names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Engine/MainThread.h"
#include "Shared/SharedCoreEvents.h"
#include "Shared/SharedSymbols.h"
#include "Support/EngineFixture.h"

using Shared::SharedCoreEvents;
using Shared::SharedSymbols;

namespace {

class SharedCoreEventsTest : public TestSupport::EngineTest {};

TEST_F(SharedCoreEventsTest, TheNewSessionReachesEverySubscriberOnTheMainThread) {
  SharedCoreEvents::Session::InvokeNewSessionHandlers(1);  // nobody listens: nothing happens

  std::vector<std::int64_t> first, second;
  std::vector<bool> onMainThread;
  auto a = SharedCoreEvents::Session::OnNewSessionCreatedEvent().Scoped([&](std::int64_t id) {
    first.push_back(id);
    onMainThread.push_back(Engine::MainThread::IsMainThread());
  });
  auto b = SharedCoreEvents::Session::OnNewSessionCreatedEvent().Scoped([&](std::int64_t id) { second.push_back(id); });
  SharedCoreEvents::Session::InvokeNewSessionHandlers(42);
  EXPECT_EQ(first, std::vector<std::int64_t>{42});
  EXPECT_EQ(second, std::vector<std::int64_t>{42});

  // join() makes sure the raise is over before the check, so a count still at 1 means the event is
  // queued for the main thread, not that the thread was slow.
  std::thread([] { SharedCoreEvents::Session::InvokeNewSessionHandlers(7); }).join();
  EXPECT_EQ(first.size(), 1u) << "raised on the session's thread";
  Step();
  EXPECT_EQ(first, (std::vector<std::int64_t>{42, 7}));
  // The second true belongs to the event raised on the worker thread: its handler ran on the main
  // thread all the same.
  EXPECT_EQ(onMainThread, (std::vector<bool>{true, true}));
}

// Writes its name into a trace shared with the event's subscriber, so that one list shows the
// order of them all.
struct Started : Shared::Service::AudioAds::Handlers::IAudioAdPlaybackStartedHandler {
  Started(std::vector<std::string>* t, std::string n) : trace(t), name(std::move(n)) {}
  std::vector<std::string>* trace;
  std::string name;
  void Handle() override { trace->push_back(name); }
};
struct Completed : Shared::Service::AudioAds::Handlers::IAudioAdPlaybackCompletedHandler {
  explicit Completed(bool f) : fail(f) {}
  bool fail;
  int calls = 0;
  void Handle() override {
    // Counted before the throw, so a failing handler also shows as called.
    ++calls;
    if (fail) throw std::runtime_error("completed failed");
  }
};

TEST_F(SharedCoreEventsTest, AudioAdInvocationsRaiseTheEventThenTheHandlersEachHeldOnce) {
  // The sets are process-wide: the handlers live as long.
  static std::vector<std::string> trace;
  static Started one(&trace, "one"), two(&trace, "two");
  static Completed failing(true), after(false);
  // The trace is static, so a repeat of the test in the same process would otherwise start with
  // the old entries.
  trace.clear();
  // Four entries leave two handlers: the repeated one is held once and the null is dropped, as the
  // size of 2 below shows.
  SharedCoreEvents::AudioAds::Add({&one, &two, &one, nullptr});
  SharedCoreEvents::AudioAds::Add({&failing, &after});
  auto sub = SharedCoreEvents::AudioAds::OnAdPlaybackStartedEvent().Scoped([] { trace.push_back("event"); });

  SharedCoreEvents::AudioAds::InvokeAdPlaybackStartedHandlers();
  EXPECT_EQ(trace, (std::vector<std::string>{"event", "one", "two"}));
  EXPECT_EQ(SharedCoreEvents::AudioAds::AdPlaybackStartedHandlers().size(), 2u);
  // The exception goes through to whoever raised the event, so the order of Add() decides which
  // handlers still ran: here the first throws and the second is not reached.
  EXPECT_THROW(SharedCoreEvents::AudioAds::InvokeAdPlaybackCompletedHandlers(), std::runtime_error);
  EXPECT_EQ(after.calls, 0) << "an error stops the rest";
}

TEST(SharedSymbolsTest, EnablesListsThirtySymbolsWithTheSwitchValues) {
  EXPECT_EQ(SharedSymbols::Enables.size(), 30u);
  for (const char* unlisted : {"IS_DEVELOPMENT", "AUDIO_ODEEO", "AUDIO_GADSME", "INPLAY_ADVERTY"})
    EXPECT_FALSE(SharedSymbols::Enables.Contains(unlisted)) << unlisted;
  // Looking up an unlisted name throws, unlike std::map, whose operator[] would quietly insert an
  // entry.
  EXPECT_THROW(SharedSymbols::Enables["IS_DEVELOPMENT"], std::out_of_range);
  EXPECT_EQ(SharedSymbols::Enables.begin()->first, "APPSTORE");
  EXPECT_EQ((SharedSymbols::Enables.end() - 1)->first, "PUBMATIC");
  int enabled = 0;
  // A bool adds 0 or 1, so the sum is the number of symbols switched on, 11 of the 30.
  for (const auto& [symbol, value] : SharedSymbols::Enables) enabled += value;
  EXPECT_EQ(enabled, 11);

  struct Case {
    const char* symbol;
    bool value;
  };
  const Case cases[] = {
      {"GADSME", SharedSymbols::InPlayGadsmeEnable}, {"GADSME_AUDIO", SharedSymbols::GadsmeAudioEnable},
      {"GOOGLE_PLAY", true},  {"USING_UMP", true}, {"IN_APP_UPDATE", true}, {"AUDIO_ADS", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SharedSymbols::Enables[c.symbol], c.value) << c.symbol;
  // Checked while compiling, so a build with IsDevelopment set does not get as far as running this
  // test.
  static_assert(!SharedSymbols::IsDevelopment);
}

}  // namespace
