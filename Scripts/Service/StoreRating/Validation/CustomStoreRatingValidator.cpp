/*
 * Tests the remote record, the game flow and the saved profile in turn, and only reads them:
 * neither the prompt count nor the rated mark changes here.
 */
#include "Scripts/Service/StoreRating/Validation/CustomStoreRatingValidator.h"

#include "Scripts/View/Manager/GameManager.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Shared/Repository/StoreRating/StoreRatingConfigRepository.h"
#include "Shared/Utilities/SharedLogTag.h"

namespace Service::StoreRating::Validation {

void CustomStoreRatingValidator::Inject(Shared::Core::IoC::Resolver& resolver) {
  // Resolved by its concrete type but held as the interface, which also lets SetConfigRepository()
  // supply another implementation.
  _configRepository = resolver.TryResolve<Shared::Repository::StoreRating::StoreRatingConfigRepository>();
}

bool CustomStoreRatingValidator::Validate() {
  const auto config = _configRepository ? _configRepository->Get() : nullptr;
  if (!config) return false;
  if (!Game::GameManager::markCompleteGame()) return false;
  auto common = CommonSaveData::I();
  if (common->rated()) return false;
  // With a limit of 3, counts 0 to 2 pass and 3 fails.
  if (common->rateAmount() >= config->MaxShownCount) return false;
  // The win has already raised the saved level.
  return common->level() > config->AfterLevel;
}

std::string CustomStoreRatingValidator::LogTag() const {
  return std::string(Shared::Utilities::SharedLogTag::StoreRating);
}

}  // namespace Service::StoreRating::Validation
