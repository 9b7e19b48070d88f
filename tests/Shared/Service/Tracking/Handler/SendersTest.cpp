/*
 * Checks the exact calls that the AppsFlyer, Firebase, AppMetrica and LevelPlay senders make for
 * tracked events and user properties. Each test installs the senders through the fixture, tracks
 * something and compares the recorded call texts in order. Reading AppMetrica's or Firebase's list
 * also takes the calls away, so a later read shows only what came since, and several tests rely on
 * this. AppMetrica holds events until it is activated, so tests about other matters activate it
 * before they track.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SenderFixture.h"
#include "Shared/Service/Tracking/TrackingEvent/AdImpressionEvent.h"
#include "Shared/Service/Tracking/TrackingEvent/GameEndParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GooglePlayPurchasingParams.h"
#include "Shared/Service/Tracking/TrackingScreen.h"

using namespace Shared::Core::IoC;
using namespace Shared::Service::Tracking;
using namespace Shared::Service::Tracking::TrackingEvent;
using namespace TrackingTest;
using Shared::Service::Firebase::FirebaseFlag;

namespace {

class SendersTest : public SenderFixture {};

// The call and its first argument only, for the routing of whole events.
std::vector<std::string> Heads(const std::vector<std::string>& calls) {
  std::vector<std::string> out;
  // Cuts at the first comma or brace: a ReportEvent call keeps its event name, while
  // ReportAdRevenue({...}) shrinks to "ReportAdRevenue(". A call with neither is kept whole, since
  // substr takes npos as "to the end".
  for (const std::string& c : calls) out.push_back(c.substr(0, c.find_first_of(",{")));
  return out;
}

AdImpressionEvent Impression(std::optional<std::string> format) {
  AdImpressionEvent e("ironSource", "unity", "unit", std::move(format), "USD", 0.25);
  e.SetCountry("US");
  // Differs from the constructor's "unit" on purpose of comparison: AppsFlyer's ad_unit carries
  // "unit-id", AppMetrica's AdUnitName carries "unit".
  e.SetAdUnitId("unit-id");
  e.SetPlacement("home");
  return e;
}

TEST_F(SendersTest, EachKindOfEventReachesTheSdksOfTheRoutingTable) {
  InstallSenders();
  // AppsFlyer's sendEvent uses the name given by the matching rule, so ad_impression goes out as
  // af_impression. The next test publishes no rules and sees logAdRevenue alone.
  PublishRules(R"([{"eventName": "ad_impression", "paramCondition": "true", "appsflyerEventName": "af_impression"},
                   {"eventName": "game_end", "paramCondition": "true", "appsflyerEventName": "af_game_end"},
                   {"eventName": "GoogleSubscriptionParams", "paramCondition": "true",
                    "appsflyerEventName": "af_subscription"}])");
  mmp().Initialize();
  ActivateAppMetrica();
  GooglePlaySubscriptionParams subscription;
  subscription.SetPriceAmountMicros(4990000);
  subscription.SetPriceCurrencyCode("EUR");
  subscription.SetProductId("premium_month");
  subscription.SetJson(R"({"orderId":"GPA.1"})");
  subscription.SetSignature("c2ln");
  GooglePlayInAppParams inApp;  // no flat form: no SDK hears of it
  TrackingUtility::Track(Impression("banner"));
  TrackingUtility::Track(subscription);
  TrackingUtility::Track(GameEndParams::Success(30, CrashReason::None()));
  TrackingUtility::Track(inApp);
  // An impression makes two AppsFlyer calls, the revenue record first and then the renamed event.
  // The subscription makes none, here or in Firebase.
  EXPECT_EQ(Heads(AppsFlyer()),
            (std::vector<std::string>{"logAdRevenue(", R"(sendEvent("af_impression")", R"(sendEvent("af_game_end")"}));
  EXPECT_EQ(Heads(Firebase()), (std::vector<std::string>{R"(FirebaseAnalytics.LogEvent("ad_impression")",
                                                         R"(FirebaseAnalytics.LogEvent("game_end")"}));
  const std::vector<std::string> appMetrica = AppMetrica();
  EXPECT_EQ(Heads(appMetrica), (std::vector<std::string>{"ReportAdRevenue(", R"(ReportEvent("ad_impression")",
                                                         "ReportRevenue(", R"(ReportEvent("game_end")"}));
  // The receipt's JSON travels as a string inside the report, hence the escaped quotes, and the
  // price stays a whole number of micros.
  EXPECT_EQ(appMetrica.at(2), R"(ReportRevenue({"PriceMicros":4990000,"Currency":"EUR","ProductID":"premium_month",)"
                              R"("Receipt":{"Data":"{\"orderId\":\"GPA.1\"}","Signature":"c2ln"}}))");
}

TEST_F(SendersTest, AnImpressionsRevenueRecordsForAppsFlyerAndAppMetrica) {
  InstallSenders();
  ActivateAppMetrica();
  AdImpressionEvent e = Impression("banner");
  // Added parameters reach only AppMetrica's payload, where each value becomes text: 3 turns into
  // "3" and null into "null". AppsFlyer's AdditionalParameters show none of them.
  e.AddParams("level", 3);
  e.AddParams("ad_format", "stale");  // the format replaces it, in its place
  e.AddParams("segment", nullptr);
  TrackingUtility::Track(e);
  EXPECT_EQ(AppsFlyer(),
            (std::vector<std::string>{
                R"(logAdRevenue({"MonetizationNetwork":"unity","MediationNetwork":"IronSource",)"
                R"("CurrencyIso4217Code":"USD","EventRevenue":0.25,"AdditionalParameters":{"country":"US",)"
                R"("ad_unit":"unit-id","ad_type":"banner","placement":"home","auction_id":null,"creative_id":null,)"
                R"("mediation_ad_unit_name":null,"ab":null,"segment_name":null,"instance_name":null,)"
                R"("instance_id":null,"precision":null,"encrypted_cpm":null,"conversion_value":""}}))"}));
  // The same impression is also reported as a plain event, so only the first call is the revenue
  // record. Its AdPlacementName holds the format "banner", not the placement "home".
  EXPECT_EQ(AppMetrica().at(0),
            R"(ReportAdRevenue({"Revenue":0.25,"Currency":"USD","AdNetwork":"unity","AdUnitName":"unit",)"
            R"("AdPlacementName":"banner","AdType":"Banner","Payload":{"level":"3","ad_format":"banner",)"
            R"("segment":"null"}}))");

  // Three formats have an ad type of their own; an unlisted, empty or missing one falls back to
  // Other.
  const struct {
    std::optional<std::string> format;
    const char* type;
  } formats[] = {{"rewarded_video", "Rewarded"},
                 {"banner", "Banner"},
                 {"interstitial", "Interstitial"},
                 {"mrec", "Other"},
                 {"", "Other"},
                 {std::nullopt, "Other"}};
  for (const auto& f : formats) {
    SCOPED_TRACE(f.format.value_or("<missing>"));
    TrackingUtility::Track(Impression(f.format));
    // Index 0 is this round's report only because the read in the round before emptied the list.
    const std::string report = AppMetrica().at(0);
    EXPECT_NE(report.find(std::string(R"("AdType":")") + f.type + "\""), std::string::npos) << report;
    EXPECT_NE(report.find(R"("Payload":{"ad_format":)"), std::string::npos) << report;
  }
}

TEST_F(SendersTest, FirebaseTakesTheValuesItCanCarryAndAppMetricaTheWholeFlatForm) {
  InstallSenders();
  ActivateAppMetrica();
  // One value of each kind, with 1 << 40 = 1099511627776 chosen to overflow 32 bits. "last"
  // follows the values Firebase drops, to show that a dropped one does not end the conversion.
  TrackingParams game{{"i32", 5},           {"i64", std::int64_t{1} << 40},
                      {"f", 2.5f},          {"d", 0.1},
                      {"s", "x"},           {"b", false},
                      {"missing", nullptr}, {"screen", TrackingValue(TrackingScreen::Loading())},
                      {"last", 1}};
  TrackingUtility::Track(GameEndParams::Success(30, CrashReason::None(), game));
  EXPECT_EQ(Firebase(),
            (std::vector<std::string>{R"(FirebaseAnalytics.LogEvent("game_end", {"win":"True","reason_to_die":"null",)"
                                      R"("total_play_time":30,"interupted_reason":"null","i32":5,"i64":1099511627776,)"
                                      R"("f":2.5,"d":0.1,"s":"x","b":"False","last":1}))"}));
  // Two values are dropped but just one error is logged: null is skipped silently, while the
  // screen object is named in the message.
  EXPECT_EQ(log().Count(Engine::LogType::Error), 1u);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error,
                                  "FirebaseExtensions->ToFirebaseParams: ERROR: game_end "
                                  "screen Shared.Service.Tracking.TrackingScreen"),
            1u);
  // AppMetrica gets the parameters as one JSON string. Booleans stay bare, null is kept and the
  // screen becomes an object, where Firebase writes "True" and "False" as text.
  EXPECT_EQ(AppMetrica(),
            (std::vector<std::string>{R"(ReportEvent("game_end", "{\"win\":true,\"reason_to_die\":\"null\",)"
                                      R"(\"total_play_time\":30,\"interupted_reason\":\"null\",\"i32\":5,)"
                                      R"(\"i64\":1099511627776,\"f\":2.5,\"d\":0.1,\"s\":\"x\",\"b\":false,)"
                                      R"(\"missing\":null,\"screen\":{\"value\":\"loading\"},\"last\":1}"))"}));

  // The flag silences Firebase alone; AppMetrica still reports the event.
  FirebaseFlag::SetIsEnabled(false);
  TrackingUtility::Track(GameEndParams::Success(31, CrashReason::None()));
  EXPECT_TRUE(Firebase().empty());
  EXPECT_EQ(Heads(AppMetrica()), (std::vector<std::string>{R"(ReportEvent("game_end")"}));
}

// The screen of a reported "game_screen" event.
std::string ScreenOf(const std::string& call) {
  // The backslashes are part of the key, because the event's JSON sits escaped inside the call
  // text.
  const std::string_view key = R"(\"screen\":\")";
  const std::size_t at = call.find(key);
  // Returning the whole call makes a failed comparison show what was really sent.
  if (at == std::string::npos) return call;
  const std::size_t from = at + key.size();
  // The name ends at the backslash of its escaped closing quote, so a screen name holding a
  // backslash would be cut short.
  return call.substr(from, call.find('\\', from) - from);
}

std::vector<std::string> Screens(const std::vector<std::string>& calls) {
  std::vector<std::string> out;
  for (const std::string& c : calls) out.push_back(ScreenOf(c));
  return out;
}

TEST_F(SendersTest, AppMetricaKeepsEventsUntilActivationAndDrainsAHundredPerTrackedEvent) {
  InstallSenders();
  std::vector<std::string> early;
  for (int i = 0; i < 150; ++i) {
    early.push_back("s" + std::to_string(i));
    TrackingUtility::Track(TrackingScreen(early.back()));
  }
  EXPECT_TRUE(AppMetrica().empty());
  ActivateAppMetrica();
  // "first" joins behind the 150 waiting events, which makes 151. This call sends s0 to s99 and
  // leaves 51.
  TrackingUtility::Track(TrackingScreen("first"));
  EXPECT_EQ(Screens(AppMetrica()), std::vector<std::string>(early.begin(), early.begin() + 100));
  // The queue now holds s100 to s149, "first" and "second": 52 events, under the limit of 100, so
  // all go out.
  TrackingUtility::Track(TrackingScreen("second"));
  std::vector<std::string> rest(early.begin() + 100, early.end());
  rest.push_back("first");
  rest.push_back("second");
  EXPECT_EQ(Screens(AppMetrica()), rest);
  TrackingUtility::Track(TrackingScreen("third"));
  EXPECT_EQ(Screens(AppMetrica()), std::vector<std::string>{"third"});
}

TEST_F(SendersTest, InsideTheEditorAppMetricaHearsNothingAndKeepsNothing) {
  InstallSenders();
  Engine::Application::SetIsEditor(true);
  TrackingUtility::Track(TrackingScreen("before"));
  ActivateAppMetrica();
  TrackingUtility::Track(TrackingScreen("after"));
  EXPECT_TRUE(AppMetrica().empty());
  Engine::Application::SetIsEditor(false);
  // Had "before" or "after" been queued inside the editor, this event would have drained them
  // ahead of itself.
  TrackingUtility::Track(TrackingScreen("outside"));
  EXPECT_EQ(Screens(AppMetrica()), std::vector<std::string>{"outside"});
}

// A sub-sender whose work tracks another event, as an error logged while sending does.
struct NestingSubSender : Shared::Service::Tracking::Handler::AppMetrica::IAppMetricaTrackingHandler,
                          TrackingEventHandler {
  static constexpr std::string_view kFullName = "Test.NestingSubSender";
  // Tracks "nested" only on seeing "s0". The nested event carries another screen, so it does not
  // set off a further one and the recursion ends.
  void Handle(ITrackingEvent& e) override {
    // Events without a flat form fail the cast and are ignored.
    auto* event = dynamic_cast<IConvertableEvent*>(&e);
    const TrackingValue* screen = event ? event->ToConvertableEvent().Find("screen") : nullptr;
    if (screen && *screen == TrackingValue("s0")) TrackingUtility::Track(TrackingScreen("nested"));
  }
};

TEST_F(SendersTest, AnEventTrackedWhileTheQueueDrainsIsQueuedBehindItAndNothingIsSentTwice) {
  BindingTable nesting;
  nesting.Row<NestingSubSender, Shared::Service::Tracking::Handler::AppMetrica::IAppMetricaTrackingHandler,
              TrackingEventHandler>(1001, {ComponentAttribute()});
  InstallSenders(std::move(nesting));
  for (const char* s : {"s0", "s1", "s2"}) TrackingUtility::Track(TrackingScreen(s));
  ActivateAppMetrica();
  // The queue is s0, s1, s2, t when draining starts. Handling s0 tracks "nested", which lands
  // behind t and still goes out before this call returns.
  TrackingUtility::Track(TrackingScreen("t"));
  EXPECT_EQ(Screens(AppMetrica()), (std::vector<std::string>{"s0", "s1", "s2", "t", "nested"}));
  // Only "u" may appear now: anything else would be an event left behind or sent twice.
  TrackingUtility::Track(TrackingScreen("u"));
  EXPECT_EQ(Screens(AppMetrica()), std::vector<std::string>{"u"});
}

TEST_F(SendersTest, UserPropertiesReachEachSdkInItsForm) {
  InstallSenders();
  ActivateAppMetrica();
  Shared::Service::Tracking::ITrackingService& tracking =
      *container->Resolve<Shared::Service::Tracking::ITrackingService>();
  tracking.SetUserProperty("skin", "red");
  tracking.SetUserProperty("level", 3);
  tracking.SetUserProperty("ratio", 0.5);
  tracking.SetUserProperty("none", nullptr);
  // LevelPlay and Firebase take text only, so 3 becomes "3" and null becomes an empty string.
  EXPECT_EQ(LevelPlay(), (std::vector<std::string>{
                             R"(setSegment({"customs":{"skin":"red"}}))", R"(setSegment({"customs":{"level":"3"}}))",
                             R"(setSegment({"customs":{"ratio":"0.5"}}))", R"(setSegment({"customs":{"none":""}}))"}));
  EXPECT_EQ(Firebase(), (std::vector<std::string>{R"(FirebaseAnalytics.SetUserProperty("skin", "red"))",
                                                  R"(FirebaseAnalytics.SetUserProperty("level", "3"))",
                                                  R"(FirebaseAnalytics.SetUserProperty("ratio", "0.5"))",
                                                  R"(FirebaseAnalytics.SetUserProperty("none", ""))"}));
  // AppMetrica gets just two of the four: the string as it is and the int as 3.0. The double and
  // the null produce no profile report.
  EXPECT_EQ(AppMetrica(),
            (std::vector<std::string>{R"(ReportUserProfile({"skin":"red"}))", R"(ReportUserProfile({"level":3.0}))"}));
  FirebaseFlag::SetIsEnabled(false);
  tracking.SetUserProperty("skin", "blue");
  EXPECT_TRUE(Firebase().empty());
}

}  // namespace
