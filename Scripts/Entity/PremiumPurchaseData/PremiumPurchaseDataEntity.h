// The stored record of the current or last no-ads period. Its dates are written as ISO 8601 UTC
// text ("2024-03-05T10:00:00Z") and read back as UTC.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Json.h"

namespace Entity::PremiumPurchaseData {

class PremiumPurchaseDataEntity {
 public:
  static constexpr std::string_view kFullName = "Entity.PremiumPurchaseData.PremiumPurchaseDataEntity";
  using DateTime = Engine::Clock::TimePoint;

  PremiumPurchaseDataEntity() = default;
  PremiumPurchaseDataEntity(DateTime purchaseDate, DateTime expirationDate)
      : PurchaseDate(purchaseDate), ExpirationDate(expirationDate) {}

  DateTime PurchaseDate{};
  DateTime ExpirationDate{};
  bool HasReminded = false;

  std::string ToString() const { return Engine::Json::Serialize(*this); }

  // "2024-03-05T10:00:00Z", with the fraction of a second (to 100 ns, trailing zeros cut) only
  // when there is one.
  static std::string FormatUtc(DateTime t);
  // Reads that form; a trailing offset ("+02:00") is applied, no designator reads as UTC.
  // Throws Engine::JsonError on any other text or an impossible date.
  static DateTime ParseUtc(std::string_view text);

  friend bool operator==(const PremiumPurchaseDataEntity&, const PremiumPurchaseDataEntity&) = default;
};

void to_json(Engine::JsonValue& j, const PremiumPurchaseDataEntity& e);
void from_json(const Engine::JsonValue& j, PremiumPurchaseDataEntity& e);

}  // namespace Entity::PremiumPurchaseData
