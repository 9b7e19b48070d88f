/*
 * Adds a component to the manager's list once it has proved alive and not yet listed.
 */
#include "Scripts/View/Imported/AutomaticLODManager.h"

#include <algorithm>

namespace Game {

void AutomaticLODManager::RegisterLOD(AutomaticLOD* lod) {
  if (!Engine::IsAlive(lod)) return;
  if (std::any_of(lodList.begin(), lodList.end(), [lod](const auto& ref) { return ref.Get() == lod; })) return;
  lodList.emplace_back(lod);
}

}  // namespace Game
