// A remote record for the game's services, given as JSON text; none stands for a repository
// without a record. The text can change between calls, as a live remote update would.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Engine/Json.h"
#include "Shared/Core/Repository/RemoteConfig/IRemoteConfigRepository.h"

namespace TestSupport {

template <class T>
class FixedRecord final : public Shared::Core::Repository::RemoteConfig::IRemoteConfigRepository<T> {
 public:
  explicit FixedRecord(std::optional<std::string> json = std::nullopt) { Set(std::move(json)); }
  void Set(std::optional<std::string> json) {
    _value.reset();
    if (!json) return;
    T value;
    Engine::Json::Populate(*json, value);
    _value = std::make_shared<const T>(value);
  }
  std::string Name() const override { return "record"; }
  std::shared_ptr<const T> Get() override { return _value; }

 private:
  std::shared_ptr<const T> _value;
};

}  // namespace TestSupport
