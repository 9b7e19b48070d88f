/*
 * Builds the catalogue lazily and answers every query from it. GetAll reads the resource on first
 * use, Build turns the raw records into a map keyed by item id, and the result is kept in
 * _iapItems whether or not the build worked. Lookups by item id use the map's key, while lookups
 * by product id or type walk the items in order.
 */
#include "Shared/Repository/Iap/IapItemRepository.h"

#include <exception>

#include "Platform/Engine/Log.h"
#include "Shared/Entity/Iap/IapItemType.h"

namespace Shared::Repository::Iap {

using Entity::Iap::IapItem;
using Entity::Iap::IapItemType;

const IapItemMap& IapItemRepository::GetAll() {
  // A kept empty map also counts as loaded, so a failed load is neither retried nor logged again.
  // As the map is not replaced once set, item pointers handed out earlier stay valid while the
  // repository lives.
  if (_iapItems) return *_iapItems;
  const Entity::Iap::IapRawItemMap* raw = _resource.Get();
  std::optional<IapItemMap> built = raw ? Build(*raw) : std::nullopt;
  _iapItems = built ? std::move(*built) : IapItemMap();
  return *_iapItems;
}

std::optional<IapItemMap> IapItemRepository::Build(const Entity::Iap::IapRawItemMap& raw) const {
  IapItemMap items;
  for (const auto& [member, item] : raw) {
    // Checked before the conversion, so a repeated id is reported as such even if its price is bad
    // too.
    if (items.Contains(item.Id)) {
      Engine::Log::Error("[iap] " + std::string(Tag) + "->GetAll: " + std::string(ResourcePath) + " holds the id \"" +
                         item.Id + "\" twice; the catalogue stays empty");
      return std::nullopt;
    }
    try {
      items.Set(item.Id, IapItem::Of(item));
    } catch (const std::exception& e) {
      Engine::Log::Error("[iap] " + std::string(Tag) + "->GetAll: the default_usd_price \"" + item.DefaultUsdPrice +
                         "\" of \"" + item.Id + "\" is not a number (" + e.what() + "); the catalogue stays empty");
      // Items already gathered are dropped with the local map: if the second of three prices is
      // bad, the first item is lost as well.
      return std::nullopt;
    }
  }
  return items;
}

const IapItem* IapItemRepository::GetById(std::string_view id) { return GetAll().Find(id); }

const IapItem* IapItemRepository::GetByProductId(std::string_view productId) {
  // Bound by reference because the item's address is returned; a by-value loop would hand out a
  // pointer to a copy that is gone after the loop.
  for (const auto& [id, item] : GetAll())
    if (item.ProductId == productId) return &item;
  return nullptr;
}

std::vector<IapItem> IapItemRepository::GetConsumableItems() { return GetItemsByType(IapItemType::KConsumable); }

std::vector<IapItem> IapItemRepository::GetSubscriptionItems() { return GetItemsByType(IapItemType::KSubscription); }

std::vector<IapItem> IapItemRepository::GetNonConsumableItems() { return GetItemsByType(IapItemType::KNonConsumable); }

std::vector<IapItem> IapItemRepository::GetItemsByType(std::string_view type) {
  std::vector<IapItem> items;
  for (const auto& [id, item] : GetAll())
    if (item.Type == type) items.push_back(item);
  return items;
}

// An unknown product id gives false for every type. If two items share a product id, only the
// first one's type counts.
bool IapItemRepository::HasType(std::string_view productId, std::string_view type) {
  const IapItem* item = GetByProductId(productId);
  return item && item->Type == type;
}

bool IapItemRepository::IsSubscriptionProductId(std::string_view productId) {
  return HasType(productId, IapItemType::KSubscription);
}

bool IapItemRepository::IsConsumableProductId(std::string_view productId) {
  return HasType(productId, IapItemType::KConsumable);
}

bool IapItemRepository::IsNonConsumableProductId(std::string_view productId) {
  return HasType(productId, IapItemType::KNonConsumable);
}

bool IapItemRepository::IsItemId(std::string_view id) { return GetAll().Contains(id); }

// Only item ids are looked up, so a text that is already a product id falls through unchanged,
// unless it is also some item's id.
std::string IapItemRepository::ResolveProductId(std::string_view unknownId) {
  const IapItem* item = GetById(unknownId);
  return item ? item->ProductId : std::string(unknownId);
}

}  // namespace Shared::Repository::Iap
