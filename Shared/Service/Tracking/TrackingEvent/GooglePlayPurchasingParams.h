// The store's purchase records. They have no flat form: only senders that test for their class
// read them, and of the two only the subscription reaches an SDK (as a revenue report). Both
// take their fields from the purchased product and its Google Play receipt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "Platform/Engine/Json.h"
#include "Shared/Service/Tracking/BaseTrackingEvent.h"
#include "Shared/Service/Tracking/TrackingEvent/PurchasedProduct.h"

namespace Shared::Service::Tracking::TrackingEvent {

// Lets a sender read the receipt text and the default price without knowing which of the two
// records it holds. It is not an event by itself; each record gets that side from its other base.
class IGooglePlayPurchasingParams {
 public:
  // Virtual, so deleting a record through this interface destroys the whole object.
  virtual ~IGooglePlayPurchasingParams() = default;
  virtual const std::string& Receipt() const = 0;
  // The price the caller gave to Of. It does not depend on the price or currency found in the
  // receipt.
  virtual float DefaultUsdPriceValue() const = 0;
};

// After a one-time purchase (the name it is tracked under is the subscription's).
class GooglePlayInAppParams final : public BaseTrackingEvent, public IGooglePlayPurchasingParams {
 public:
  // The two records share their event name, so this constant is what tells them apart by name.
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.GooglePlayInAppParams";
  static constexpr std::string_view kEventName = "GoogleSubscriptionParams";

  // Fields the receipt lacks or cannot be read for stay empty (0 for the price), and are logged.
  static GooglePlayInAppParams Of(const PurchasedProduct& product, const GooglePlayReceipt& receipt,
                                  float defaultUsdPrice);

  const std::string& ProductId() const { return _productId; }
  // Here and below, a setter replaces its own field and updates no other, so fields that belong
  // together must be set together.
  void SetProductId(std::string v) { _productId = std::move(v); }
  float DefaultUsdPriceValue() const override { return _defaultUsdPriceValue; }
  void SetDefaultUsdPriceValue(float v) { _defaultUsdPriceValue = v; }
  const std::string& OrderId() const { return _orderId; }
  void SetOrderId(std::string v) { _orderId = std::move(v); }
  const std::string& TransactionId() const { return _transactionId; }
  void SetTransactionId(std::string v) { _transactionId = std::move(v); }
  const std::string& PurchaseTime() const { return _purchaseTime; }
  // Kept as text. Of writes decimal digits, or leaves it empty when the receipt gave no readable
  // time.
  void SetPurchaseTime(std::string v) { _purchaseTime = std::move(v); }
  std::int64_t PriceAmountMicros() const { return _priceAmountMicros; }
  // Does not recompute the amount. After changing 4990000 to 5990000, Amount still returns 4.99
  // until SetAmount is called.
  void SetPriceAmountMicros(std::int64_t v) { _priceAmountMicros = v; }
  double Amount() const { return _amount; }
  void SetAmount(double v) { _amount = v; }
  const std::string& PriceCurrencyCode() const { return _priceCurrencyCode; }
  void SetPriceCurrencyCode(std::string v) { _priceCurrencyCode = std::move(v); }
  const std::string& Json() const { return _json; }
  // The text is not parsed again, so the order id, purchase time and purchase token keep their
  // earlier values.
  void SetJson(std::string v) { _json = std::move(v); }
  const std::string& Signature() const { return _signature; }
  // Google Play signs the purchase data, so the signature only matches the Json text it came with;
  // replace both together.
  void SetSignature(std::string v) { _signature = std::move(v); }
  const std::string& PurchaseToken() const { return _purchaseToken; }
  void SetPurchaseToken(std::string v) { _purchaseToken = std::move(v); }
  const std::string& Receipt() const override { return _receipt; }
  // The product's receipt text, held separately from Json and Signature, which come from the
  // Google Play receipt.
  void SetReceipt(std::string v) { _receipt = std::move(v); }

  std::string_view EventName() const override { return kEventName; }
  // The JSON text of the record (the event name and extra parameters left out).
  std::string ToString() const;

