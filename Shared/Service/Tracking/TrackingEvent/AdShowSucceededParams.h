// "ad_show_succeeded": an ad was shown. One factory per ad format, each with its counter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/TrackingEvent/AdCountEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

class AdShowSucceededParams final : public AdCountEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.AdShowSucceededParams";
  static constexpr std::string_view kEventName = "ad_show_succeeded";

  AdShowSucceededParams(AdUnit adUnits, std::string counterKey, std::optional<std::string> placement,
                        std::optional<std::string> mediationAdUnitName, std::optional<std::string> mediationAdUnitId)
      : AdCountEvent(std::move(adUnits), std::move(counterKey)),
        _placement(std::move(placement)),
        _mediationAdUnitName(std::move(mediationAdUnitName)),
        _mediationAdUnitId(std::move(mediationAdUnitId)) {}
  static AdShowSucceededParams Rewarded(std::optional<std::string> placement,
                                        std::optional<std::string> mediationAdUnitName,
                                        std::optional<std::string> mediationAdUnitId);
  static AdShowSucceededParams Interstitial(std::optional<std::string> placement,
                                            std::optional<std::string> mediationAdUnitName,
                                            std::optional<std::string> mediationAdUnitId);
  static AdShowSucceededParams Audio(std::optional<std::string> placement);
  const std::optional<std::string>& Placement() const { return _placement; }
  const std::optional<std::string>& MediationAdUnitName() const { return _mediationAdUnitName; }
  const std::optional<std::string>& MediationAdUnitId() const { return _mediationAdUnitId; }

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override {
    return FlatForm([this](TrackingParams& p) {
      WriteAdUnits(p);
      p.Set("placement", _placement);
      WriteCount(p);
      p.Set("mediation_ad_unit_name", TrackingValue::TextOrNull(_mediationAdUnitName));
      p.Set("mediation_ad_unit_id", TrackingValue::TextOrNull(_mediationAdUnitId));
    });
  }

 private:
  std::optional<std::string> _placement;
  std::optional<std::string> _mediationAdUnitName;
  std::optional<std::string> _mediationAdUnitId;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
