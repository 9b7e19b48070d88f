/*
 * Checks the event file that the Firebase, AppMetrica and AppsFlyer calls write to: one compact
 * JSON line per accepted event, with the SDK, the event name and the parameters. StartRun replaces
 * the engine runtime but keeps the data folder, so SDK state starts afresh while the file carries
 * over. Log then reads the whole file back for an exact comparison. The fixture has no frame
 * stepping, so whatever an event depends on must be ready before StartRun returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Files.h"
#include "Platform/Sdk/AppMetrica/AppMetrica.h"
#include "Platform/Sdk/AppsFlyer/AppsFlyer.h"
#include "Platform/Sdk/EventLog.h"
#include "Platform/Sdk/Firebase/Analytics.h"
#include "Platform/Sdk/Firebase/FirebaseApp.h"
#include "Platform/Sdk/Firebase/StandIn.h"
#include "Support/TempFolders.h"

namespace {

class EventLogTest : public ::testing::Test {
 protected:
  // A fresh runtime, so fresh stand-ins, over the same data folder; Firebase checked, AppMetrica active.
  void StartRun() {
    // The old runtime must be gone before the next is built; the assignment alone would construct
    // the new one while the old still exists.
    _runtime.reset();
    _runtime = std::make_unique<Engine::Runtime>();
    // Zero frames makes the check answer inside the call, so Firebase accepts events at once.
    Sdk::Firebase::StandIn::Current().script().dependencyCheck.delayFrames = 0;
    Sdk::Firebase::FirebaseApp::CheckAndFixDependenciesAsync();
    Sdk::AppMetrica::AppMetrica::Activate(Sdk::AppMetrica::AppMetricaConfig("key"));
  }
  std::string Log() const { return Engine::Files::ReadAllText(Sdk::EventLog::kFileName).value_or("<none>"); }

  // Members are destroyed in reverse order, so the runtime goes first and the folder it writes to
  // goes last.
  TestSupport::TempDataDir data;
  Engine::LogCapture log;
  std::unique_ptr<Engine::Runtime> _runtime;
};

TEST_F(EventLogTest, EverySdkEventIsOneCompactLineAndALaterRunAppends) {
  using namespace Sdk;
  StartRun();
  // Parameters keep their kinds: numbers are written bare, while the text "True" stays a quoted
  // string and does not become a JSON boolean.
  Firebase::FirebaseAnalytics::LogEvent("game_end",
                                        {Firebase::Parameter("level", 12), Firebase::Parameter("time", 0.1),
                                         Firebase::Parameter("time_f", 2.5f), Firebase::Parameter("win", "True")});
  // The payload is parsed and written anew: the spaces vanish and 1.50 becomes 1.5, but the key
  // order and the null stay.
  AppMetrica::AppMetrica::ReportEvent("game_end", R"({"level": 12, "win": true, "mode": null, "ratio": 1.50})");
  // "b" comes before "a" in the log too: parameters keep the order given and are not sorted.
  AppsFlyer::AppsFlyer::sendEvent("af_win", {{"b", "2"}, {"a", "1"}});
  EXPECT_EQ(Log(),
            R"({"sdk":"firebase","name":"game_end","parameters":{"level":12,"time":0.1,"time_f":2.5,"win":"True"}})"
            "\n"
            R"({"sdk":"appmetrica","name":"game_end","parameters":{"level":12,"win":true,"mode":null,"ratio":1.5}})"
            "\n"
            R"({"sdk":"appsflyer","name":"af_win","parameters":{"b":"2","a":"1"}})"
            "\n");

  StartRun();
  // Fields left unset, such as AdUnitName, are logged as null. Revenue events have no name of
  // their own, so the method's name takes its place.
  AppMetrica::AdRevenue impression(0.0125, "USD");
  impression.AdNetwork = "applovin";
  impression.AdType = AppMetrica::AdType::Rewarded;
  impression.Payload = TextMap{{"ad_format", "rewarded_video"}};
  AppMetrica::AppMetrica::ReportAdRevenue(impression);
  // The price is in millionths of the currency unit: 4990000 is 4.99 EUR.
  AppMetrica::Revenue purchase(4990000, "EUR");
  purchase.ProductID = "premium";
  purchase.Receipt = AppMetrica::Receipt{"{}", std::nullopt};
  AppMetrica::AppMetrica::ReportRevenue(purchase);
  // A missing value and an empty one stay distinct in the log: "ab" becomes null,
  // "conversion_value" an empty string.
  AppsFlyer::AppsFlyer::logAdRevenue({"applovin", AppsFlyer::MediationNetwork::IronSource, "USD", 0.0125},
                                     {{"country", "DE"}, {"ab", std::nullopt}, {"conversion_value", ""}});
  const std::string second =
      R"({"sdk":"appmetrica","name":"ReportAdRevenue","parameters":{"Revenue":0.0125,"Currency":"USD","AdNetwork":"applovin",)"
      R"("AdUnitName":null,"AdPlacementName":null,"AdType":"Rewarded","Payload":{"ad_format":"rewarded_video"}}})"
      "\n"
      R"({"sdk":"appmetrica","name":"ReportRevenue","parameters":{"PriceMicros":4990000,"Currency":"EUR",)"
      R"("ProductID":"premium","Receipt":{"Data":"{}","Signature":null}}})"
      "\n"
      R"({"sdk":"appsflyer","name":"logAdRevenue","parameters":{"MonetizationNetwork":"applovin",)"
      R"("MediationNetwork":"IronSource","CurrencyIso4217Code":"USD","EventRevenue":0.0125,)"
      R"("AdditionalParameters":{"country":"DE","ab":null,"conversion_value":""}}})"
      "\n";
  const std::string all = Log();
  // Stops the test if the log is too short; the unsigned subtraction below would otherwise wrap
  // round and substr would throw.
  ASSERT_GT(all.size(), second.size());
  EXPECT_EQ(all.substr(all.size() - second.size()), second);
  // Three lines from each run make 6, which shows that the second run appended and did not
  // overwrite.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 6);
}

TEST_F(EventLogTest, RefusedCallsLogNothing) {
  StartRun();
  // Undoes the dependency check made in StartRun, so Firebase refuses the next event.
  Sdk::Firebase::StandIn::Current().Reset();
  EXPECT_THROW(Sdk::Firebase::FirebaseAnalytics::LogEvent("early"), Sdk::Firebase::FirebaseException);
  // The text is valid JSON but an array, and event parameters must be an object.
  EXPECT_THROW(Sdk::AppMetrica::AppMetrica::ReportEvent("broken", "[1]"), std::invalid_argument);
  // The file does not even exist, so StartRun logs nothing by itself either.
  EXPECT_FALSE(Engine::Files::Exists(Sdk::EventLog::kFileName));
}

}  // namespace