  // Pairs each output name with the member it is read from, for use by Engine::Json. A new member
  // shows up in the text of ToString only once it is listed here, and changing a name changes that
  // text. Being a member function, it may take the addresses of private fields.
  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("ProductId", &GooglePlayInAppParams::_productId),
                      Engine::Json::Field("DefaultUsdPriceValue", &GooglePlayInAppParams::_defaultUsdPriceValue),
                      Engine::Json::Field("OrderId", &GooglePlayInAppParams::_orderId),
                      Engine::Json::Field("TransactionId", &GooglePlayInAppParams::_transactionId),
                      Engine::Json::Field("PurchaseTime", &GooglePlayInAppParams::_purchaseTime),
                      Engine::Json::Field("PriceAmountMicros", &GooglePlayInAppParams::_priceAmountMicros),
                      Engine::Json::Field("Amount", &GooglePlayInAppParams::_amount),
                      Engine::Json::Field("PriceCurrencyCode", &GooglePlayInAppParams::_priceCurrencyCode),
                      Engine::Json::Field("Json", &GooglePlayInAppParams::_json),
                      Engine::Json::Field("Signature", &GooglePlayInAppParams::_signature),
                      Engine::Json::Field("PurchaseToken", &GooglePlayInAppParams::_purchaseToken),
                      Engine::Json::Field("Receipt", &GooglePlayInAppParams::_receipt)};
  }

 private:
  std::string _productId;
  // A float, as the caller supplies it, while the amount worked out from the receipt is a double.
  float _defaultUsdPriceValue = 0;
  std::string _orderId;
  std::string _transactionId;
  std::string _purchaseTime;
  std::int64_t _priceAmountMicros = 0;
  // Derived by Of from _priceAmountMicros; both are kept, so they agree only as long as they are
  // changed together.
  double _amount = 0;
  std::string _priceCurrencyCode;
  std::string _json;
  std::string _signature;
  std::string _purchaseToken;
  std::string _receipt;
};

// After a subscription purchase.
class GooglePlaySubscriptionParams final : public virtual ITrackingEvent, public IGooglePlayPurchasingParams {
 public:
  // Differs from the in-app record's full name, unlike the event name below.
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.GooglePlaySubscriptionParams";
  // Equal to the in-app record's event name, so code that needs only one kind of purchase has to
  // test the class.
  static constexpr std::string_view kEventName = "GoogleSubscriptionParams";

  // As GooglePlayInAppParams::Of.
  static GooglePlaySubscriptionParams Of(const PurchasedProduct& product, const GooglePlayReceipt& receipt,
                                         float defaultUsdPrice);

  const std::string& ProductId() const { return _productId; }
  void SetProductId(std::string v) { _productId = std::move(v); }
  float DefaultUsdPriceValue() const override { return _defaultUsdPriceValue; }
  // Changes the fallback figure only; the receipt's price, its currency and the divided price stay
  // as they are.
  void SetDefaultUsdPriceValue(float v) { _defaultUsdPriceValue = v; }
  const std::string& OrderId() const { return _orderId; }
  void SetOrderId(std::string v) { _orderId = std::move(v); }
  const std::string& PurchaseTime() const { return _purchaseTime; }
  void SetPurchaseTime(std::string v) { _purchaseTime = std::move(v); }
  std::int64_t PriceAmountMicros() const { return _priceAmountMicros; }
  // As in the in-app record, the divided price is not updated with it.
  void SetPriceAmountMicros(std::int64_t v) { _priceAmountMicros = v; }
  // The price in whole currency units, which the in-app record calls Amount: 1990000 micros give
  // 1.99. Read it with PriceCurrencyCode, since the currency is the receipt's.
  double PriceAmountMicrosDivide1M() const { return _priceAmountMicrosDivide1M; }
  void SetPriceAmountMicrosDivide1M(double v) { _priceAmountMicrosDivide1M = v; }
  const std::string& PriceCurrencyCode() const { return _priceCurrencyCode; }
  void SetPriceCurrencyCode(std::string v) { _priceCurrencyCode = std::move(v); }
  const std::string& Json() const { return _json; }
  // As in the in-app record, fields already read from the old text are left alone.
  void SetJson(std::string v) { _json = std::move(v); }
  const std::string& Signature() const { return _signature; }
  void SetSignature(std::string v) { _signature = std::move(v); }
  const std::string& PurchaseToken() const { return _purchaseToken; }
  void SetPurchaseToken(std::string v) { _purchaseToken = std::move(v); }
  const std::string& Receipt() const override { return _receipt; }
  void SetReceipt(std::string v) { _receipt = std::move(v); }

  // This record derives from ITrackingEvent directly, not through BaseTrackingEvent as the in-app
  // one does.
  std::string_view EventName() const override { return kEventName; }

 private:
  std::string _productId;
  float _defaultUsdPriceValue = 0;
  std::string _orderId;
  std::string _purchaseTime;
  std::int64_t _priceAmountMicros = 0;
  // Zero until Of or the setter fills it, and also zero when the receipt's price could not be
  // read.
  double _priceAmountMicrosDivide1M = 0;
  std::string _priceCurrencyCode;
  std::string _json;
  std::string _signature;
  std::string _purchaseToken;
  std::string _receipt;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
