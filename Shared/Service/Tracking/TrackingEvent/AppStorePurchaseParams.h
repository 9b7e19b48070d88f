// The App Store's purchase records, copied from the purchased product. They have no flat form
// and reach no SDK; nothing raises them on this platform.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Service/Tracking/ITrackingEvent.h"
#include "Shared/Service/Tracking/TrackingEvent/PurchasedProduct.h"

namespace Shared::Service::Tracking::TrackingEvent {

// What the two have in common; each names its own event.
class AppStorePurchaseParams : public virtual ITrackingEvent {
 public:
  // The string accessors return references into this record, which stay valid only as long as it
  // does.
  const std::string& ProductID() const { return _productId; }
  double LocalizedPrice() const { return _localizedPrice; }
  const std::string& IsoCurrencyCode() const { return _isoCurrencyCode; }
  // A float handed over by the caller, whereas the localized price is a double taken from the
  // product. Don't treat the two as the same amount: only the localized price belongs to the ISO
  // currency code.
  float DefaultUsdPriceValue() const { return _defaultUsdPriceValue; }
  const std::string& TransactionID() const { return _transactionId; }
  const std::string& Receipt() const { return _receipt; }

 protected:
  // Protected, so a record is created only through a derived class. The strings are copied into
  // members, so the product may be changed or destroyed afterwards without affecting the record.
  AppStorePurchaseParams(const PurchasedProduct& product, float defaultUsdPriceValue)
      : _productId(product.ProductId),
        _localizedPrice(product.LocalizedPrice),
        _isoCurrencyCode(product.IsoCurrencyCode),
        _defaultUsdPriceValue(defaultUsdPriceValue),
        _transactionId(product.TransactionId),
        _receipt(product.Receipt) {}

 private:
  std::string _productId;
  double _localizedPrice;
  std::string _isoCurrencyCode;
  float _defaultUsdPriceValue;
  std::string _transactionId;
  std::string _receipt;
};

// Adds only its names to the shared purchase data. Being a separate type lets code tell an in-app
// purchase from a subscription, since the fields are the same.
class AppStoreInAppParams final : public AppStorePurchaseParams {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.AppStoreInAppParams";
  static constexpr std::string_view kEventName = "AppStoreInAppParams";
  AppStoreInAppParams(const PurchasedProduct& product, float defaultUsdPriceValue)
      : AppStorePurchaseParams(product, defaultUsdPriceValue) {}
  std::string_view EventName() const override { return kEventName; }
};

// Has the same fields as the in-app record; the type and the event name are what set it apart.
class AppStoreSubscriptionParams final : public AppStorePurchaseParams {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.AppStoreSubscriptionParams";
  static constexpr std::string_view kEventName = "AppStoreSubscriptionParams";
  AppStoreSubscriptionParams(const PurchasedProduct& product, float defaultUsdPrice)
      : AppStorePurchaseParams(product, defaultUsdPrice) {}
  std::string_view EventName() const override { return kEventName; }
};

}  // namespace Shared::Service::Tracking::TrackingEvent
