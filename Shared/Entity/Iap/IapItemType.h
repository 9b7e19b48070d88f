// The kinds of store items, as the catalogue writes them.
#pragma once

#include <string_view>

namespace Shared::Entity::Iap {

class IapItemType {
 public:
  static constexpr std::string_view KConsumable = "consumable";
  static constexpr std::string_view KNonConsumable = "non-consumable";
  static constexpr std::string_view KSubscription = "subscription";
};

}  // namespace Shared::Entity::Iap
