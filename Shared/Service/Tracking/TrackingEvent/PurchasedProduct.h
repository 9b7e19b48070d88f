// What the store integration hands over after a purchase, as the purchase records read it: the
// product with its receipt text, and the Google Play parts of that receipt.
#pragma once

#include <string>
#include <vector>

namespace Shared::Service::Tracking::TrackingEvent {

struct PurchasedProduct {
  std::string ProductId;
  std::string Receipt;  // the store's receipt text
  std::string TransactionId;
  double LocalizedPrice = 0;
  std::string IsoCurrencyCode;
};

struct GooglePlayReceipt {
  std::string TransactionId;
  std::string Json;  // the purchase data: "orderId", "purchaseTime", "purchaseToken"
  std::string Signature;
  std::vector<std::string> SkuDetails;  // JSON texts: "price_amount_micros", "price_currency_code"
};

}  // namespace Shared::Service::Tracking::TrackingEvent
