// A store product's description as the game sees it: what the store returns for a product id.
// The price is only tracked, as a double.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"

namespace Shared::Entity::Iap {

struct SharedProductMetadata {
  static constexpr std::string_view kFullName = "Shared.Entity.Iap.SharedProductMetadata";

  std::string LocalizedPriceString;
  std::string LocalizedTitle;
  std::string LocalizedDescription;
  std::string IsoCurrencyCode;
  double LocalizedPrice = 0.0;

  static constexpr auto JsonFields() {
    using M = SharedProductMetadata;
    return std::tuple{Engine::Json::Field("localizedPriceString", &M::LocalizedPriceString),
                      Engine::Json::Field("localizedTitle", &M::LocalizedTitle),
                      Engine::Json::Field("localizedDescription", &M::LocalizedDescription),
                      Engine::Json::Field("isoCurrencyCode", &M::IsoCurrencyCode),
                      Engine::Json::Field("localizedPrice", &M::LocalizedPrice)};
  }
};

}  // namespace Shared::Entity::Iap
