// The AppMetrica profile id.
#pragma once

#include <string_view>

#include "Shared/Core/Repository/JsonPreferenceRepository.h"
#include "Shared/Entity/AppMetrica/AppMetricaEntity.h"

namespace Shared::Repository::AppMetrica {

// Ties the AppMetricaEntity record to the JSON store base and inherits its operations.
class AppMetricaRepository final : public Core::Repository::JsonStoreRepository<Entity::AppMetrica::AppMetricaEntity> {
 public:
  // Goes to the base wrapped in a RepositoryType, so it is more than a label for logs.
  static constexpr std::string_view kFullName = "Shared.Repository.AppMetrica.AppMetricaRepository";

  AppMetricaRepository() : JsonStoreRepository(Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Shared::Repository::AppMetrica
