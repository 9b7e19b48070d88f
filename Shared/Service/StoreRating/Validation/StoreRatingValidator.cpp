/*
 * Answers the rating rule afresh on each call from three repositories, so Inject must have run
 * first and a changed count, level or config takes effect at once.
 */
#include "Shared/Service/StoreRating/Validation/StoreRatingValidator.h"

#include <memory>

#include "Shared/Utilities/SharedLogTag.h"

namespace Shared::Service::StoreRating::Validation {

void StoreRatingValidator::Inject(Core::IoC::Resolver& resolver) {
  _configRepository = resolver.Resolve<Repository::StoreRating::StoreRatingConfigRepository>();
  _shownCountRepository = resolver.Resolve<Repository::StoreRating::StoreRatingShownCountRepository>();
  _levelRepository = resolver.Resolve<Repository::Level::LevelRepository>();
}

bool StoreRatingValidator::Validate() {
  const std::shared_ptr<const Entity::StoreRating::StoreRatingConfig> remote = _configRepository->Get();
  const Entity::StoreRating::StoreRatingConfig config = remote ? *remote : Entity::StoreRating::StoreRatingConfig{};
  // The first bound is strict, the second inclusive: with MaxShownCount 3 and AfterLevel 10, a
  // count of 2 at level 10 passes, while a count of 3 or level 9 fails.
  return _shownCountRepository->Get() < config.MaxShownCount && _levelRepository->Get() >= config.AfterLevel;
}

std::string StoreRatingValidator::LogTag() const { return std::string(Utilities::SharedLogTag::StoreRating); }

}  // namespace Shared::Service::StoreRating::Validation
