// "ad_ready": a placement asked for an ad and one was ready. One factory per ad format, each with its counter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Shared/Service/Tracking/TrackingEvent/AdCountEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

class AdReadyParams final : public AdCountEvent {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingEvent.AdReadyParams";
  static constexpr std::string_view kEventName = "ad_ready";

  AdReadyParams(AdUnit adUnits, std::string counterKey, std::optional<std::string> placement)
      : AdCountEvent(std::move(adUnits), std::move(counterKey)), _placement(std::move(placement)) {}
  static AdReadyParams Interstitial(std::optional<std::string> placement);
  static AdReadyParams Rewarded(std::optional<std::string> placement);
  static AdReadyParams Audio(std::optional<std::string> placement);
  const std::optional<std::string>& Placement() const { return _placement; }

  std::string_view EventName() const override { return kEventName; }
  TrackingParams& ToConvertableEvent() override {
    return FlatForm([this](TrackingParams& p) {
      WriteAdUnits(p);
      p.Set("placement", _placement);
      WriteCount(p);
    });
  }

 private:
  std::optional<std::string> _placement;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
