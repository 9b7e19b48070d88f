// The extra parameters of an event that takes only some names ("game_interupted",
// "loading_to_home"): other names, and the empty one, are ignored, so modifiers add to it only
// what it allows. A value object is stored as its text.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Service/Tracking/ITrackingEvent.h"

namespace Shared::Service::Tracking::TrackingEvent {

class RestrictedParamsEvent : public IExParamsEvent {
 public:
  const TrackingParams& ExParams() const override { return _exParams; }
  void AddParams(std::string_view name, TrackingValue value) override;

 protected:
  RestrictedParamsEvent(TrackingParams exParams, const std::vector<std::string>& allowParamNames)
      : _exParams(std::move(exParams)), _allowParamNames(allowParamNames.begin(), allowParamNames.end()) {}

 private:
  TrackingParams _exParams;
  std::set<std::string, std::less<>> _allowParamNames;
};

}  // namespace Shared::Service::Tracking::TrackingEvent
