// Gives a user property to the ad mediation SDK as the one custom value of a new segment.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Service/Tracking/Handler/IUserPropertyHandler.h"
#include "Shared/Service/Tracking/TrackingValue.h"

namespace Shared::Service::Tracking::Handler::LevelPlay {

class LevelPlayUserPropertyHandler final : public IUserPropertyHandler,
                                           public Core::Handler::IHandler<const std::string&, const TrackingValue&> {
 public:
  static constexpr std::string_view kFullName =
      "Shared.Service.Tracking.Handler.LevelPlay.LevelPlayUserPropertyHandler";

  // A missing value is sent as the empty text.
  void Handle(const std::string& key, const TrackingValue& value) override;
};

}  // namespace Shared::Service::Tracking::Handler::LevelPlay
