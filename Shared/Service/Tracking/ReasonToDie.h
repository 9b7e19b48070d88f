// Why a match was lost ("reason_to_die" of "game_end"). Shaped like a value object but not one:
// extra parameters and static properties keep it as the object rather than its text.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "Platform/Engine/Json.h"

namespace Shared::Service::Tracking {

class ReasonToDie {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.ReasonToDie";

  explicit ReasonToDie(std::string v) : _v(std::move(v)) {}
  const std::string& Value() const { return _v; }

  static const ReasonToDie& GameInterrupted();
  static const ReasonToDie& Unknown();
  static const ReasonToDie& NoReason();

  static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("value", &ReasonToDie::_v)}; }

 private:
  std::string _v;
};

}  // namespace Shared::Service::Tracking
