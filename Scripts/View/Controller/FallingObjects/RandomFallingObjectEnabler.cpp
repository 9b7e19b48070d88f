/*
 * Draws one template at start and places it; an empty list gives a warning, a missing template or
 * failed placement an error.
 */
#include "Scripts/View/Controller/FallingObjects/RandomFallingObjectEnabler.h"

#include <string>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Templates.h"

namespace Game {

void RandomFallingObjectEnabler::Start() {
  if (prefabs.empty()) {
    Engine::Log::Warning("RandomFallingObjectEnabler: No prefabs assigned.");
    return;
  }
  const int count = static_cast<int>(prefabs.size());
  // The upper bound is excluded: three templates draw 0, 1 or 2, each a valid index.
  const FallingObject* prefab = prefabs[static_cast<std::size_t>(Engine::Random::Range(0, count))].Get();
  if (!prefab || !Engine::Instantiate(&prefab->sceneObject(), &transform()))
    Engine::Log::Error("RandomFallingObjectEnabler: Failed to instantiate prefab " +
                       (prefab ? prefab->sceneObject().name() : std::string("null")));
}

}  // namespace Game
