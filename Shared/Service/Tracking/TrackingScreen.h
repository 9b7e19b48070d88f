// The screen of a "game_screen" event. The framework names its own screens here; the game makes
// further instances with its screens' names.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Shared/Service/Tracking/ValueObject.h"

namespace Shared::Service::Tracking {

class TrackingScreen final : public ValueObject {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Tracking.TrackingScreen";
  explicit TrackingScreen(std::string v) : ValueObject(std::move(v)) {}
  std::string_view GetTypeFullName() const override { return kFullName; }

  static const TrackingScreen& Unknown();
  static const TrackingScreen& Loading();
  static const TrackingScreen& FakeRating();
  static const TrackingScreen& Ump();
  static const TrackingScreen& AskAge();
  static const TrackingScreen& PrivacyPurchase();
  static const TrackingScreen& ParentPermission();
};

}  // namespace Shared::Service::Tracking
