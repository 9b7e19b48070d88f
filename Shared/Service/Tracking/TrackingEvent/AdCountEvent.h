// What the counted ad events share: the ad format, sent as its text under "ad_units", and the
// persistent counter of one of the TrackingConst ids, sent under "count".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Shared/Service/Tracking/AdUnit.h"
#include "Shared/Service/Tracking/BaseTrackingEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

class AdCountEvent : public BaseTrackingEvent, public IConvertableEvent, public ICountEvent {
 public:
  const AdUnit& AdUnits() const { return _adUnits; }
  std::int64_t Count() const { return _count; }

  const std::string& CountKey() const override { return _countKey; }
  void SetEventCount(std::int64_t count) override { _count = count; }

 protected:
  AdCountEvent(AdUnit adUnits, std::string countKey) : _adUnits(std::move(adUnits)), _countKey(std::move(countKey)) {}

  template <class WriteOwn>
  TrackingParams& FlatForm(WriteOwn&& writeOwn) {
    return _flatForm.Get(ExParams(), std::forward<WriteOwn>(writeOwn));
  }
  void WriteAdUnits(TrackingParams& p) const { p.Set("ad_units", _adUnits.Value()); }
  void WriteCount(TrackingParams& p) const { p.Set("count", _count); }

 private:
  FlatFormCache _flatForm;
  AdUnit _adUnits;
  std::string _countKey;
  std::int64_t _count = 0;
};

// Counted ad events that name the placement that asked: "ad_units", "placement", "count".
class AdPlacementEvent : public AdCountEvent {
 public:
  const std::optional<std::string>& Placement() const { return _placement; }
  TrackingParams& ToConvertableEvent() override {
    return FlatForm([this](TrackingParams& p) {
      WriteAdUnits(p);
      p.Set("placement", _placement);
      WriteCount(p);
    });
  }

 protected:
  AdPlacementEvent(AdUnit adUnits, std::string countKey, std::optional<std::string> placement)
      : AdCountEvent(std::move(adUnits), std::move(countKey)), _placement(std::move(placement)) {}

 private:
  std::optional<std::string> _placement;
};

// ... and also the mediation ad unit that served it: "mediation_ad_unit_name" and
// "mediation_ad_unit_id" after the count ("null" when unknown).
class AdMediationEvent : public AdCountEvent {
 public:
  const std::optional<std::string>& Placement() const { return _placement; }
  const std::optional<std::string>& MediationAdUnitName() const { return _mediationAdUnitName; }
  const std::optional<std::string>& MediationAdUnitId() const { return _mediationAdUnitId; }
  TrackingParams& ToConvertableEvent() override {
    return FlatForm([this](TrackingParams& p) {
      WriteAdUnits(p);
      p.Set("placement", _placement);
      WriteCount(p);
      p.Set("mediation_ad_unit_name", TrackingValue::TextOrNull(_mediationAdUnitName));
      p.Set("mediation_ad_unit_id", TrackingValue::TextOrNull(_mediationAdUnitId));
    });
  }

 protected:
  AdMediationEvent(AdUnit adUnits, std::string countKey, std::optional<std::string> placement,
                   std::optional<std::string> mediationAdUnitName, std::optional<std::string> mediationAdUnitId)
      : AdCountEvent(std::move(adUnits), std::move(countKey)),
        _placement(std::move(placement)),
        _mediationAdUnitName(std::move(mediationAdUnitName)),
        _mediationAdUnitId(std::move(mediationAdUnitId)) {}

 private:
  std::optional<std::string> _placement;
  std::optional<std::string> _mediationAdUnitName;
  std::optional<std::string> _mediationAdUnitId;
};

// The "log" of the failure events: the error code, " - " and the description, a missing part
// counting as empty text.
std::string FailureLog(const std::optional<std::string>& errorCode, const std::optional<std::string>& des);

}  // namespace Shared::Service::Tracking::TrackingEvent
