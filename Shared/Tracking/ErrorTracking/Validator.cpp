/*
 * Holds back a log text that comes again within Interval of the last time it was let through,
 * using _cache to keep that time per text.
 */
#include "Shared/Tracking/ErrorTracking/Validator.h"

#include "Platform/Engine/Time.h"

namespace Shared::Tracking::ErrorTracking {

bool Validator::Validate(const std::string& log) {
  const double now = Engine::Time::realtimeSinceStartupAsDouble();
  // Old entries are dropped on every call, whatever the text, which keeps the cache from growing
  // with texts no longer seen.
  std::erase_if(_cache, [now](const auto& entry) { return now - entry.second >= CleanInterval; });
  auto it = _cache.find(log);
  if (it == _cache.end()) {
    _cache.emplace(log, now);
    return true;
  }
  if (now - it->second < Interval) return false;
  // Only an accepted text renews its time. A refused repeat does not, so a text repeated without
  // pause still gets through once per Interval.
  it->second = now;
  return true;
}

}  // namespace Shared::Tracking::ErrorTracking
