// The item catalogue: the game's store items by item id, and the mapping from item ids to store
// product ids. Loaded once from the text resource "Iap/IapItem" and kept; all comparisons are
// exact.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Json.h"
#include "Shared/Entity/Iap/IapItem.h"
#include "Shared/StringUtils.h"
#include "Shared/Utils/OrderedMap.h"

namespace Shared::Repository::Iap {

using IapItemMap = Utils::OrderedMap<std::string, Entity::Iap::IapItem>;

class IIapItemRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Iap.IIapItemRepository";

  virtual ~IIapItemRepository() = default;

  // The catalogue by item id, in load order; loaded on the first call.
  virtual const IapItemMap& GetAll() = 0;
  // The item with that id, or null.
  virtual const Entity::Iap::IapItem* GetById(std::string_view id) = 0;
  // The first item (in load order) with that product id, or null.
  virtual const Entity::Iap::IapItem* GetByProductId(std::string_view productId) = 0;
  virtual std::vector<Entity::Iap::IapItem> GetConsumableItems() = 0;
  virtual std::vector<Entity::Iap::IapItem> GetSubscriptionItems() = 0;
  virtual std::vector<Entity::Iap::IapItem> GetNonConsumableItems() = 0;
  // The items of that type, in load order.
  virtual std::vector<Entity::Iap::IapItem> GetItemsByType(std::string_view type) = 0;
  // False for a product id that no item has.
  virtual bool IsSubscriptionProductId(std::string_view productId) = 0;
  virtual bool IsConsumableProductId(std::string_view productId) = 0;
  virtual bool IsNonConsumableProductId(std::string_view productId) = 0;
  virtual bool IsItemId(std::string_view id) = 0;
  // The item's product id when `unknownId` is an item id, else `unknownId` itself.
  virtual std::string ResolveProductId(std::string_view unknownId) = 0;

  // The reward of the item with that id (a default T when there is no such item).
  template <class T>
  T GetRewardById(std::string_view id) {
    const Entity::Iap::IapItem* item = GetById(id);
    return ParseReward<T>(item ? item->RewardJsonString : std::string());
  }
  template <class T>
  T GetRewardByProductId(std::string_view productId) {
    const Entity::Iap::IapItem* item = GetByProductId(productId);
    return ParseReward<T>(item ? item->RewardJsonString : std::string());
  }
  // Empty text gives a default T. Text that is not a JSON object or array throws
  // std::invalid_argument "[[iap]] IapItemRepository->ParseReward. !rewardJson.IsValidJson() "
  // followed by the text; JSON that does not read as a T throws Engine::JsonError.
  template <class T>
  static T ParseReward(std::string_view rewardJson) {
    if (rewardJson.empty()) return T{};
    if (!StringUtils::IsValidJson(rewardJson))
      throw std::invalid_argument("[[iap]] IapItemRepository->ParseReward. !rewardJson.IsValidJson() " +
                                  std::string(rewardJson));
    T reward{};
    Engine::Json::Populate(rewardJson, reward);
    return reward;
  }
};

}  // namespace Shared::Repository::Iap
