/*
 * Holds the app configuration as optional texts and turns a few of them into numbers on request.
 * One table pairs each JSON key with its field, and both FromJson and ToString walk it, so reading
 * and writing cannot drift apart. Numeric settings stay text until their getter parses them; a
 * text that does not parse is logged and replaced by a default instead of failing the load.
 */
#include "Shared/Entity/Config/Config.h"

#include <cstdint>
#include <utility>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Shared/Utils/NumberText.h"

namespace Shared::Entity::Config {

// A new text setting needs its field and one row here; without the row it is neither read nor
// written. The table is built on the first call and shared afterwards, so the returned reference
// stays valid.
const std::vector<std::pair<std::string_view, std::optional<std::string> Config::*>>& Config::Members() {
  static const std::vector<std::pair<std::string_view, std::optional<std::string> Config::*>> members = {
      {"bundle_id", &Config::_bundleId},
      {"privacy_url", &Config::_privacyUrl},
      {"tos_url", &Config::_termOfUseUrl},
      {"store_url", &Config::_storeUrl},
      {"appstore_id", &Config::_appStoreId},
      {"is_app_key", &Config::_ironSourceAppKey},
      {"is_banner_id", &Config::_ironSourceBannerId},
      {"is_interstitial_id", &Config::_ironSourceInterstitialId},
      {"is_rewarded_id", &Config::_ironSourceRewardedId},
      {"is_mrec_id", &Config::_ironSourceMrecId},
      {"admob_app_id", &Config::_admobAppId},
      {"interstitial_fake_loading_time", &Config::_interstitialFakeLoadingTime},
      {"topon_app_key", &Config::_topOnAppKey},
      {"topon_app_id", &Config::_topOnAppId},
      {"topon_rewarded_id", &Config::_topOnRewardedId},
      {"topon_interstitial_id", &Config::_topOnInterstitialId},
      {"topon_banner_id", &Config::_topOnBannerId},
      {"aps_app_id", &Config::_apsAppId},
      {"aps_banner_728x90", &Config::_apsBanner_728x90},
      {"aps_banner_320x50", &Config::_apsBanner_320x50},
      {"aps_interstitial_video", &Config::_apsInterstitialVideo},
      {"aps_interstitial_image", &Config::_apsInterstitialImage},
      {"aps_rewarded_video", &Config::_apsRewardedVideo},
      {"aps_mrec_300x250", &Config::_apsMrec},
      {"adverty_api_key", &Config::_advertyApiKey},
      {"adverty5_api_key", &Config::_adverty5ApiKey},
      {"devtodev_app_key", &Config::_devtodevAppKey},
      {"adjust_app_token", &Config::_adjustAppToken},
      {"adjust_revenue_event_token", &Config::_adjustRevenueEventToken},
      {"odeeo_api_key", &Config::_odeeoApiKey},
      {"odeeo_app_key", &Config::_odeeoAppKey},
      {"odeeo_icon_id", &Config::_odeeoIconId},
      {"odeeo_rewarded_icon_id", &Config::_odeeoRewardedIconId},
      {"audiomob_id", &Config::_audiomobId},
      {"gadsme_id", &Config::_gadsmeId},
      {"facebook_id", &Config::_facebookId},
      {"facebook_client_token", &Config::_facebookClientToken},
      {"facebook_rewarded_id", &Config::_facebookRewardedId},
      {"facebook_interstitial_id", &Config::_facebookInterstitialId},
      {"facebook_banner_id", &Config::_facebookBannerId},
      {"appmetrica_id", &Config::_appmetricaId},
      {"tracking_event_static_property_names", &Config::_trackingEventStaticPropertyNames},
      {"appsflyer_dev_key", &Config::_appsFlyerDevKey},
      {"fixed_dpi", &Config::_fixedDpi},
  };
  return members;
}

float Config::InterstitialFakeLoadingTime() const {
  // The text is parsed on the first call only, even when several threads ask at once; later calls
  // return the stored float. A text changed after that call has no effect.
  std::call_once(_fakeLoadingTimeOnce, [this] {
    // An absent or empty text is no fault: the float keeps its initial value and nothing is
    // logged.
    if (!_interstitialFakeLoadingTime || _interstitialFakeLoadingTime->empty()) return;
    const std::string& text = *_interstitialFakeLoadingTime;
    // Invariant float parsing: blanks around, a sign, a decimal point whatever the locale.
    if (std::optional<float> parsed = Utils::NumberText::ParseFloat(text))
      _interstitialFakeLoadingTimeFloatValue = *parsed;
    else  // a configuration fault: reported once, read as the default
      Engine::Log::Error("Config->InterstitialFakeLoadingTime: not a number: \"" + text + "\", using 1.5");
  });
  return _interstitialFakeLoadingTimeFloatValue;
}

int Config::LoadingTaskTimeout() const { return 5; }
int Config::TargetFrameRate() const { return 60; }

int Config::FixedDpi() const {
  // Unset and empty both give 0 without a log entry, the same result as an unusable text.
  if (!_fixedDpi || _fixedDpi->empty()) return 0;
  const std::string& text = *_fixedDpi;
  // A decimal integer, blanks around and a sign allowed.
  std::optional<std::int64_t> value = Utils::NumberText::ParseInteger(text);
  // The range test comes before the cast because the parser yields 64 bits: "420" gives 420, but
  // "3000000000" does not fit a 32-bit int and ends in 0.
  if (value && std::in_range<int>(*value)) return static_cast<int>(*value);
  // This getter parses again at each call, so the atomic exchange lets just the first failing call
  // log, whichever thread makes it.
  if (!_reportedBadFixedDpi.exchange(true)) {
    Engine::Log::Error("Config->FixedDpi: not an integer: \"" + text + "\", using 0");
  }
  return 0;
}

// Never returns null: input that is not an object gives a config with no table field filled in.
// Keys that are not in the table are ignored.
std::shared_ptr<Config> Config::FromJson(const nlohmann::ordered_json& values) {
  auto config = std::make_shared<Config>();
  if (!values.is_object()) return config;
  for (const auto& [key, member] : Members()) {
    auto it = values.find(std::string(key));
    // A null counts as absent, so the field stays unset.
    if (it == values.end() || it->is_null()) continue;
    // Other kinds are kept as their JSON text, so the number 2.5 and the string "2.5" both end up
    // as 2.5 for the getters to parse.
    config.get()->*member = it->is_string() ? it->get<std::string>() : it->dump();
  }
  return config;
}

std::string Config::ToString() const {
  Engine::JsonValue j = Engine::JsonValue::object();
  for (const auto& [key, member] : Members()) {
    const auto& value = this->*member;
    // Unset fields are left out, while empty ones are written. Values go out as strings, so a
    // number 60 that was read returns as "60".
    if (value) j[std::string(key)] = *value;
  }
  return Engine::Json::Dump(j);
}

}  // namespace Shared::Entity::Config
