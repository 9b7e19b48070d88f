// The remote rating rule: the prompt is offered while it has been shown fewer times than the
// remote limit and the player's level has reached the remote minimum. A remote value that is
// missing or unreadable counts as a limit of 0, so the prompt is not offered.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Core/IoC/Container.h"
#include "Shared/Repository/Level/LevelRepository.h"
#include "Shared/Repository/StoreRating/StoreRatingConfigRepository.h"
#include "Shared/Repository/StoreRating/StoreRatingShownCountRepository.h"
#include "Shared/Service/StoreRating/Validation/IStoreRatingValidator.h"
#include "Shared/Utilities/ISharedLogTag.h"

namespace Shared::Service::StoreRating::Validation {

class StoreRatingValidator final : public IStoreRatingValidator, public Utilities::ISharedLogTag {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.StoreRating.Validation.StoreRatingValidator";

  void Inject(Core::IoC::Resolver& resolver);

  bool Validate() override;
  std::string LogTag() const override;

 private:
  Repository::StoreRating::StoreRatingConfigRepository* _configRepository = nullptr;
  Repository::StoreRating::StoreRatingShownCountRepository* _shownCountRepository = nullptr;
  Repository::Level::LevelRepository* _levelRepository = nullptr;
};

}  // namespace Shared::Service::StoreRating::Validation
