// The stored no-ads purchase record; none when nothing is stored.
#pragma once

#include <string_view>

#include "Scripts/Entity/PremiumPurchaseData/PremiumPurchaseDataEntity.h"
#include "Shared/Core/Repository/JsonPreferenceRepository.h"

namespace Repository::PremiumPurchaseData {

// Ties the generic JSON store to PremiumPurchaseDataEntity, so a whole record is kept here rather
// than a single flag. The class adds only its repository type, built from kFullName; loading and
// saving are inherited.
class PremiumPurchaseDataRepository final
    : public Shared::Core::Repository::JsonStoreRepository<Entity::PremiumPurchaseData::PremiumPurchaseDataEntity> {
 public:
  static constexpr std::string_view kFullName = "Repository.PremiumPurchaseData.PremiumPurchaseDataRepository";

  PremiumPurchaseDataRepository() : JsonStoreRepository(Shared::Core::Repository::RepositoryType(kFullName)) {}
};

}  // namespace Repository::PremiumPurchaseData
