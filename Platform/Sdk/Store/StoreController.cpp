/*
 * A purchase is decided when it is requested and delivered later: InitiatePurchase settles the
 * result from the product and its script, then queues a callback that updates ownership and tells
 * the caller. ProcessInput runs the queued callbacks that are due. Products, scripts and owned ids
 * are small lists searched by id.
 */
#include "Platform/Sdk/Store/StoreController.h"

#include <algorithm>
#include <utility>

namespace Sdk::Store {

StoreController& StoreController::Current() { return Engine::Runtime::Current().Module<StoreController>(); }

const Product* StoreController::FindProduct(std::string_view productId) const {
  auto it =
      std::find_if(_products.begin(), _products.end(), [&](const Product& p) { return p.definition.id == productId; });
  // The pointer leads into _products, so it must not be kept across AddProduct, which may move the
  // elements or overwrite this one.
  return it == _products.end() ? nullptr : &*it;
}

void StoreController::InitiatePurchase(std::string_view productId, ResultCallback onResult) {
  _calls.push_back("InitiatePurchase(" + std::string(productId) + ")");
  PurchaseResult result;
  result.productId = std::string(productId);
  const ScriptedPurchase script = ScriptFor(productId);
  const Product* product = FindProduct(productId);
  // Availability goes before the script: a disabled product scripted as Bought still fails, though
  // after the scripted number of frames.
  if (!product || !product->definition.enabled || !product->availableToPurchase) {
    result.outcome = PurchaseOutcome::Failed;
    result.failureReason = "ProductUnavailable";
  } else {
    result.outcome = script.outcome;
    if (script.outcome == PurchaseOutcome::Failed) result.failureReason = "PurchaseFailed";
    if (script.outcome == PurchaseOutcome::Cancelled) result.failureReason = "UserCancelled";
  }
  // Worked out now because the callback must not hold the product pointer; the catalogue may
  // change before the answer comes.
  const bool keeps = product && product->definition.type != ProductType::Consumable;
  _delayed.After(script.delayFrames, [this, result = std::move(result), keeps, onResult = std::move(onResult)] {
    // Ownership is set before the callback, so IsOwned already answers true inside onResult.
    if (result.outcome == PurchaseOutcome::Bought && keeps) SetOwned(result.productId, true);
    if (onResult) onResult(result);
  });
}

bool StoreController::IsOwned(std::string_view productId) const {
  return std::find(_owned.begin(), _owned.end(), productId) != _owned.end();
}

void StoreController::OpenSubscriptionManagement(std::string_view productId) {
  _calls.push_back("OpenSubscriptionManagement(" + std::string(productId) + ")");
}

void StoreController::AddProduct(Product product) {
  auto it = std::find_if(_products.begin(), _products.end(),
                         [&](const Product& p) { return p.definition.id == product.definition.id; });
  // Replacing in place keeps the product's position in the list.
  if (it != _products.end())
    *it = std::move(product);
  else
    _products.push_back(std::move(product));
}

void StoreController::ScriptPurchase(std::string productId, ScriptedPurchase script) {
  for (auto& [id, existing] : _scripts)
    if (id == productId) {
      // One entry per id: a later script overwrites the earlier one. Purchases already waiting
      // keep the result they were given.
      existing = script;
      return;
    }
  _scripts.emplace_back(std::move(productId), script);
}

void StoreController::SetOwned(std::string productId, bool owned) {
  auto it = std::find(_owned.begin(), _owned.end(), productId);
  // Setting the same state twice changes nothing, so an id is held at most once and a single erase
  // removes it.
  if (owned && it == _owned.end()) _owned.push_back(std::move(productId));
  if (!owned && it != _owned.end()) _owned.erase(it);
}

ScriptedPurchase StoreController::ScriptFor(std::string_view productId) const {
  for (const auto& [id, script] : _scripts)
    if (id == productId) return script;
  return {};
}

}  // namespace Sdk::Store
