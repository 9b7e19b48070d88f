/*
 * Turns a catalogue record made of strings into a typed store item, taking the Google Play id.
 */
#include "Shared/Entity/Iap/IapItem.h"

#include "Shared/Utils/LinqUtility.h"

namespace Shared::Entity::Iap {

IapItem IapItem::Of(const IapRawItem& raw) {
  IapItem item;
  item.Id = raw.Id;
  item.ProductId = raw.GooglePlayProductId;
  item.Type = raw.Type;
  // A throw here discards the local item, so no half-filled one gets out.
  item.DefaultUsdPrice = Utils::LinqUtility::CastToFloat(raw.DefaultUsdPrice);
  item.RewardJsonString = raw.RewardJsonString;
  item.LocalizationTitle = raw.LocalizationTitle;
  return item;
}

}  // namespace Shared::Entity::Iap
