#include "Platform/Sdk/Scenario.h"

#include <stdexcept>
#include <string>
#include <tuple>

#include "Platform/Engine/Files.h"
#include "Platform/Sdk/AdQuality/StandIn.h"
#include "Platform/Sdk/Ads/StandIn.h"
#include "Platform/Sdk/AppMetrica/StandIn.h"
#include "Platform/Sdk/AppsFlyer/StandIn.h"
#include "Platform/Sdk/Aps/StandIn.h"
#include "Platform/Sdk/Facebook/StandIn.h"
#include "Platform/Sdk/Firebase/StandIn.h"
#include "Platform/Sdk/Play/AppUpdateStandIn.h"
#include "Platform/Sdk/Play/ReviewStandIn.h"
#include "Platform/Sdk/Ump/StandIn.h"

namespace Sdk {

namespace {

// Compares the key with the name of each field the script lists in JsonFields, so a field added
// there is accepted here without further change.
template <class Script>
bool HasField(const std::string& key) {
  return std::apply([&](const auto&... field) { return ((field.name == key) || ...); }, Script::JsonFields());
}

// Reads a section into a copy of the script, so that a bad file changes nothing.
template <class Script>
Script Read(const Engine::JsonValue& scenario, const char* section, Script script) {
  auto it = scenario.find(section);
  if (it == scenario.end()) return script;
  if (!it->is_object()) throw Engine::JsonError(section, "expected an object");
  // Only the section's own keys are checked in this loop. For "playreview" the known ones are
  // "request" and "launch", so a key "lunch" is refused as "playreview.lunch".
  for (const auto& [key, value] : it->items())
    if (!HasField<Script>(key)) throw Engine::JsonError(std::string(section) + "." + key, "is no setting");
  try {
    Engine::Json::Read(*it, script);
  } catch (const Engine::JsonError& e) {
    // The error raised while reading knows only the place inside the section; the section name is
    // added here.
    throw e.Under(section);
  }
  return script;
}

}  // namespace

void Scenario::Apply(const Engine::JsonValue& scenario) {
  if (!scenario.is_object()) throw Engine::JsonError("holds no JSON object");
  // A new section needs its name in this list as well as a Read and an assignment below; without
  // the name, a scenario that uses it is refused.
  for (const auto& [key, value] : scenario.items())
    if (key != "firebase" && key != "appmetrica" && key != "appsflyer" && key != "facebook" && key != "ump" &&
        key != "levelplay" && key != "aps" && key != "adquality" && key != "playreview" && key != "appupdate")
      throw Engine::JsonError(key, "is no SDK section");
  auto& firebase = Firebase::StandIn::Current();
  auto& appMetrica = AppMetrica::StandIn::Current();
  auto& appsFlyer = AppsFlyer::StandIn::Current();
  auto& facebook = Facebook::StandIn::Current();
  auto& ump = Ump::StandIn::Current();
  auto firebaseScript = Read(scenario, "firebase", firebase.script());
  auto appMetricaScript = Read(scenario, "appmetrica", appMetrica.script());
  auto appsFlyerScript = Read(scenario, "appsflyer", appsFlyer.script());
  auto facebookScript = Read(scenario, "facebook", facebook.script());
  auto umpScript = Read(scenario, "ump", ump.script());
  auto& levelPlay = Ads::StandIn::Current();
  auto& aps = Aps::StandIn::Current();
  auto& adQuality = AdQuality::StandIn::Current();
  auto levelPlayScript = Read(scenario, "levelplay", levelPlay.script());
  auto apsScript = Read(scenario, "aps", aps.script());
  auto adQualityScript = Read(scenario, "adquality", adQuality.script());
  auto& playReview = Play::ReviewStandIn::Current();
  auto playReviewScript = Read(scenario, "playreview", playReview.script());
  auto& appUpdate = Play::AppUpdateStandIn::Current();
  auto appUpdateScript = Read(scenario, "appupdate", appUpdate.script());
  // The object-or-null rule for conversionData is enforced here, and must stay ahead of the
  // assignments so that a refusal leaves every script as it was.
  if (appsFlyerScript.conversionData && !appsFlyerScript.conversionData->is_object())
    throw Engine::JsonError("appsflyer.conversionData", "expected an object or null");
  // From here on the scripts are replaced; a check that can refuse the scenario belongs above this
  // line.
  firebase.script() = std::move(firebaseScript);
  appMetrica.script() = std::move(appMetricaScript);
  appsFlyer.script() = std::move(appsFlyerScript);
  facebook.script() = std::move(facebookScript);
  ump.script() = std::move(umpScript);
  levelPlay.script() = std::move(levelPlayScript);
  aps.script() = std::move(apsScript);
  adQuality.script() = std::move(adQualityScript);
  playReview.script() = std::move(playReviewScript);
  appUpdate.script() = std::move(appUpdateScript);
}

void Scenario::LoadFile(const std::filesystem::path& file) {
  const std::string name = "SDK scenario " + file.string();
  std::optional<std::string> text = Engine::Files::ReadFileText(file);
  if (!text) throw std::runtime_error(name + ": cannot be read");
  std::optional<Engine::JsonValue> scenario = Engine::Json::Parse(*text);
  if (!scenario) throw std::runtime_error(name + ": malformed JSON");
  try {
    Apply(*scenario);
  } catch (const Engine::JsonError& e) {
    // Rethrown as a runtime_error, so callers handle one kind of failure for unreadable, malformed
    // and refused files, each message starting with the file's name.
    throw std::runtime_error(name + ": " + e.what());
  }
}

}  // namespace Sdk
