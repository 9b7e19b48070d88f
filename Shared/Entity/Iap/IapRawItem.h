// One store item as the catalogue resource "Iap/IapItem" holds it (every field a JSON string), and
// the resource itself: item records under member names, kept in the file's order.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Entity::Iap {

struct IapRawItem {
  static constexpr std::string_view kFullName = "Shared.Entity.Iap.IapRawItem";

  // The item id game code uses.
  std::string Id;
  // Apple's product id; not used on Android.
  std::string AppStoreProductId;
  // Google Play's product id: the item's product id.
  std::string GooglePlayProductId;
  // "consumable", "non-consumable" or "subscription".
  std::string Type;
  // Price in US dollars as decimal text with a dot.
  std::string DefaultUsdPrice;
  // JSON text describing what the item gives, or empty.
  std::string RewardJsonString;
  std::string LocalizationTitle;

  static constexpr auto JsonFields() {
    using R = IapRawItem;
    return std::tuple{Engine::Json::Field("id", &R::Id),
                      Engine::Json::Field("appstore", &R::AppStoreProductId),
                      Engine::Json::Field("googleplay", &R::GooglePlayProductId),
                      Engine::Json::Field("type", &R::Type),
                      Engine::Json::Field("default_usd_price", &R::DefaultUsdPrice),
                      Engine::Json::Field("reward", &R::RewardJsonString),
                      Engine::Json::Field("en", &R::LocalizationTitle)};
  }
};

using IapRawItemMap = Utils::OrderedMap<std::string, IapRawItem>;

// Reads a JSON object of item records in member order; throws Engine::JsonError for anything else.
void from_json(const Engine::JsonValue& j, IapRawItemMap& items);

}  // namespace Shared::Entity::Iap
