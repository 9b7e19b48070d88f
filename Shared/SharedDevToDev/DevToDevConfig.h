// The DevToDev set-up as a JSON record ("AppId", "Level", "DefaultRemoteConfigDictionary",
// "StrictMode").
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Shared/SharedDevToDev/IDevToDevConfig.h"

namespace Shared::SharedDevToDev {

// Holds the analytics set-up in private fields, which are read through the interface and filled
// through the setters. JsonFields ties each JSON key to its field, so a new setting needs an entry
// there besides its field and accessors to be part of the record.
class DevToDevConfig final : public IDevToDevConfig {
 public:
  static constexpr std::string_view kFullName = "Shared.SharedDevToDev.DevToDevConfig";

  const std::string& AppId() const override { return _appId; }
  void SetAppId(std::string v) { _appId = std::move(v); }
  int Level() const override { return _level; }
  void SetLevel(int v) { _level = v; }
  const Engine::JsonValue& DefaultRemoteConfigDictionary() const override { return _defaultRemoteConfigDictionary; }
  // Expects a JSON object, as the interface promises; the value is stored as given.
  void SetDefaultRemoteConfigDictionary(Engine::JsonValue v) { _defaultRemoteConfigDictionary = std::move(v); }
  bool StrictMode() const override { return _strictMode; }
  void SetStrictMode(bool v) { _strictMode = v; }

  // Its JSON.
  std::string ToString() const { return Engine::Json::Serialize(*this); }

  // The key texts are the record's format, so renaming one changes the JSON even if the field
  // keeps its name. Being a member, this function can point at the private fields.
  static constexpr auto JsonFields() {
    return std::tuple{
        Engine::Json::Field("AppId", &DevToDevConfig::_appId), Engine::Json::Field("Level", &DevToDevConfig::_level),
        Engine::Json::Field("DefaultRemoteConfigDictionary", &DevToDevConfig::_defaultRemoteConfigDictionary),
        Engine::Json::Field("StrictMode", &DevToDevConfig::_strictMode)};
  }

 private:
  std::string _appId;
  int _level = 0;
  // Starts as an empty object, not null, so the interface's promise holds before anything is set.
  Engine::JsonValue _defaultRemoteConfigDictionary = Engine::JsonValue::object();
  bool _strictMode = false;
};

}  // namespace Shared::SharedDevToDev
