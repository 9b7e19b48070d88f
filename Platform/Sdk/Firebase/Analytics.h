// Firebase Analytics as its callers see it: events with typed parameters, user properties, the
// user id, the analytics instance id and the consent settings. Every call throws a
// FirebaseException until the dependency check has answered Available. Each logged event also
// goes to the events log (sdk "firebase").
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Engine/TypeName.h"
#include "Platform/Sdk/Firebase/Task.h"

namespace Sdk::Firebase {

// An event parameter: a 64-bit integer, a 64-bit float or a text. A boolean has no parameter form
// (callers send it as text), so it does not convert.
class Parameter {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;

  template <std::integral I>
  requires(!std::same_as<I, bool>) Parameter(std::string name, I value) : _name(std::move(name)) {
    if (!std::in_range<std::int64_t>(value)) throw std::out_of_range("Parameter " + _name + ": beyond 64 bits");
    _value = static_cast<std::int64_t>(value);
  }
  Parameter(std::string name, double value) : _name(std::move(name)), _value(value) {}
  Parameter(std::string name, std::string_view value) : _name(std::move(name)), _value(std::string(value)) {}

  const std::string& Name() const { return _name; }
  const Value& GetValue() const { return _value; }

 private:
  std::string _name;
  Value _value;
};

enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };

class FirebaseAnalytics {
 public:
  static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {});
  static void SetUserProperty(std::string_view name, std::string_view value);
  static void SetUserId(std::string_view id);
  static std::shared_ptr<Task<std::string>> GetAnalyticsInstanceIdAsync();
  static void SetConsent(const std::map<ConsentType, ConsentStatus>& consent);
};

}  // namespace Sdk::Firebase

ENGINE_ENUM_NAMES(Sdk::Firebase::ConsentType, AdStorage, AnalyticsStorage, AdUserData, AdPersonalization)
ENGINE_ENUM_NAMES(Sdk::Firebase::ConsentStatus, Granted, Denied)
