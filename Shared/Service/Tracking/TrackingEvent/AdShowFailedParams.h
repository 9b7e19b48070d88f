// "ad_show_failed": an ad failed to show, with the SDK's error as "log". One factory per ad
// format, each with its counter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/TrackingEvent/AdCountEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// Describes an ad that failed to show: where it was asked for, what went wrong and which mediation
// unit was involved. The constructor folds the error code and description into one log and drops
// the separate parts. ToConvertableEvent writes the members out beside the ad unit and count held
// by the base class. The placement is kept in this class, because its direct base is AdCountEvent
// and not AdPlacementEvent.
class AdShowFailedParams final : public AdCountEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.AdShowFailedParams";
  static constexpr std::string_view kEventName = "ad_show_failed";

  // log = errorCode + " - " + des.
  AdShowFailedParams(AdUnit adUnits, std::string counterKey, std::optional<std::string> placement,
                     const std::optional<std::string>& errorCode, const std::optional<std::string>& des,
                     std::optional<std::string> mediationAdUnitName, std::optional<std::string> mediationAdUnitId)
      : AdCountEvent(std::move(adUnits), std::move(counterKey)),
        _placement(std::move(placement)),
        _log(FailureLog(errorCode, des)),
        _mediationAdUnitName(std::move(mediationAdUnitName)),
        _mediationAdUnitId(std::move(mediationAdUnitId)) {}

  // The rewarded SDK reports its error code as any value; its text is used.
  static AdShowFailedParams Rewarded(std::optional<std::string> placement, const TrackingValue& errorCode,
                                     const std::optional<std::string>& des,
                                     std::optional<std::string> mediationAdUnitName,
                                     std::optional<std::string> mediationAdUnitId);
  // Placement, code and description share one type and sit side by side, so the compiler won't
  // catch arguments given in the wrong order.
  static AdShowFailedParams Interstitial(std::optional<std::string> placement,
                                         const std::optional<std::string>& errorCode,
                                         const std::optional<std::string>& des,
                                         std::optional<std::string> mediationAdUnitName,
                                         std::optional<std::string> mediationAdUnitId);
  static AdShowFailedParams Audio(std::optional<std::string> placement, const std::optional<std::string>& errorCode,
                                  const std::optional<std::string>& des);

  const std::optional<std::string>& Placement() const { return _placement; }
  // Unlike the log of a failed load, this one is a plain string: there is always a text, even if
  // both the code and the description were absent.
  const std::string& Log() const { return _log; }
  const std::optional<std::string>& MediationAdUnitName() const { return _mediationAdUnitName; }
  const std::optional<std::string>& MediationAdUnitId() const { return _mediationAdUnitId; }

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override {
    return FlatForm([this](TrackingParams& p) {
      WriteAdUnits(p);
      p.Set("placement", _placement);
      p.Set("log", _log);
      // The count follows the placement and the log here, whereas the load events write it
      // straight after the ad unit.
      WriteCount(p);
      p.Set("mediation_ad_unit_name", TrackingValue::TextOrNull(_mediationAdUnitName));
      p.Set("mediation_ad_unit_id", TrackingValue::TextOrNull(_mediationAdUnitId));
    });
  }

 private:
  // Absent when the caller named no placement; it is then passed to Set as an empty optional,
  // without TextOrNull.
  std::optional<std::string> _placement;
  std::string _log;
  std::optional<std::string> _mediationAdUnitName;
  std::optional<std::string> _mediationAdUnitId;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
