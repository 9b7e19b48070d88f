// The app store as its callers see it (the products on sale with their store descriptions,
// purchases, owned items, the subscription-management page), over a stand-in: products, owned
// items and the outcome of each product's purchase (bought, failed or cancelled, after a set
// number of frames) are set by the app or by tests. Outcomes arrive on the main thread; calls are
// recorded in order.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Sdk/DelayedCalls.h"

namespace Sdk::Store {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductDefinition {
  // The product id the app uses; the stand-in store knows the product by the same id.
  std::string id;
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;
  bool enabled = true;
};

// The store's localised description of a product.
struct ProductMetadata {
  std::string localizedPriceString;
  std::string localizedTitle;
  std::string localizedDescription;
  std::string isoCurrencyCode;
  double localizedPrice = 0.0;
};

struct Product {
  ProductDefinition definition;
  // None until the store has described the product.
  std::optional<ProductMetadata> metadata;
  bool availableToPurchase = true;
};

enum class PurchaseOutcome { Bought = 0, Failed = 1, Cancelled = 2 };

// How the stand-in answers a purchase: the outcome, in the `delayFrames`-th frame after the call
// (0: inside it).
struct ScriptedPurchase {
  PurchaseOutcome outcome = PurchaseOutcome::Bought;
  int delayFrames = 1;
};

struct PurchaseResult {
  std::string productId;
  PurchaseOutcome outcome = PurchaseOutcome::Bought;
  // Empty when bought; else "UserCancelled", "PurchaseFailed", or "ProductUnavailable" for a
  // product the store does not sell.
  std::string failureReason;
};

class StoreController final : public Engine::RuntimeModule {
 public:
  using ResultCallback = std::function<void(const PurchaseResult&)>;

  explicit StoreController(Engine::Runtime&) {}
  // The runtime's instance.
  static StoreController& Current();

  // The products on sale, in the order they were added.
  const std::vector<Product>& products() const { return _products; }
  // The product of that id, or null.
  const Product* FindProduct(std::string_view productId) const;
  // Buys one unit: `onResult` hears the outcome as scripted for the id (bought in the next frame
  // when nothing is scripted). A bought non-consumable or subscription is owned from then on. A
  // product that is unknown, disabled or not available fails with "ProductUnavailable".
  void InitiatePurchase(std::string_view productId, ResultCallback onResult);
  // Whether a non-consumable or subscription is owned.
  bool IsOwned(std::string_view productId) const;
  // Opens the store's subscription management for the product (recorded only).
  void OpenSubscriptionManagement(std::string_view productId);

  // ---- the stand-in's controls ----
  // Adds a product, or replaces the one with the same id.
  void AddProduct(Product product);
  void ScriptPurchase(std::string productId, ScriptedPurchase script);
  void SetOwned(std::string productId, bool owned);
  // The calls made so far, in order: "InitiatePurchase(<id>)", "OpenSubscriptionManagement(<id>)".
  const std::vector<std::string>& calls() const { return _calls; }

  void ProcessInput() override { _delayed.RunDue(); }

 private:
  ScriptedPurchase ScriptFor(std::string_view productId) const;

  std::vector<Product> _products;
  std::vector<std::pair<std::string, ScriptedPurchase>> _scripts;
  std::vector<std::string> _owned;
  std::vector<std::string> _calls;
  DelayedCalls _delayed{"StoreController"};
};

}  // namespace Sdk::Store

ENGINE_ENUM_NAMES(Sdk::Store::ProductType, Consumable, NonConsumable, Subscription)
ENGINE_ENUM_NAMES(Sdk::Store::PurchaseOutcome, Bought, Failed, Cancelled)
