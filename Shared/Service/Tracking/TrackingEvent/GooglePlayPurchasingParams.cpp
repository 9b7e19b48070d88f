/*
 * Turns a purchased product and its Google Play receipt into one of two purchase records. Each Of
 * method first has Read parse the purchase data and the first SKU details into ReceiptParts, then
 * copies those parts next to the values taken directly from the product and the receipt. A part
 * that cannot be read keeps its default, so a record is returned even for a broken receipt.
 */
#include "Shared/Service/Tracking/TrackingEvent/GooglePlayPurchasingParams.h"

#include <charconv>
#include <optional>
#include <utility>

#include "Platform/Engine/Log.h"

namespace Shared::Service::Tracking::TrackingEvent {

namespace {

// The parts of a Google Play receipt that both records read. A store that hands over a
// malformed receipt must not break the purchase flow, so what cannot be read stays empty and is
// logged.
struct ReceiptParts {
  std::string orderId;
  std::string purchaseTime;
  std::string purchaseToken;
  // In millionths of a currency unit. A price that could not be read is also 0, so the two cases
  // look the same to a reader.
  std::int64_t priceAmountMicros = 0;
  std::string priceCurrencyCode;
};

// A missing key and a value that is not text both give an empty string, so no type error can arise
// from the read.
std::string Text(const Engine::JsonValue& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A whole number written as a number or as decimal text.
std::optional<std::int64_t> Integer(const Engine::JsonValue& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) return std::nullopt;
  // An unsigned number also counts as an integer, so it is held back here for the range check
  // below.
  if (it->is_number_integer() && !it->is_number_unsigned()) return it->get<std::int64_t>();
  if (it->is_number_unsigned() && std::in_range<std::int64_t>(it->get<std::uint64_t>()))
    return static_cast<std::int64_t>(it->get<std::uint64_t>());
  if (it->is_string()) {
    const auto& s = it->get_ref<const std::string&>();
    std::int64_t v = 0;
    // The whole text must be used up: "4990000" is accepted, while "4.99" stops at the point and
    // is refused. Empty text and numbers too large for 64 bits fail through the error code.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc() && end == s.data() + s.size()) return v;
  }
  return std::nullopt;
}

ReceiptParts Read(std::string_view owner, const GooglePlayReceipt& receipt) {
  ReceiptParts parts;
  auto problem = [&](std::string_view what) { Engine::Log::Error(std::string(owner) + "->Of: " + std::string(what)); };
  // The purchase data and the SKU details are read independently, so a failure here still lets the
  // price be found.
  if (auto purchase = Engine::Json::Parse(receipt.Json); purchase && purchase->is_object()) {
    parts.orderId = Text(*purchase, "orderId");
    // Going through a number gives one text form whether the receipt holds 1700000000000 or
    // "1700000000000".
    if (auto time = Integer(*purchase, "purchaseTime"))
      parts.purchaseTime = std::to_string(*time);
    else
      problem("no purchaseTime in the purchase data");
    parts.purchaseToken = Text(*purchase, "purchaseToken");
  } else {
    problem("the purchase data is not a JSON object");
  }
  // Leaves before front() is called on an empty list, keeping the purchase fields already read.
  if (receipt.SkuDetails.empty()) {
    problem("the receipt has no SKU details");
    return parts;
  }
  if (auto sku = Engine::Json::Parse(receipt.SkuDetails.front()); sku && sku->is_object()) {
    if (auto micros = Integer(*sku, "price_amount_micros"))
      parts.priceAmountMicros = *micros;
    else
      problem("no price_amount_micros in the SKU details");
    parts.priceCurrencyCode = Text(*sku, "price_currency_code");
  } else {
    problem("the SKU details are not a JSON object");
  }
  return parts;
}

// A double, so the division keeps the fraction: 4990000 micros become 4.99.
constexpr double kMicros = 1000000.0;

}  // namespace

GooglePlayInAppParams GooglePlayInAppParams::Of(const PurchasedProduct& product, const GooglePlayReceipt& receipt,
                                                float defaultUsdPrice) {
  ReceiptParts parts = Read("GooglePlayInAppParams", receipt);
  GooglePlayInAppParams p;
  p._productId = product.ProductId;
  p._receipt = product.Receipt;
  p._defaultUsdPriceValue = defaultUsdPrice;
  p._priceAmountMicros = parts.priceAmountMicros;
  p._amount = static_cast<double>(parts.priceAmountMicros) / kMicros;
  p._priceCurrencyCode = parts.priceCurrencyCode;
  p._orderId = parts.orderId;
  p._purchaseTime = parts.purchaseTime;
  p._purchaseToken = parts.purchaseToken;
  // Taken from the receipt, although the product has a transaction id too.
  p._transactionId = receipt.TransactionId;
  p._json = receipt.Json;
  p._signature = receipt.Signature;
  return p;
}

std::string GooglePlayInAppParams::ToString() const { return Engine::Json::Serialize(*this); }

GooglePlaySubscriptionParams GooglePlaySubscriptionParams::Of(const PurchasedProduct& product,
                                                              const GooglePlayReceipt& receipt, float defaultUsdPrice) {
  ReceiptParts parts = Read("GooglePlaySubscriptionParams", receipt);
  GooglePlaySubscriptionParams p;
  p._productId = product.ProductId;
  p._receipt = product.Receipt;
  p._defaultUsdPriceValue = defaultUsdPrice;
  p._priceAmountMicros = parts.priceAmountMicros;
  p._priceAmountMicrosDivide1M = static_cast<double>(parts.priceAmountMicros) / kMicros;
  p._priceCurrencyCode = parts.priceCurrencyCode;
  p._orderId = parts.orderId;
  p._purchaseTime = parts.purchaseTime;
  p._purchaseToken = parts.purchaseToken;
  p._json = receipt.Json;
  p._signature = receipt.Signature;
  return p;
}

}  // namespace Shared::Service::Tracking::TrackingEvent
