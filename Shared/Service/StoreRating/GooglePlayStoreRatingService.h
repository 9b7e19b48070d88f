// The store rating over the store's in-app review: the rule chain of every bound store-rating
// rule (built on first use), the stored showing count, and the review flow, one at a time, as a
// routine on the shared routine host. A flow asks the store for a review flow, then launches it;
// its operation fails with the step and the store's error name when a step fails, and a later
// Rate starts afresh.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Routine.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"
#include "Shared/Core/IoC/Container.h"
#include "Shared/Core/Validator/ValidatorChain.h"
#include "Shared/Repository/StoreRating/StoreRatingShownCountRepository.h"
#include "Shared/Service/StoreRating/IStoreRatingService.h"
#include "Shared/Utilities/ISharedLogTag.h"

namespace Shared::Service::StoreRating {

class GooglePlayStoreRatingService final : public IStoreRatingService, public Utilities::ISharedLogTag {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.StoreRating.GooglePlayStoreRatingService";
  static constexpr std::string_view kNoRoutineHost = "SharedRoutineServiceExtensions: no routine host";

  void Inject(Core::IoC::Resolver& resolver);

  bool Validate() override;
  void IncreaseShownCountByOne() override;
  std::shared_ptr<Core::Async::IAsyncOperation<>> Rate() override;
  std::string LogTag() const override;

 private:
  using Operation = std::shared_ptr<Core::Async::SharedAsyncOperation<>>;

  // The container keeps the service for the app's life, past every flow.
  static Engine::Routine CRRate(GooglePlayStoreRatingService* self, Operation operation);
  // Frees the slot before completing, so that whoever hears the end may start a new flow.
  void Finish(const Operation& operation, const std::optional<std::string>& failReason);

  Repository::StoreRating::StoreRatingShownCountRepository* _shownCountRepository = nullptr;
  std::optional<Core::Validator::ValidatorChain<>> _validator;
  Operation _ratingOperation;
};

}  // namespace Shared::Service::StoreRating
