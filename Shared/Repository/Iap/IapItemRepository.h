// The item catalogue over the text resource "Iap/IapItem": items are keyed by their own "id" (the
// member names are not used), in the file's order. The catalogue is published only once it is
// complete: a price that is not a number or a second item with the same id logs an error and
// leaves it empty for good, as a missing resource does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Core/Repository/JsonResourceRepository.h"
#include "Shared/Entity/Iap/IapRawItem.h"
#include "Shared/Repository/Iap/IIapItemRepository.h"

namespace Shared::Repository::Iap {

class IapItemRepository final : public IIapItemRepository {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Iap.IapItemRepository";
  static constexpr std::string_view Tag = "IapItemRepository";
  static constexpr std::string_view ResourcePath = "Iap/IapItem";

  IapItemRepository() : _resource(std::string(ResourcePath)) {}

  const IapItemMap& GetAll() override;
  const Entity::Iap::IapItem* GetById(std::string_view id) override;
  const Entity::Iap::IapItem* GetByProductId(std::string_view productId) override;
  std::vector<Entity::Iap::IapItem> GetConsumableItems() override;
  std::vector<Entity::Iap::IapItem> GetSubscriptionItems() override;
  std::vector<Entity::Iap::IapItem> GetNonConsumableItems() override;
  std::vector<Entity::Iap::IapItem> GetItemsByType(std::string_view type) override;
  bool IsSubscriptionProductId(std::string_view productId) override;
  bool IsConsumableProductId(std::string_view productId) override;
  bool IsNonConsumableProductId(std::string_view productId) override;
  bool IsItemId(std::string_view id) override;
  std::string ResolveProductId(std::string_view unknownId) override;

 private:
  // The complete catalogue, or none (logged) when an item cannot be taken in.
  std::optional<IapItemMap> Build(const Entity::Iap::IapRawItemMap& raw) const;
  bool HasType(std::string_view productId, std::string_view type);

  Core::Repository::JsonResourceRepository<Entity::Iap::IapRawItemMap> _resource;
  std::optional<IapItemMap> _iapItems;
};

}  // namespace Shared::Repository::Iap
