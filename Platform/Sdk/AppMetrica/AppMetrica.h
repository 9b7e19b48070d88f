// AppMetrica as its callers see it: activation with a configuration, custom events as JSON text,
// ad revenue and purchase revenue records, the user profile and its id, external attribution and
// the start-up parameters. AppMetrica is active from the Activate call on; OnActivation follows
// when the SDK has started. Reports made before Activate throw a std::logic_error. Events and
// revenue records also go to the events log (sdk "appmetrica"). The stand-in's controls are in
// StandIn.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Sdk/CallLog.h"

namespace Sdk::AppMetrica {

// The settings callers give; unset ones keep the SDK's own.
struct AppMetricaConfig {
  explicit AppMetricaConfig(std::string apiKey) : ApiKey(std::move(apiKey)) {}

  std::string ApiKey;
  std::optional<int> SessionTimeout;  // seconds
  std::optional<bool> Logs;
  std::optional<bool> RevenueAutoTrackingEnabled;
  std::optional<bool> SessionsAutoTrackingEnabled;
  std::optional<int> MaxReportsCount;
  std::optional<int> MaxReportsInDatabaseCount;
  std::optional<std::string> UserProfileID;
};

enum class AdType { Banner, Interstitial, Rewarded, Other };

// The revenue of one ad impression.
struct AdRevenue {
  AdRevenue(double revenue, std::string currency) : Revenue(revenue), Currency(std::move(currency)) {}

  double Revenue;
  std::string Currency;
  std::optional<std::string> AdNetwork;
  std::optional<std::string> AdUnitName;
  std::optional<std::string> AdPlacementName;
  std::optional<Sdk::AppMetrica::AdType> AdType;
  std::optional<TextMap> Payload;
};

// A store purchase's receipt.
struct Receipt {
  std::optional<std::string> Data;
  std::optional<std::string> Signature;
};

// The revenue of one purchase: its price in millionths of the currency unit.
struct Revenue {
  Revenue(std::int64_t priceMicros, std::string currency) : PriceMicros(priceMicros), Currency(std::move(currency)) {}

  std::int64_t PriceMicros;
  std::string Currency;
  std::optional<std::string> ProductID;
  std::optional<Sdk::AppMetrica::Receipt> Receipt;
};

// One attribute value of a user profile: a custom text or a custom number.
class UserProfileUpdate {
 public:
  using Value = std::variant<std::string, double>;
  UserProfileUpdate(std::string key, Value value) : _key(std::move(key)), _value(std::move(value)) {}
  const std::string& Key() const { return _key; }
  const Value& GetValue() const { return _value; }

 private:
  std::string _key;
  Value _value;
};

class StringAttribute {
 public:
  explicit StringAttribute(std::string key) : _key(std::move(key)) {}
  UserProfileUpdate WithValue(std::string_view value) const { return {_key, std::string(value)}; }

 private:
  std::string _key;
};

class NumberAttribute {
 public:
  explicit NumberAttribute(std::string key) : _key(std::move(key)) {}
  UserProfileUpdate WithValue(double value) const { return {_key, value}; }

 private:
  std::string _key;
};

class Attribute {
 public:
  static StringAttribute CustomString(std::string key) { return StringAttribute(std::move(key)); }
  static NumberAttribute CustomNumber(std::string key) { return NumberAttribute(std::move(key)); }
};

class UserProfile {
 public:
  UserProfile& Apply(UserProfileUpdate update) {
    _updates.push_back(std::move(update));
    return *this;
  }
  const std::vector<UserProfileUpdate>& Updates() const { return _updates; }

 private:
  std::vector<UserProfileUpdate> _updates;
};

// Attribution data that another SDK measured, as that SDK's JSON text.
struct ExternalAttribution {
  std::string Source;
  std::string Data;

  static ExternalAttribution AppsFlyer(std::string data) { return {"appsflyer", std::move(data)}; }
};

// The start-up parameters asked for (id -> value), or an error text.
using StartupParamsCallback = std::function<void(const TextMap& result, const std::optional<std::string>& error)>;

class AppMetrica {
 public:
  static bool IsActivated();
  // Activates once; later calls are recorded and ignored.
  static void Activate(const AppMetricaConfig& config);
  static Engine::Event<const AppMetricaConfig&>& OnActivation();
  // `json` is one JSON object (empty: no parameters); other text throws std::invalid_argument.
  static void ReportEvent(std::string_view name, std::string_view json);
  static void ReportAdRevenue(const AdRevenue& adRevenue);
  static void ReportRevenue(const Revenue& revenue);
  static void ReportUserProfile(const UserProfile& profile);
  static void SetUserProfileID(std::string_view id);
  static void ReportExternalAttribution(const ExternalAttribution& attribution);
  static void RequestStartupParams(StartupParamsCallback callback, const std::vector<std::string>& identifiers);
};

}  // namespace Sdk::AppMetrica

ENGINE_ENUM_NAMES(Sdk::AppMetrica::AdType, Banner, Interstitial, Rewarded, Other)
