// A named 64-bit amount, JSON {"key": ..., "v": ...}. Nothing in the program uses it yet.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "Platform/Engine/Json.h"

namespace Shared::Service::Tracking {

class Balance {
 public:
  Balance(std::string key, std::int64_t value) : _key(std::move(key)), _value(value) {}
  const std::string& Key() const { return _key; }
  std::int64_t Value() const { return _value; }

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("key", &Balance::_key), Engine::Json::Field("v", &Balance::_value)};
  }

 private:
  std::string _key;
  std::int64_t _value;
};

}  // namespace Shared::Service::Tracking
