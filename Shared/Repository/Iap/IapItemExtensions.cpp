/*
 * Stateless conversions around catalogue items. Raw records become items with a debug product id,
 * item lists become maps that refuse duplicate keys, and both catalogue items and store products
 * are reduced to the same SharedProductMetadata. The log form of a store product goes through that
 * record too, so its metadata has the same key names wherever it came from.
 */
#include "Shared/Repository/Iap/IapItemExtensions.h"

#include <stdexcept>

#include "Shared/Utils/NumberText.h"

namespace Shared::Repository::Iap {

using Entity::Iap::IapItem;
using Entity::Iap::SharedProductMetadata;

namespace {

// Shared by both dictionary builders. TryAdd refuses a key already present, and the throw abandons
// the local map, so a caller gets a full map or none: keys a, b, a throw at the third item. An
// empty list gives an empty map.
template <class Key>
IapItemMap KeyedBy(const std::vector<IapItem>& items, Key key, std::string_view what) {
  IapItemMap dict;
  for (const IapItem& item : items)
    if (!dict.TryAdd(key(item), item))
      throw std::invalid_argument("IapItemExtensions: the " + std::string(what) + " \"" + key(item) +
                                  "\" is held twice");
  return dict;
}

}  // namespace

IapItemMap IapItemExtensions::ToIapItem(const Entity::Iap::IapRawItemMap& items) {
  IapItemMap converted;
  // The outer member name stays the key here, whereas IapItemRepository keys the same raw records
  // by their own id.
  for (const auto& [member, item] : items) converted.Set(member, ToIapItem(item));
  return converted;
}

IapItem IapItemExtensions::ToIapItem(const Entity::Iap::IapRawItem& item) {
  IapItem converted = IapItem::Of(item);
  // The suffix is added without looking for an existing one: "coins" becomes "coins.debug", and a
  // second pass would give "coins.debug.debug".
  converted.ProductId = CorrectProductId(converted.ProductId);
  return converted;
}

std::string IapItemExtensions::CorrectProductId(std::string_view productId) {
  return std::string(productId) + ".debug";
}

IapItemMap IapItemExtensions::ToIdDict(const std::vector<IapItem>& items) {
  return KeyedBy(
      items, [](const IapItem& i) { return i.Id; }, "id");
}

IapItemMap IapItemExtensions::ToProductIdDict(const std::vector<IapItem>& items) {
  return KeyedBy(
      items, [](const IapItem& i) { return i.ProductId; }, "product id");
}

SharedProductMetadata IapItemExtensions::ToProductMetadata(const IapItem& item) {
  SharedProductMetadata metadata;
  metadata.LocalizedPriceString = "$" + Utils::NumberText::Format(item.DefaultUsdPrice);
  metadata.LocalizedTitle = item.LocalizationTitle;
  metadata.LocalizedDescription = item.LocalizationTitle;
  metadata.IsoCurrencyCode = "USD";
  // The float's shortest decimal form, as a decimal conversion keeps it (1.99f is 1.99).
  metadata.LocalizedPrice = Engine::Json::Float(item.DefaultUsdPrice);
  return metadata;
}

SharedProductMetadata IapItemExtensions::ToProductMetadata(const Sdk::Store::ProductMetadata& metadata) {
  // The braces fill the record by position, so this order must follow the field order of
  // SharedProductMetadata; two swapped strings would still compile.
  return {metadata.localizedPriceString, metadata.localizedTitle, metadata.localizedDescription,
          metadata.isoCurrencyCode, metadata.localizedPrice};
}

Engine::JsonValue IapItemExtensions::ToDict(const Sdk::Store::Product& product) {
  Engine::JsonValue definition = Engine::JsonValue::object();
  definition["id"] = product.definition.id;
  definition["enabled"] = product.definition.enabled;
  // Written as the enumerator's name, which keeps the log readable without the enum's numbers.
  definition["type"] = Engine::Enum<Sdk::Store::ProductType>::Name(product.definition.type);
  definition["storeSpecificId"] = product.definition.storeSpecificId;
  // The metadata record writes the store's key names.
  Engine::JsonValue metadata = product.metadata ? Engine::Json::To(ToProductMetadata(*product.metadata)) : nullptr;
  Engine::JsonValue dict = Engine::JsonValue::object();
  dict["definition"] = std::move(definition);
  // The key is present even for a product without metadata, and then holds JSON null.
  dict["metadata"] = std::move(metadata);
  dict["availableToPurchase"] = product.availableToPurchase;
  return dict;
}

}  // namespace Shared::Repository::Iap
