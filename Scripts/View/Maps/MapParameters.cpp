/*
 * Picks a random prop from bellyFallingObjects, optionally limited by level.
 */
#include "Scripts/View/Maps/MapParameters.h"

#include "Platform/Engine/Random.h"

namespace Game::Maps {

FallingObject* MapParameters::GetRandomBellyObject() const {
  if (bellyFallingObjects.empty()) return nullptr;
  const int count = static_cast<int>(bellyFallingObjects.size());
  // The drawn reference may itself resolve to null, so a filled list can still give null.
  return bellyFallingObjects[static_cast<std::size_t>(Engine::Random::Range(0, count))].Get();
}

FallingObject* MapParameters::GetRandomBellyObject(int maxLevel) const {
  std::vector<FallingObject*> fitting;
  // Dead references are dropped before the draw. With requirements 1, 3 and 5 and a maxLevel of 3,
  // the first two get an even chance.
  for (const auto& ref : bellyFallingObjects)
    if (FallingObject* prop = ref.Get(); prop && prop->GetLevel(true) <= maxLevel) fitting.push_back(prop);
  if (fitting.empty()) return nullptr;
  return fitting[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(fitting.size())))];
}

}  // namespace Game::Maps
