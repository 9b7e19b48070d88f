// A snapshot of the consent values the consent SDK keeps, as the consent service returns them,
// and the two US-privacy strings the app writes.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::Ump {

struct UmpEntity {
  static constexpr std::string_view kFullName = "Shared.Entity.Ump.UmpEntity";

  int GdprApplies = 0;
  std::string TcString;
  std::string PurposeConsents;
  std::string UsPrivacyString;

  bool GdprApply() const { return GdprApplies == 1; }
};

// Written with "GdprApply" as well, which reading ignores.
void to_json(Engine::JsonValue& j, const UmpEntity& e);
void from_json(const Engine::JsonValue& j, UmpEntity& e);

struct UsPrivacyValue {
  static constexpr std::string_view Const1YnnOff = "1YNN";
  static constexpr std::string_view Const1YynOn = "1YYN";
};

}  // namespace Shared::Entity::Ump
