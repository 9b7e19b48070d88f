/*
 * Counts events by key, creating a counter object when a key is first used and reusing it from the
 * map afterwards.
 */
#include "Shared/Repository/Tracking/EventCountRepository.h"

#include <stdexcept>

#include "Shared/Core/Repository/IntPreferenceRepository.h"

namespace Shared::Repository::Tracking {

int EventCountRepository::IncreaseAndGet(const std::string& countKey) {
  if (countKey.empty())
    throw std::invalid_argument("EventCountRepository->IncreaseAndGet. string.IsNullOrEmpty(countKey)");
  auto it = counterDict.find(countKey);
  // The default 0 makes a never-stored key return 1 from AddMore(1).
  if (it == counterDict.end())
    it = counterDict.emplace(countKey, std::make_unique<Core::Repository::IntPreferenceRepository>(countKey, 0)).first;
  return it->second->AddMore(1);
}

}  // namespace Shared::Repository::Tracking
