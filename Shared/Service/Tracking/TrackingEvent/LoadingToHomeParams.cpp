/*
 * Sorts a copy of the start-up times from slowest to fastest, keeps the first few and makes them
 * the event's initial extra parameters.
 */
#include "Shared/Service/Tracking/TrackingEvent/LoadingToHomeParams.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace Shared::Service::Tracking::TrackingEvent {

namespace {
TrackingParams Slowest(const Utils::OrderedMap<std::string, float>& serviceLoadTime) {
  std::vector<std::pair<std::string, float>> entries(serviceLoadTime.begin(), serviceLoadTime.end());
  // Stable, so equal times keep the dictionary's order; a NaN counts as the smallest time, which
  // keeps the ordering strict.
  auto key = [](float f) { return std::isnan(f) ? -std::numeric_limits<float>::infinity() : f; };
  std::stable_sort(entries.begin(), entries.end(),
                   [&](const auto& a, const auto& b) { return key(a.second) > key(b.second); });
  // Cuts the fast end, so 20 services lose their 5 quickest. Without the test, resize would pad a
  // shorter list with empty names.
  if (entries.size() > LoadingToHomeParams::kMaxServices) entries.resize(LoadingToHomeParams::kMaxServices);
  TrackingParams out;
  for (auto& [name, seconds] : entries) out.Set(std::move(name), seconds);
  return out;
}
}  // namespace

// The service names bypass the allowed list, because only AddParams checks it.
LoadingToHomeParams::LoadingToHomeParams(float timeCostInSeconds,
                                         const Utils::OrderedMap<std::string, float>& serviceLoadTime)
    : RestrictedParamsEvent(Slowest(serviceLoadTime), {"session_id", "event_timestamp", "level_design"}),
      _timeCost(timeCostInSeconds) {}

}  // namespace Shared::Service::Tracking::TrackingEvent
