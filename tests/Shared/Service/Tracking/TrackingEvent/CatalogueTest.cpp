/*
 * Pins down what each tracking event sends: its name, its keys in order, the type of each value
 * and its counter key. A table holds one row per factory or constructor call, and a single test
 * walks it, building the event, setting the counter where there is one and comparing the flat
 * form. Two further tests cover what a table row cannot show: what happens when the cached flat
 * form is asked for again, and how the list of loading times is sorted and cut.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../TrackingTestSupport.h"
#include "Shared/Service/Tracking/TrackingEvent/AbTestParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdClickedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdClosedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdImpressionEvent.h"
#include "Shared/Service/Tracking/TrackingEvent/AdLoadFailedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdLoadParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdLoadSucceededParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdNotReadyParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdReadyParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdRewardedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdShowFailedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/AdShowSucceededParams.h"
#include "Shared/Service/Tracking/TrackingEvent/BrightSDKParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GameEndParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GameErrorParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GameInterruptedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GameResourceParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GameRestartParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GameScreenParams.h"
#include "Shared/Service/Tracking/TrackingEvent/GameStartParams.h"
#include "Shared/Service/Tracking/TrackingEvent/IapPurchasedParams.h"
#include "Shared/Service/Tracking/TrackingEvent/InstallReferrerParams.h"
#include "Shared/Service/Tracking/TrackingEvent/LoadingToHomeParams.h"
#include "Shared/Service/Tracking/TrackingEvent/SessionStartEvent.h"
#include "Shared/Service/Tracking/TrackingEvent/SizeUpGameParams.h"
#include "Shared/Service/Tracking/TrackingEvent/SkinSelectGameParams.h"
#include "Shared/Service/Tracking/TrackingEvent/TutorialParams.h"

using namespace Shared::Service::Tracking;
using namespace Shared::Service::Tracking::TrackingEvent;
using TrackingTest::Json;
using TrackingTest::Widths;

namespace {

// One expected event. The strings are literals, so a row owns nothing but its builder, and an
// event is made only when the test calls it.
struct Row {
  // Shown by SCOPED_TRACE when a check fails, and otherwise unused, so it should tell apart rows
  // for the same event.
  const char* label;
  std::function<std::unique_ptr<IConvertableEvent>()> make;
  const char* eventName;
  const char* countKey;  // "" for an event without a counter
  const char* json;      // the flat form with the counter at 7
  // One letter per value, in key order: b for bool, s for string, i for a 32-bit and l for a
  // 64-bit integer, f for float, d for double, n for null. Its length therefore equals the number
  // of keys.
  const char* widths;
};

// Turns a builder that returns an event by value into one that returns it on the heap behind the
// common interface, so that unrelated event types fit in one table. E has to be written out at
// each use, since it cannot be deduced from a lambda passed as a std::function. The builder is
// copied into the returned closure and can be called repeatedly.
template <class E>
std::function<std::unique_ptr<IConvertableEvent>()> Make(std::function<E()> build) {
  return [build] { return std::make_unique<E>(build()); };
}

// Rewarded ads' error codes come as any value.
constexpr int kErrorCode = 509;

// When adding a row, note how absent text is written, because events differ. An absent placement,
// message or package name is a real null (width n), while absent mediation names become the string
// "null" (width s). In a failure log the absent half is left empty: code "509" without a
// description gives "509 - ", and description "d" without a code gives " - d". The place of
// "count" differs too: directly after ad_units in the load events, after placement in most others,
// and after the log in ad_show_failed.
const Row kRows[] = {
    // Game, session and app events.
    {"GameStartParams", Make<GameStartParams>([] { return GameStartParams(); }), "game_start", "", "{}", ""},
    {"GameEndParams.Success", Make<GameEndParams>([] { return GameEndParams::Success(120, CrashReason::None()); }),
     "game_end", "", R"({"win":true,"reason_to_die":"null","total_play_time":120,"interupted_reason":"null"})", "bsis"},
    {"GameEndParams.Fail with game-specific parameters, one replacing an own one", Make<GameEndParams>([] {
       // The game's parameters are laid over the event's own. "win" keeps its first place but
       // changes from a bool to the string "x", so the widths start with s instead of b, and the
       // new key "extra" goes to the end.
       return GameEndParams::Fail(ReasonToDie("eaten"), 30, CrashReason::Anr(),
                                  TrackingParams{{"win", "x"}, {"extra", 1.5}});
     }),
     "game_end", "",
     R"({"win":"x","reason_to_die":"eaten","total_play_time":30,"interupted_reason":"anr","extra":1.5})", "ssisd"},
    {"GameResourceParams.Earned without an exchange item", Make<GameResourceParams>([] {
       // With no exchange item passed, the key is left out altogether, which gives four values.
       // The amount 50 is written as a 64-bit integer although the literal is an int.
       return GameResourceParams::Earned(CurrencyName("gold"), 50, EventSource("game_end"));
     }),
     "game_resource", "", R"({"type":"earned","currency_name":"gold","currency_amount":50,"source":"game_end"})",
     "ssls"},
    {"GameResourceParams.Spent with the empty exchange item", Make<GameResourceParams>([] {
       // NoItem() is not the same as passing nothing: the key is written with the text "null",
       // which makes five values where the row above has four.
       return GameResourceParams::Spent(CurrencyName("gold"), 5, EventSource::Unknown(), ExchangeItem::NoItem());
     }),
     "game_resource", "",
     R"({"type":"spent","currency_name":"gold","currency_amount":5,"source":"unknown","exchange_item":"null"})",
     "sslss"},
    {"GameRestartParams", Make<GameRestartParams>([] { return GameRestartParams(GameRestartLocation("game_end")); }),
     "game_restart", "", R"({"location":"game_end"})", "s"},
    {"GameScreenParams", Make<GameScreenParams>([] { return GameScreenParams(TrackingScreen::Loading()); }),
     "game_screen", "scene_count_loading", R"({"screen":"loading","count":7})", "sl"},
    {"GameErrorParams", Make<GameErrorParams>([] { return GameErrorParams("boom", LogSeverity::Exception()); }),
     "game_error", "", R"({"severity":"exception","message":"boom"})", "ss"},
    {"GameErrorParams without a message",
     Make<GameErrorParams>([] { return GameErrorParams(std::nullopt, LogSeverity::Error()); }), "game_error", "",
     R"({"severity":"error","message":null})", "sn"},
    {"GameInterruptedParams", Make<GameInterruptedParams>([] {
       // Here the caller's parameters come first and the event's own "reason" last, the reverse of
       // GameEndParams, where the extra ones follow.
       return GameInterruptedParams(CrashReason::LowMemory(), TrackingParams{{"screen", "home"}, {"level", 3}});
     }),
     "game_interupted", "", R"({"screen":"home","level":3,"reason":"low_memory"})", "sis"},
    {"SizeUpGameParams", Make<SizeUpGameParams>([] { return SizeUpGameParams(2, "normal", 0, "park"); }), "size_up",
     "size_up_count", R"({"size_level":2,"status":"normal","growth_rate":0,"location":"park"})", "isls"},
    {"SkinSelectGameParams", Make<SkinSelectGameParams>([] { return SkinSelectGameParams("a", "b", "owned"); }),
     "skin_select", "skin_select_count", R"({"current_skin":"a","change_skin":"b","status":"owned"})", "sss"},
    {"AbTestParams", Make<AbTestParams>([] { return AbTestParams("cfg", "B"); }), "ab_testing", "",
     R"({"config_name":"cfg","ab_variant":"B"})", "ss"},
    {"TutorialParams", Make<TutorialParams>([] { return TutorialParams(3); }), "tutorial", "", R"({"step":3})", "i"},
    {"GameTutorialParams", Make<GameTutorialParams>([] { return GameTutorialParams(4); }), "tutorial", "",
     R"({"step":4})", "i"},
    {"LoadingToHomeParams", Make<LoadingToHomeParams>([] {
       // The services are reordered by time, longest first, so b with 1.25 comes before a with
       // 0.5. The total "time" is appended after them, although 2.5 is the largest number.
       return LoadingToHomeParams(2.5f, Shared::Utils::OrderedMap<std::string, float>{{"a", 0.5f}, {"b", 1.25f}});
     }),
     "loading_to_home", "", R"({"b":1.25,"a":0.5,"time":2.5})", "fff"},
    {"InstallReferrerParams without a referrer", Make<InstallReferrerParams>([] { return InstallReferrerParams(); }),
     "install_referrer", "",
     R"({"googlePlayInstantParam":false,"installReferrer":"null","installBeginTimestampSeconds":0,)"
     R"("installBeginTimestampServerSeconds":0,"installVersion":"null","referrerClickTimestampSeconds":0,)"
     R"("referrerClickTimestampServerSeconds":0})",
     "bsllsll"},
    {"SessionStartEvent", Make<SessionStartEvent>([] { return SessionStartEvent(42, "Main", "com.x"); }),
     "session_start_customs", "", R"({"session_id":42,"class_name":"Main","package_name":"com.x"})", "lss"},
    {"SessionPauseEvent", Make<SessionPauseEvent>([] { return SessionPauseEvent(42, "Main", std::nullopt); }),
     "session_pause_customs", "", R"({"session_id":42,"class_name":"Main","package_name":null})", "lsn"},
    {"SessionResumeEvent", Make<SessionResumeEvent>([] { return SessionResumeEvent(43, "Main", "com.x"); }),
     "session_resume_customs", "", R"({"session_id":43,"class_name":"Main","package_name":"com.x"})", "lss"},
    {"IapPurchasedParams",
     Make<IapPurchasedParams>([] { return IapPurchasedParams(IapPackageId("p1"), IapScreen("shop")); }),
     "iap_purchased", "", R"({"screen":"shop","package_id":"p1"})", "ss"},
    {"BrightSDKParams",
     Make<BrightSDKParams>([] { return BrightSDKParams(BrightSDKScreen("home"), BrightSDKAction::OptIn()); }),
     "bright_sdk", "", R"({"screen":"home","action":"opt_in"})", "ss"},

    // Ad events.
    {"AdLoadParams.RewardedAdLoadParams", Make<AdLoadParams>(&AdLoadParams::RewardedAdLoadParams), "ad_load", "rv_load",
     R"({"ad_units":"rewarded","count":7})", "sl"},
    {"AdLoadParams.InterstitialAdLoadParams", Make<AdLoadParams>(&AdLoadParams::InterstitialAdLoadParams), "ad_load",
     "fs_load", R"({"ad_units":"interstitial","count":7})", "sl"},
    {"AdLoadParams.BannerAdLoadParams", Make<AdLoadParams>(&AdLoadParams::BannerAdLoadParams), "ad_load", "bn_load",
     R"({"ad_units":"banner","count":7})", "sl"},
    {"AdLoadParams.MrecAdLoadParams", Make<AdLoadParams>(&AdLoadParams::MrecAdLoadParams), "ad_load", "mrec_load",
     R"({"ad_units":"mrec","count":7})", "sl"},
    {"AdLoadParams.AudioAdLoadParams", Make<AdLoadParams>(&AdLoadParams::AudioAdLoadParams), "ad_load", "au_load",
     R"({"ad_units":"audio","count":7})", "sl"},
    {"AdLoadSucceededParams.Rewarded",
     Make<AdLoadSucceededParams>([] { return AdLoadSucceededParams::Rewarded("n", "i"); }), "ad_load_succeeded",
     "rv_load_succeeded",
     R"({"ad_units":"rewarded","count":7,"mediation_ad_unit_name":"n","mediation_ad_unit_id":"i"})", "slss"},
    {"AdLoadSucceededParams.Interstitial without names",
     Make<AdLoadSucceededParams>([] { return AdLoadSucceededParams::Interstitial(std::nullopt, std::nullopt); }),
     "ad_load_succeeded", "fs_load_succeeded",
     R"({"ad_units":"interstitial","count":7,"mediation_ad_unit_name":"null","mediation_ad_unit_id":"null"})", "slss"},
    {"AdLoadSucceededParams.Banner",
     Make<AdLoadSucceededParams>([] { return AdLoadSucceededParams::Banner("n", "i"); }), "ad_load_succeeded",
     "bn_load_succeeded", R"({"ad_units":"banner","count":7,"mediation_ad_unit_name":"n","mediation_ad_unit_id":"i"})",
     "slss"},
    {"AdLoadSucceededParams.Audio", Make<AdLoadSucceededParams>(&AdLoadSucceededParams::Audio), "ad_load_succeeded",
     "au_load_succeeded",
     R"({"ad_units":"audio","count":7,"mediation_ad_unit_name":"null","mediation_ad_unit_id":"null"})", "slss"},
    {"AdLoadFailedParams.Rewarded",
     Make<AdLoadFailedParams>([] { return AdLoadFailedParams::Rewarded("509", "no fill", "n", "i"); }),
     "ad_load_failed", "rv_load_failed",
     R"({"ad_units":"rewarded","count":7,"log":"509 - no fill","mediation_ad_unit_name":"n","mediation_ad_unit_id":"i"})",
     "slsss"},
    {"AdLoadFailedParams.Interstitial without a description",
     Make<AdLoadFailedParams>([] { return AdLoadFailedParams::Interstitial("509", std::nullopt, "n", "i"); }),
     "ad_load_failed", "fs_load_failed",
     R"({"ad_units":"interstitial","count":7,"log":"509 - ","mediation_ad_unit_name":"n","mediation_ad_unit_id":"i"})",
     "slsss"},
    {"AdLoadFailedParams.Banner",
     Make<AdLoadFailedParams>([] { return AdLoadFailedParams::Banner("1", "d", "n", "i"); }), "ad_load_failed",
     "bn_load_failed",
     R"({"ad_units":"banner","count":7,"log":"1 - d","mediation_ad_unit_name":"n","mediation_ad_unit_id":"i"})",
     "slsss"},
    {"AdLoadFailedParams.Banner with a log", Make<AdLoadFailedParams>([] {
       // The form with a ready log writes the text unchanged, "timeout", where the form with code
       // and description joins its two parts, as "1" and "d" into "1 - d" in the row above.
       return AdLoadFailedParams::Banner(std::optional<std::string>("timeout"), "n", "i");
     }),
     "ad_load_failed", "bn_load_failed",
     R"({"ad_units":"banner","count":7,"log":"timeout","mediation_ad_unit_name":"n","mediation_ad_unit_id":"i"})",
     "slsss"},
    {"AdLoadFailedParams.Audio", Make<AdLoadFailedParams>([] { return AdLoadFailedParams::Audio(std::nullopt, "d"); }),
     "ad_load_failed", "au_load_failed",
     R"({"ad_units":"audio","count":7,"log":" - d","mediation_ad_unit_name":"null","mediation_ad_unit_id":"null"})",
     "slsss"},
    {"AdShowSucceededParams.Rewarded",
     Make<AdShowSucceededParams>([] { return AdShowSucceededParams::Rewarded("p", "n", "i"); }), "ad_show_succeeded",
     "rv_show_succeeded",
     R"({"ad_units":"rewarded","placement":"p","count":7,"mediation_ad_unit_name":"n","mediation_ad_unit_id":"i"})",
     "sslss"},
    {"AdShowSucceededParams.Interstitial",
     Make<AdShowSucceededParams>([] { return AdShowSucceededParams::Interstitial("p", "n", "i"); }),
     "ad_show_succeeded", "fs_show_succeeded",
     R"({"ad_units":"interstitial","placement":"p","count":7,"mediation_ad_unit_name":"n","mediation_ad_unit_id":"i"})",
     "sslss"},
    {"AdShowSucceededParams.Audio without a placement",
     Make<AdShowSucceededParams>([] { return AdShowSucceededParams::Audio(std::nullopt); }), "ad_show_succeeded",
     "au_show_succeeded",
     R"({"ad_units":"audio","placement":null,"count":7,"mediation_ad_unit_name":"null","mediation_ad_unit_id":"null"})",
     "snlss"},
    {"AdShowFailedParams.Rewarded with a numeric code",
     Make<AdShowFailedParams>([] { return AdShowFailedParams::Rewarded("p", kErrorCode, "d", "n", "i"); }),
     "ad_show_failed", "rv_show_failed",
     R"({"ad_units":"rewarded","placement":"p","log":"509 - d","count":7,"mediation_ad_unit_name":"n","mediation_ad_unit_id":"i"})",
     "ssslss"},
    {"AdShowFailedParams.Interstitial",
     Make<AdShowFailedParams>([] { return AdShowFailedParams::Interstitial("p", "e", "d", "n", "i"); }),
     "ad_show_failed", "fs_show_failed",
     R"({"ad_units":"interstitial","placement":"p","log":"e - d","count":7,"mediation_ad_unit_name":"n","mediation_ad_unit_id":"i"})",
     "ssslss"},
    {"AdShowFailedParams.Audio", Make<AdShowFailedParams>([] { return AdShowFailedParams::Audio("p", "e", "d"); }),
     "ad_show_failed", "au_show_failed",
     R"({"ad_units":"audio","placement":"p","log":"e - d","count":7,"mediation_ad_unit_name":"null","mediation_ad_unit_id":"null"})",
     "ssslss"},
    {"AdClickedParams.Rewarded", Make<AdClickedParams>([] { return AdClickedParams::Rewarded("p", "n", "i"); }),
     "ad_clicked", "rv_clicked",
     R"({"ad_units":"rewarded","placement":"p","count":7,"mediation_ad_unit_name":"n","mediation_ad_unit_id":"i"})",
     "sslss"},
    {"AdClickedParams.Interstitial", Make<AdClickedParams>([] { return AdClickedParams::Interstitial("p", "n", "i"); }),
     "ad_clicked", "fs_clicked",
     R"({"ad_units":"interstitial","placement":"p","count":7,"mediation_ad_unit_name":"n","mediation_ad_unit_id":"i"})",
     "sslss"},
    {"AdClickedParams.Banner", Make<AdClickedParams>([] { return AdClickedParams::Banner("p", "n", "i"); }),
     "ad_clicked", "bn_clicked",
     R"({"ad_units":"banner","placement":"p","count":7,"mediation_ad_unit_name":"n","mediation_ad_unit_id":"i"})",
     "sslss"},
    {"AdClickedParams.Audio", Make<AdClickedParams>([] { return AdClickedParams::Audio("p"); }), "ad_clicked",
     "au_clicked",
     R"({"ad_units":"audio","placement":"p","count":7,"mediation_ad_unit_name":"null","mediation_ad_unit_id":"null"})",
     "sslss"},
    {"AdClickedParams.Inplay", Make<AdClickedParams>([] { return AdClickedParams::Inplay("p"); }), "ad_clicked",
     "inplay_clicked",
     R"({"ad_units":"inplay","placement":"p","count":7,"mediation_ad_unit_name":"null","mediation_ad_unit_id":"null"})",
     "sslss"},
    {"AdClosedParams.Rewarded", Make<AdClosedParams>([] { return AdClosedParams::Rewarded("p", "n", "i"); }),
     "ad_closed", "rv_closed",
     R"({"ad_units":"rewarded","placement":"p","count":7,"mediation_ad_unit_name":"n","mediation_ad_unit_id":"i"})",
     "sslss"},
    {"AdClosedParams.Interstitial", Make<AdClosedParams>([] { return AdClosedParams::Interstitial("p", "n", "i"); }),
     "ad_closed", "fs_closed",
     R"({"ad_units":"interstitial","placement":"p","count":7,"mediation_ad_unit_name":"n","mediation_ad_unit_id":"i"})",
     "sslss"},
    {"AdClosedParams.Audio", Make<AdClosedParams>([] { return AdClosedParams::Audio("p"); }), "ad_closed", "au_closed",
     R"({"ad_units":"audio","placement":"p","count":7,"mediation_ad_unit_name":"null","mediation_ad_unit_id":"null"})",
     "sslss"},
    {"AdReadyParams.Interstitial", Make<AdReadyParams>([] { return AdReadyParams::Interstitial("p"); }), "ad_ready",
     "fs_ready", R"({"ad_units":"interstitial","placement":"p","count":7})", "ssl"},
    {"AdReadyParams.Rewarded", Make<AdReadyParams>([] { return AdReadyParams::Rewarded("p"); }), "ad_ready", "rv_ready",
     R"({"ad_units":"rewarded","placement":"p","count":7})", "ssl"},
    {"AdReadyParams.Audio", Make<AdReadyParams>([] { return AdReadyParams::Audio("p"); }), "ad_ready", "au_ready",
     R"({"ad_units":"audio","placement":"p","count":7})", "ssl"},
    {"AdNotReadyParams.Interstitial", Make<AdNotReadyParams>([] { return AdNotReadyParams::Interstitial("p"); }),
     "ad_not_ready", "fs_not_ready", R"({"ad_units":"interstitial","placement":"p","count":7})", "ssl"},
    {"AdNotReadyParams.Rewarded", Make<AdNotReadyParams>([] { return AdNotReadyParams::Rewarded("p"); }),
     "ad_not_ready", "rv_not_ready", R"({"ad_units":"rewarded","placement":"p","count":7})", "ssl"},
    {"AdNotReadyParams.Audio", Make<AdNotReadyParams>([] { return AdNotReadyParams::Audio("p"); }), "ad_not_ready",
     "au_not_ready", R"({"ad_units":"audio","placement":"p","count":7})", "ssl"},
    {"AdRewardedParams.Rewarded", Make<AdRewardedParams>([] { return AdRewardedParams::Rewarded("p"); }), "ad_rewarded",
     "rv_rewarded", R"({"ad_units":"rewarded","placement":"p","count":7})", "ssl"},
    {"AdImpressionEvent", Make<AdImpressionEvent>([] {
       // The mediation names are not set here and appear as the text "null". The value is a
       // double, and the event has no counter, although the other ad events in the table do.
       return AdImpressionEvent("ironSource", "network", "inst", "rewarded_video", "USD", 0.25);
     }),
     "ad_impression", "",
     R"({"ad_platform":"ironSource","ad_source":"network","ad_unit_name":"inst","ad_format":"rewarded_video",)"
     R"("currency":"USD","value":0.25,"mediation_ad_unit_name":"null","mediation_ad_unit_id":"null"})",
     "sssssdss"},
};

// Runs the same checks on each row, so a new event is covered by adding a row alone. The trace
// label names the row at fault, since the checks themselves are shared.
TEST(CatalogueTest, EveryFactoryGivesItsNameKeysWidthsAndCounter) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.label);
    std::unique_ptr<IConvertableEvent> e = row.make();
    EXPECT_EQ(e->EventName(), row.eventName);
    // The counter is a separate interface that IConvertableEvent does not reveal, so the cast asks
    // the built object whether it has one.
    auto* counted = dynamic_cast<ICountEvent*>(e.get());
    // The first character of "" is the terminating zero, so this is false for rows without a
    // counter.
    if (*row.countKey) {
      // Has to be an ASSERT, because the next lines use the pointer. A failure here ends the whole
      // test, and the rows after it are not run.
      ASSERT_NE(counted, nullptr);
      EXPECT_EQ(counted->CountKey(), row.countKey);
      // Set before the flat form is asked for, so that "count" reads 7 in it. A counter does not
      // imply that key: size_up and skin_select have a count key, yet their expected JSON holds no
      // count.
      counted->SetEventCount(7);
    } else {
      // An event that gains a counter must also get its key in the table, or this check fails.
      EXPECT_EQ(counted, nullptr);
    }
    // A reference into the event, so it is valid only while e lives, which is until the end of
    // this round.
    const TrackingParams& flat = e->ToConvertableEvent();
    // Compares the text as a whole, so a changed key order fails just as a changed value does.
    EXPECT_EQ(Json(flat), row.json);
    // Catches what the JSON text hides: a count of 7 prints the same as a 32-bit or a 64-bit
    // integer, but gives i or l here.
    EXPECT_EQ(Widths(flat), row.widths);
  }
}

// Shows that the flat form is built once and then shared, with one exception: asking for it again
// rewrites exchange_item. Changes made to the other keys stay in it and are seen by whoever asks
// next.
TEST(CatalogueTest, TheExchangeItemIsWrittenAgainEachTimeTheCachedFormIsAskedFor) {
  GameResourceParams e =
      GameResourceParams::Earned(CurrencyName("gold"), 1, EventSource::Unknown(), ExchangeItem("skin"));
  // Held by reference and not copied, so that the writes below reach the event's own form.
  TrackingParams& flat = e.ToConvertableEvent();
  flat.Set("exchange_item", "stale");  // a sender's change to the shared form
  flat.Set("type", "stale");
  // Does two jobs: the equal address shows that no new form is built, and the call itself triggers
  // the rewrite that the next check reads. Without a second request, exchange_item would still be
  // "stale".
  EXPECT_EQ(&e.ToConvertableEvent(), &flat);
  EXPECT_EQ(*flat.Find("exchange_item"), TrackingValue("skin"));
  // "type" is not refreshed, so a sender that edits the shared form changes it for later readers
  // as well.
  EXPECT_EQ(*flat.Find("type"), TrackingValue("stale"));
}

// Covers the limit on loading times with more services than are sent, ties between equal times,
// and a time that is not a number.
TEST(CatalogueTest, LoadingToHomeSendsTheFifteenSlowestServicesLargestFirst) {
  Shared::Utils::OrderedMap<std::string, float> times;
  // Gives each time from 0 to 9 to two services: s3 and s13 both take 3. The ties show whether the
  // sort keeps the order of insertion.
  for (int i = 0; i < 20; ++i) times.Set("s" + std::to_string(i), static_cast<float>(i % 10));
  // NaN compares false with every number, itself included, so a plain less-than comparison gives
  // it no definite place in a sort.
  times.Set("nan", std::numeric_limits<float>::quiet_NaN());
  LoadingToHomeParams e(9.5f, times);
  std::string keys;
  // Gathers the keys alone, each followed by a space, which is why the expected text ends with
  // one.
  for (const auto& [key, value] : e.ToConvertableEvent()) keys += key + " ";
  // Equal times keep the dictionary's order; a NaN sorts last and is dropped.
  EXPECT_EQ(keys, "s9 s19 s8 s18 s7 s17 s6 s16 s5 s15 s4 s14 s3 s13 s2 time ");
}

}  // namespace
