// IIapService over the runtime's store. Before its first call reaches the store, it puts every
// catalogue item the store does not list yet on sale, described by the catalogue (its default
// US-dollar price and English title), as the store's console would list them.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Shared/Service/Iap/IIapService.h"

namespace Shared::Service::Iap {

class StoreIapService final : public IIapService {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Iap.StoreIapService";

  std::shared_ptr<Core::Async::IAsyncOperation<>> Purchase(std::string_view productId) override;
  std::optional<Entity::Iap::SharedProductMetadata> GetProduct(std::string_view productId) override;
  bool IsNonConsumablePackageOwned(std::string_view productId) override;
  void RedirectingToSubscriptionManagementScreen(std::string_view productId) override;
};

}  // namespace Shared::Service::Iap
