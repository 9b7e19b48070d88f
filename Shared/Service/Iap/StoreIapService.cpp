/*
 * Forwards purchases, product look-ups and ownership questions to the platform's store controller.
 * Each call reaches it through Store(), which first adds the catalogue items the store does not
 * know yet, so a product is on sale before it is asked for. The service keeps no state of its own,
 * and a purchase reports back through the returned operation.
 */
#include "Shared/Service/Iap/StoreIapService.h"

#include "Platform/Sdk/Store/StoreController.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Entity/Iap/IapItemType.h"
#include "Shared/Repository/Iap/IIapItemRepository.h"
#include "Shared/Repository/Iap/IapItemExtensions.h"

namespace Shared::Service::Iap {

namespace {

// A type that is neither of the two named ones, an unknown or empty one included, is sold as a
// consumable.
Sdk::Store::ProductType TypeOf(std::string_view itemType) {
  if (itemType == Entity::Iap::IapItemType::KNonConsumable) return Sdk::Store::ProductType::NonConsumable;
  if (itemType == Entity::Iap::IapItemType::KSubscription) return Sdk::Store::ProductType::Subscription;
  return Sdk::Store::ProductType::Consumable;
}

// The runtime's store, with the catalogue's items on sale.
Sdk::Store::StoreController& Store() {
  Sdk::Store::StoreController& store = Sdk::Store::StoreController::Current();
  auto* catalogue = Core::IoC::IoCExtensions::TryResolve<Repository::Iap::IIapItemRepository>();
  // Without a catalogue the store is used with whatever products it already has.
  if (!catalogue) return store;
  for (const auto& [id, item] : catalogue->GetAll()) {
    // This runs on every call, so known products are skipped: nothing is added twice, and a
    // description already in the store is not overwritten.
    if (store.FindProduct(item.ProductId)) continue;
    const Entity::Iap::SharedProductMetadata described = Repository::Iap::IapItemExtensions::ToProductMetadata(item);
    Sdk::Store::Product product;
    product.definition = {item.ProductId, item.ProductId, TypeOf(item.Type), true};
    product.metadata = Sdk::Store::ProductMetadata{described.LocalizedPriceString, described.LocalizedTitle,
                                                   described.LocalizedDescription, described.IsoCurrencyCode,
                                                   described.LocalizedPrice};
    store.AddProduct(std::move(product));
  }
  return store;
}

}  // namespace

std::shared_ptr<Core::Async::IAsyncOperation<>> StoreIapService::Purchase(std::string_view productId) {
  auto operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  // The callback shares ownership of the operation, which therefore lives until the store answers
  // even if the caller drops it. It does not use the service itself.
  Store().InitiatePurchase(productId, [operation](const Sdk::Store::PurchaseResult& result) {
    if (result.outcome == Sdk::Store::PurchaseOutcome::Bought)
      operation->Success();
    else
      operation->Fail(result.failureReason);
  });
  return operation;
}

std::optional<Entity::Iap::SharedProductMetadata> StoreIapService::GetProduct(std::string_view productId) {
  const Sdk::Store::Product* product = Store().FindProduct(productId);
  // An unknown product and one without metadata both give none.
  if (!product || !product->metadata) return std::nullopt;
  return Repository::Iap::IapItemExtensions::ToProductMetadata(*product->metadata);
}

// The store's answer is passed on as it is; the product's type is not checked here.
bool StoreIapService::IsNonConsumablePackageOwned(std::string_view productId) { return Store().IsOwned(productId); }

void StoreIapService::RedirectingToSubscriptionManagementScreen(std::string_view productId) {
  Store().OpenSubscriptionManagement(productId);
}

}  // namespace Shared::Service::Iap
