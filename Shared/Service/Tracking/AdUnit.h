// The ad format of ad events, sent as its text under "ad_units".
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Shared/Service/Tracking/ValueObject.h"

namespace Shared::Service::Tracking {

// An open set: the public constructor takes a text outside the named formats as it stands, and the
// tests below go by text, not by instance.
class AdUnit final : public ValueObject {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.AdUnit";
  explicit AdUnit(std::string v) : ValueObject(std::move(v)) {}
  std::string_view GetTypeFullName() const override { return kFullName; }

  static const AdUnit& Interstitial();
  static const AdUnit& Banner();
  static const AdUnit& Rewarded();
  static const AdUnit& Audio();
  static const AdUnit& Inplay();
  static const AdUnit& Mrec();

  bool Equals(std::string_view c) const { return Value() == c; }
  // These literals repeat the texts given to the factories in the source file. Change both
  // together, or IsBanner would turn false for Banner().
  bool IsInterstitial() const { return Equals("interstitial"); }
  bool IsBanner() const { return Equals("banner"); }
  bool IsRewarded() const { return Equals("rewarded"); }
  bool IsAudio() const { return Equals("audio"); }
};

}  // namespace Shared::Service::Tracking
