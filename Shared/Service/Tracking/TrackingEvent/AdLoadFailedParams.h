// "ad_load_failed": an ad failed to load, with the SDK's error as "log". One factory per ad
// format, each with its counter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/TrackingEvent/AdCountEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

// Carries a failed ad load from its factory to the named parameters of the event. Both
// constructors end with a single log text: the longer one composes it from an error code and a
// description, the shorter one takes it ready made. ToConvertableEvent then writes the ad unit,
// the count, the log and the mediation unit's name and id, in that order. The event owns its
// strings, so the caller's may go away once it is built.
class AdLoadFailedParams final : public AdCountEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.AdLoadFailedParams";
  static constexpr std::string_view kEventName = "ad_load_failed";

  // log = errorCode + " - " + des.
  AdLoadFailedParams(AdUnit adUnits, std::string countKey, const std::optional<std::string>& errorCode,
                     const std::optional<std::string>& des, std::optional<std::string> mediationAdUnitName,
                     std::optional<std::string> mediationAdUnitId)
      : AdLoadFailedParams(std::move(adUnits), std::move(countKey), FailureLog(errorCode, des),
                           std::move(mediationAdUnitName), std::move(mediationAdUnitId)) {}
  // The constructor above delegates here, so the members are set in one place. Argument count
  // alone tells the two apart, five against six. The log is stored as given, and an absent one
  // stays absent.
  AdLoadFailedParams(AdUnit adUnits, std::string countKey, std::optional<std::string> log,
                     std::optional<std::string> mediationAdUnitName, std::optional<std::string> mediationAdUnitId)
      : AdCountEvent(std::move(adUnits), std::move(countKey)),
        _log(std::move(log)),
        _mediationAdUnitName(std::move(mediationAdUnitName)),
        _mediationAdUnitId(std::move(mediationAdUnitId)) {}

  static AdLoadFailedParams Rewarded(const std::optional<std::string>& errorCode, const std::optional<std::string>& des,
                                     std::optional<std::string> mediationAdUnitName,
                                     std::optional<std::string> mediationAdUnitId);
  static AdLoadFailedParams Interstitial(const std::optional<std::string>& errorCode,
                                         const std::optional<std::string>& des,
                                         std::optional<std::string> mediationAdUnitName,
                                         std::optional<std::string> mediationAdUnitId);
  static AdLoadFailedParams Banner(const std::optional<std::string>& errorCode, const std::optional<std::string>& des,
                                   std::optional<std::string> mediationAdUnitName,
                                   std::optional<std::string> mediationAdUnitId);
  // Takes a finished log in place of a code and a description. Three arguments select this
  // overload, four the one above.
  static AdLoadFailedParams Banner(std::optional<std::string> log, std::optional<std::string> mediationAdUnitName,
                                   std::optional<std::string> mediationAdUnitId);
  // Audio is the one format here whose callers give no mediation unit.
  static AdLoadFailedParams Audio(const std::optional<std::string>& errorCode, const std::optional<std::string>& des);

  // The accessors return references into the event, so copy the value if it must outlive it.
  const std::optional<std::string>& Log() const { return _log; }
  const std::optional<std::string>& MediationAdUnitName() const { return _mediationAdUnitName; }
  const std::optional<std::string>& MediationAdUnitId() const { return _mediationAdUnitId; }

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override {
    return FlatForm([this](TrackingParams& p) {
      WriteAdUnits(p);
      WriteCount(p);
      // The log is passed as the optional itself, while the two mediation fields go through
      // TextOrNull first.
      p.Set("log", _log);
      p.Set("mediation_ad_unit_name", TrackingValue::TextOrNull(_mediationAdUnitName));
      p.Set("mediation_ad_unit_id", TrackingValue::TextOrNull(_mediationAdUnitId));
    });
  }

 private:
  std::optional<std::string> _log;
  std::optional<std::string> _mediationAdUnitName;
  std::optional<std::string> _mediationAdUnitId;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
