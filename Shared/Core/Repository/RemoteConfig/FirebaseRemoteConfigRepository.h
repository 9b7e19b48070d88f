// A remote-config value read live: every Get asks the remote-config SDK for the key's activated
// text (while Firebase is enabled), takes the built-in default of the class's entry in
// "Repository/RemoteConfigConfigurations" when that text is blank, and parses only a text it has
// not parsed last, so repeated reads of an unchanged value return the same object. A remote text
// that does not read as a T is logged once and read as the built-in default; the cache only ever
// holds a text together with the value parsed from that very text.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Sdk/Firebase/RemoteConfig.h"
#include "Shared/Core/Repository/DefaultRepository.h"
#include "Shared/Core/Repository/RemoteConfig/IFirebaseRemoteConfigRepository.h"
#include "Shared/Core/Repository/RemoteConfig/IRemoteConfigRepository.h"
#include "Shared/Service/Firebase/FirebaseFlag.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::Core::Repository::RemoteConfig {

template <class T>
class FirebaseRemoteConfigRepository : public IRemoteConfigRepository<T>,
                                       public virtual IDefaultRepositoryExtensions,
                                       public virtual Utilities::ISharedUtility,
                                       public IFirebaseRemoteConfigRepository {
 public:
  using ValueType = T;

  std::string Name() const override { return _name; }
  const std::function<void()>& OnValueChangedEvent() const override { return _onValueChangedEvent; }
  void SetOnValueChangedEvent(std::function<void()> callback) override { _onValueChangedEvent = std::move(callback); }

  std::shared_ptr<const T> Get() override {
    std::string text = Service::Firebase::FirebaseFlag::IsEnabled()
                           ? Sdk::Firebase::RemoteConfig::DefaultInstance().GetValue(_name).StringValue
                           : std::string();
    const bool remote = !IsBlank(text);
    if (!remote) {
      std::optional<std::string> builtIn = DefaultText();
      if (!builtIn) return nullptr;
      text = std::move(*builtIn);
    }
    if (auto value = Parsed(text)) return *value;
    if (!remote) return nullptr;
    std::optional<std::string> builtIn = DefaultText();
    if (!builtIn) return nullptr;
    return Parsed(*builtIn).value_or(nullptr);
  }

 protected:
  // The key from the class's entry in "Repository/RemoteConfigConfigurations".
  explicit FirebaseRemoteConfigRepository(RepositoryType type)
      : _type(type), _name(DefaultRepositoryExtensions::GetRemoteConfigRepositoryName(type.fullName)) {}
  // A given key; an empty one throws std::invalid_argument.
  FirebaseRemoteConfigRepository(RepositoryType type, std::string name) : _type(type), _name(std::move(name)) {
    if (_name.empty())
      throw std::invalid_argument("FirebaseRemoteConfigRepository->Constructor: Invalid name=" + _name);
  }

 private:
  static bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\n\v\f\r") == std::string::npos; }

  // Looked up on every call, as the resource is the one source of the built-in default.
  std::optional<std::string> DefaultText() const {
    return DefaultRepositoryExtensions::GetRemoteConfigRepositoryString(_type.fullName);
  }

  // The value of `text` (null for JSON null); none for a text that is not a T.
  std::optional<std::shared_ptr<const T>> Parsed(const std::string& text) {
    if (_currentValue && text == _currentValueString) return _currentValue;
    if (_malformedTexts.contains(text)) return std::nullopt;
    std::optional<T> value;
    try {
      Engine::Json::Populate(text, value);
    } catch (const Engine::JsonError& e) {
      _malformedTexts.insert(text);
      Engine::Log::Error("FirebaseRemoteConfigRepository->Get: the value of " + _name + " (" +
                         std::string(_type.fullName) + ") is not valid: " + e.what() + ". Text: " + text);
      return std::nullopt;
    }
    if (!value) return std::shared_ptr<const T>();
    _currentValueString = text;
    _currentValue = std::make_shared<const T>(std::move(*value));
    return _currentValue;
  }

  RepositoryType _type;
  std::string _name;
  std::function<void()> _onValueChangedEvent;
  std::shared_ptr<const T> _currentValue;
  std::string _currentValueString;
  std::set<std::string, std::less<>> _malformedTexts;
};

// One of the two bases of the concrete remote-config repositories; it behaves as its base.
template <class T>
class StoreRemoteConfigRepository : public FirebaseRemoteConfigRepository<T> {
 protected:
  explicit StoreRemoteConfigRepository(RepositoryType type) : FirebaseRemoteConfigRepository<T>(type) {}
};

// A fixed value behind the same interface, for code that needs no remote configuration.
template <class T>
class UnitTestRemoteConfigRepository final : public IRemoteConfigRepository<T> {
 public:
  static constexpr std::string_view Tag = "UnitTestRemoteConfigRepository";

  UnitTestRemoteConfigRepository(std::string name, T defaultValue)
      : _name(std::move(name)), _defaultValue(std::make_shared<const T>(std::move(defaultValue))) {
    if (_name.empty())
      throw std::invalid_argument("UnitTestRemoteConfigRepository->Constructor: Invalid name=" + _name);
  }

  std::string Name() const override { return _name; }
  std::shared_ptr<const T> Get() override { return _defaultValue; }

 private:
  std::string _name;
  std::shared_ptr<const T> _defaultValue;
};

}  // namespace Shared::Core::Repository::RemoteConfig
