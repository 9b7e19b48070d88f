// Conversions between catalogue records, the store's product records and what the game sees of a
// product.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Json.h"
#include "Platform/Sdk/Store/StoreController.h"
#include "Shared/Entity/Iap/IapItem.h"
#include "Shared/Entity/Iap/IapRawItem.h"
#include "Shared/Entity/Iap/SharedProductMetadata.h"
#include "Shared/Repository/Iap/IIapItemRepository.h"

namespace Shared::Repository::Iap {

class IapItemExtensions {
 public:
  // Keyed by the member names, each converted by ToIapItem(raw).
  static IapItemMap ToIapItem(const Entity::Iap::IapRawItemMap& items);
  // IapItem::Of, with the debug product id.
  static Entity::Iap::IapItem ToIapItem(const Entity::Iap::IapRawItem& item);
  // The product id with ".debug" appended.
  static std::string CorrectProductId(std::string_view productId);
  // Keyed by Id or by ProductId; a key met twice throws std::invalid_argument.
  static IapItemMap ToIdDict(const std::vector<Entity::Iap::IapItem>& items);
  static IapItemMap ToProductIdDict(const std::vector<Entity::Iap::IapItem>& items);
  // The catalogue's own description: "$" and the shortest form of the default price, the title as
  // title and description, "USD".
  static Entity::Iap::SharedProductMetadata ToProductMetadata(const Entity::Iap::IapItem& item);
  // The store's own description.
  static Entity::Iap::SharedProductMetadata ToProductMetadata(const Sdk::Store::ProductMetadata& metadata);
  // A store product for logs.
  static Engine::JsonValue ToDict(const Sdk::Store::Product& product);
};

}  // namespace Shared::Repository::Iap
