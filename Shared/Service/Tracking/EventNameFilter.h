// Event filters: a rule over an event. EventNameFilter passes the events whose name is not in
// its set. Nothing in the program builds one yet.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "Shared/Service/Tracking/ITrackingEvent.h"

namespace Shared::Service::Tracking {

class IEventFilter {
 public:
  virtual ~IEventFilter() = default;
  virtual bool Validate(const ITrackingEvent& e) const = 0;
};

class EventNameFilter final : public IEventFilter {
 public:
  explicit EventNameFilter(const std::vector<std::string>& eventNames)
      : _eventNames(eventNames.begin(), eventNames.end()) {}
  bool Validate(const ITrackingEvent& e) const override { return !_eventNames.contains(e.EventName()); }

 private:
  std::set<std::string, std::less<>> _eventNames;
};

}  // namespace Shared::Service::Tracking
