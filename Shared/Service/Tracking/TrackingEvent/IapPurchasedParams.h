// "iap_purchased": the screen and package of a purchase. Nothing raises it yet.
#pragma once

#include <string_view>

#include "Shared/Service/Tracking/BaseTrackingEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// There are no accessors for the package and the screen, so from outside they can be read only
// through the flat form.
class IapPurchasedParams final : public BaseTrackingEvent, public IConvertableEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.IapPurchasedParams";
  static constexpr std::string_view kEventName = "iap_purchased";

  // Takes the package first and the screen second, the reverse of the order in which the flat form
  // sets them.
  IapPurchasedParams(IapPackageId iapPackageId, IapScreen screen)
      : _iapPackageId(std::move(iapPackageId)), _screen(std::move(screen)) {}

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override {
    // Both values are read from the members when the callback runs.
    return _flatForm.Get(ExParams(), [this](TrackingParams& p) {
      p.Set("screen", _screen.Value());
      p.Set("package_id", _iapPackageId.Value());
    });
  }

 private:
  IapPackageId _iapPackageId;
  IapScreen _screen;
  FlatFormCache _flatForm;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
