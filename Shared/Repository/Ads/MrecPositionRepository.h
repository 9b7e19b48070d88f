// The stored MREC placement positions.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Vector.h"
#include "Shared/Core/Repository/JsonPreferenceRepository.h"
#include "Shared/Entity/Ads/MrecPositionEntity.h"

namespace Shared::Repository::Ads {

class MrecPositionRepository final
    : public Core::Repository::JsonPlayerPrefsRepository<Entity::Ads::MrecPositionEntity> {
 public:
  static constexpr std::string_view kFullName = "Shared.Repository.Ads.MrecPositionRepository";

  MrecPositionRepository() : JsonPreferenceRepository(Core::Repository::RepositoryType(kFullName)) {}

  // Adds the placement's position to the stored record (a new one when none is stored) and saves
  // it; a placement already stored keeps its first position.
  void Add(const std::string& placement, Engine::Vector2 position) {
    Entity::Ads::MrecPositionEntity entity = Get().value_or(Entity::Ads::MrecPositionEntity{});
    entity.AddPosition(placement, position);
    Save(entity);
  }
};

}  // namespace Shared::Repository::Ads
