/*
 * Runs one review flow at a time through a shared slot, _ratingOperation. Rate fills the slot and
 * starts the coroutine CRRate, which polls the store's two steps once a frame and ends through
 * Finish; Finish empties the slot and completes the operation. The showing count is separate: Rate
 * does not raise it, so the caller must.
 */
#include "Shared/Service/StoreRating/GooglePlayStoreRatingService.h"

#include <fmt/format.h>

#include "Platform/Sdk/Play/ReviewManager.h"
#include "Shared/Service/Schedule/SharedRoutineServiceExtensions.h"
#include "Shared/Service/StoreRating/Validation/IStoreRatingValidator.h"
#include "Shared/Utilities/SharedLogTag.h"

namespace Shared::Service::StoreRating {

using Sdk::Play::ReviewErrorCode;

void GooglePlayStoreRatingService::Inject(Core::IoC::Resolver& resolver) {
  _shownCountRepository = resolver.Resolve<Repository::StoreRating::StoreRatingShownCountRepository>();
}

bool GooglePlayStoreRatingService::Validate() {
  if (!_validator)
    _validator.emplace(Core::Validator::ValidatorChain<>::CreateChainFromType<Validation::IStoreRatingValidator>());
  return _validator->Validate();
}

void GooglePlayStoreRatingService::IncreaseShownCountByOne() { _shownCountRepository->AddMore(1); }

std::shared_ptr<Core::Async::IAsyncOperation<>> GooglePlayStoreRatingService::Rate() {
  if (_ratingOperation) return _ratingOperation;
  auto operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  // Filled before the routine starts: if the flow ended inside the start call, a slot filled
  // afterwards would hold a finished operation and later calls would keep returning it.
  _ratingOperation = operation;
  Engine::RoutineHandle flow = Schedule::SharedRoutineServiceExtensions::StartSharedRoutine(CRRate(this, operation));
  // Without a handle no routine is left to end a pending operation, so it fails here and frees the
  // slot. The IsComplete test keeps an already finished one from being completed twice.
  if (!flow && !operation->IsComplete()) Finish(operation, std::string(kNoRoutineHost));
  return operation;
}

// The operation is taken by value, so the coroutine frame shares its ownership across the frame
// waits.
Engine::Routine GooglePlayStoreRatingService::CRRate(GooglePlayStoreRatingService* self, Operation operation) {
  Sdk::Play::ReviewManager reviewManager;
  auto requestFlowOperation = reviewManager.RequestReviewFlow();
  while (!requestFlowOperation->IsDone()) co_await Engine::NextFrame{};
  if (requestFlowOperation->Error() != ReviewErrorCode::NoError) {
    self->Finish(operation, fmt::format("requestFlowOperation.Error = {0}",
                                        Engine::Enum<ReviewErrorCode>::Name(requestFlowOperation->Error())));
    co_return;
  }
  auto launchFlowOperation = reviewManager.LaunchReviewFlow(requestFlowOperation->GetResult());
  while (!launchFlowOperation->IsDone()) co_await Engine::NextFrame{};
  if (launchFlowOperation->Error() == ReviewErrorCode::NoError)
    self->Finish(operation, std::nullopt);
  else
    self->Finish(operation, fmt::format("launchFlowOperation.Error = {0}",
                                        Engine::Enum<ReviewErrorCode>::Name(launchFlowOperation->Error())));
}

void GooglePlayStoreRatingService::Finish(const Operation& operation, const std::optional<std::string>& failReason) {
  // The comparison keeps the end of an older flow from emptying a slot that a newer one has taken.
  if (_ratingOperation == operation) _ratingOperation.reset();
  if (failReason)
    operation->Fail(*failReason);
  else
    operation->Success();
}

std::string GooglePlayStoreRatingService::LogTag() const { return std::string(Utilities::SharedLogTag::StoreRating); }

}  // namespace Shared::Service::StoreRating
