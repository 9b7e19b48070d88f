// One store item of the loaded catalogue: its item id, store product id, type, default price in US
// dollars, reward text and English title.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "Shared/Entity/Iap/IapRawItem.h"

namespace Shared::Entity::Iap {

struct IapItem {
  static constexpr std::string_view kFullName = "Shared.Entity.Iap.IapItem";

  std::string Id;
  std::string ProductId;
  std::string Type;
  float DefaultUsdPrice = 0.0f;
  std::string RewardJsonString;
  std::string LocalizationTitle;

  // The item of a raw record: its Google Play id becomes the product id and the price is parsed
  // trimmed, with a dot, whatever the device's locale. Throws std::invalid_argument when the price
  // is not a number.
  static IapItem Of(const IapRawItem& raw);

  static constexpr auto JsonFields() {
    using I = IapItem;
    return std::tuple{Engine::Json::Field("id", &I::Id),
                      Engine::Json::Field("productId", &I::ProductId),
                      Engine::Json::Field("type", &I::Type),
                      Engine::Json::Field("default_usd_price", &I::DefaultUsdPrice),
                      Engine::Json::Field("reward", &I::RewardJsonString),
                      Engine::Json::Field("en", &I::LocalizationTitle)};
  }
};

}  // namespace Shared::Entity::Iap
