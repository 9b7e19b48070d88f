// The game's rule for asking the player to rate it: a won match since home was last shown, not
// yet rated, fewer prompts so far than the remote limit, and a saved level above the remote one.
// It reads the profile and the game flow, so it lives with the game rather than the framework.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/Repository/RemoteConfig/IRemoteConfigRepository.h"
#include "Shared/Core/Validator/IValidator.h"
#include "Shared/Entity/StoreRating/StoreRatingConfig.h"
#include "Shared/Utilities/ISharedLogTag.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Service::StoreRating::Validation {

class CustomStoreRatingValidator final : public Shared::Core::Validator::IValidator<>,
                                         public Shared::Utilities::ISharedUtility,
                                         public Shared::Utilities::ISharedLogTag {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.StoreRating.Validation.CustomStoreRatingValidator";

  using ConfigRepository =
      Shared::Core::Repository::RemoteConfig::IRemoteConfigRepository<Shared::Entity::StoreRating::StoreRatingConfig>;

  // The container gives the framework's rating-prompt record.
  void Inject(Shared::Core::IoC::Resolver& resolver);
  void SetConfigRepository(ConfigRepository* repository) { _configRepository = repository; }

  // False at the first test that fails; a missing remote record fails.
  bool Validate() override;
  std::string LogTag() const override;

 private:
  ConfigRepository* _configRepository = nullptr;
};

}  // namespace Service::StoreRating::Validation
