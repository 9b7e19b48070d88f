/*
 * Keeps positions in an optional map that Positions() creates on demand; the lookups treat an
 * absent map as an empty one.
 */
#include "Shared/Entity/Ads/MrecPositionEntity.h"

namespace Shared::Entity::Ads {

MrecPositionEntity::PositionMap& MrecPositionEntity::Positions() {
  if (!positions) positions.emplace();
  return *positions;
}

void MrecPositionEntity::AddPosition(const std::string& placement, Engine::Vector2 position) {
  // try_emplace leaves an existing entry alone: adding (10, 20), then (30, 40), keeps (10, 20).
  Positions().try_emplace(placement, position.x, position.y);
}

Engine::Vector2 MrecPositionEntity::GetPosition(const std::string& placement) const {
  if (!positions) return {};
  auto it = positions->find(placement);
  // A stored position may also be (0, 0); Contains tells the cases apart.
  return it == positions->end() ? Engine::Vector2{} : Engine::Vector2{it->second.X, it->second.Y};
}

bool MrecPositionEntity::Contains(const std::string& placement) const {
  return positions && positions->contains(placement);
}

bool MrecPositionEntity::Delete(const std::string& placement) { return positions && positions->erase(placement) > 0; }

}  // namespace Shared::Entity::Ads
