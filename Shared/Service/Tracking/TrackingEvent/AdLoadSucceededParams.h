// "ad_load_succeeded": an ad loaded. One factory per ad format, each with its counter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/TrackingEvent/AdCountEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// Describes a finished ad load and the mediation unit that served it. The base class holds the ad
// unit and counter key, while this class adds the mediation unit's name and id. ToConvertableEvent
// writes the base's part first and the mediation fields after it.
class AdLoadSucceededParams final : public AdCountEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.AdLoadSucceededParams";
  static constexpr std::string_view kEventName = "ad_load_succeeded";

  // The two trailing optionals have the same type, so swapping name and id would still compile;
  // keep the order name, then id. The factories' braced returns need this constructor to stay
  // non-explicit.
  AdLoadSucceededParams(AdUnit adUnits, std::string countKey, std::optional<std::string> mediationAdUnitName,
                        std::optional<std::string> mediationAdUnitId)
      : AdCountEvent(std::move(adUnits), std::move(countKey)),
        _mediationAdUnitName(std::move(mediationAdUnitName)),
        _mediationAdUnitId(std::move(mediationAdUnitId)) {}
  static AdLoadSucceededParams Rewarded(std::optional<std::string> mediationAdUnitName,
                                        std::optional<std::string> mediationAdUnitId);
  static AdLoadSucceededParams Interstitial(std::optional<std::string> mediationAdUnitName,
                                            std::optional<std::string> mediationAdUnitId);
  static AdLoadSucceededParams Banner(std::optional<std::string> mediationAdUnitName,
                                      std::optional<std::string> mediationAdUnitId);
  // Takes no mediation unit; both accessors below then return an empty optional.
  static AdLoadSucceededParams Audio();
  const std::optional<std::string>& MediationAdUnitName() const { return _mediationAdUnitName; }
  const std::optional<std::string>& MediationAdUnitId() const { return _mediationAdUnitId; }

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override {
    return FlatForm([this](TrackingParams& p) {
      WriteAdUnits(p);
      WriteCount(p);
      // Both keys are set even when the member is absent; TextOrNull decides what stands in for a
      // missing value.
      p.Set("mediation_ad_unit_name", TrackingValue::TextOrNull(_mediationAdUnitName));
      p.Set("mediation_ad_unit_id", TrackingValue::TextOrNull(_mediationAdUnitId));
    });
  }

 private:
  std::optional<std::string> _mediationAdUnitName;
  std::optional<std::string> _mediationAdUnitId;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
