// The store as the game and the framework use it: buy a product, read its description, ask
// whether a non-consumable is owned, open the subscription management. Product ids are store
// product ids (the catalogue maps item ids to them).
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Shared/Core/Async/IAsyncOperation.h"
#include "Shared/Entity/Iap/SharedProductMetadata.h"

namespace Shared::Service::Iap {

class IIapService {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Iap.IIapService";

  virtual ~IIapService() = default;

  // Succeeds when the item was bought; fails with the store's reason otherwise.
  virtual std::shared_ptr<Core::Async::IAsyncOperation<>> Purchase(std::string_view productId) = 0;
  // The localised price text and the decimal price; none for a product the store does not
  // describe.
  virtual std::optional<Entity::Iap::SharedProductMetadata> GetProduct(std::string_view productId) = 0;
  virtual bool IsNonConsumablePackageOwned(std::string_view productId) = 0;
  virtual void RedirectingToSubscriptionManagementScreen(std::string_view productId) = 0;
};

}  // namespace Shared::Service::Iap
