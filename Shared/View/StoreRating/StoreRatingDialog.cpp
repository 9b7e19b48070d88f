/*
 * Awake ties each star to its index, OnEnable resets the prompt for a new showing, and a tap runs
 * one routine from the light-up to the outcome. _isListingUp is the lock they share: a tap sets
 * it, and a low choice or the next activation clears it.
 */
#include "Shared/View/StoreRating/StoreRatingDialog.h"

#include <cstddef>

#include "Platform/Engine/Object.h"
#include "Shared/Service/Tracking/TrackingScreen.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

namespace Shared::View::StoreRating {

void StoreRatingDialog::Inject(Core::IoC::Resolver& resolver) {
  _service = resolver.Resolve<Service::StoreRating::IStoreRatingService>();
}

void StoreRatingDialog::Awake() {
  IoCBehaviour::Awake();
  for (std::size_t i = 0; i < stars.size(); ++i) {
    StoreRatingStar* star = stars[i].Get();
    if (!star || !star->Button()) continue;
    // A star may outlive the prompt when it sits elsewhere.
    Engine::Ref<StoreRatingDialog> self(this);
    // Captured by value, so each handler keeps its own star's index; skipped stars still use up
    // their index.
    const int position = static_cast<int>(i);
    star->Button()->onClick().Subscribe([self, position] {
      if (StoreRatingDialog* dialog = self.Get()) dialog->OnStarClicked(position);
    });
  }
}

void StoreRatingDialog::OnEnable() {
  Service::Tracking::TrackingUtility::Track(Service::Tracking::TrackingScreen::FakeRating());
  for (const auto& star : stars)
    if (StoreRatingStar* s = star.Get()) s->LightOff();
  // Clears a lock left by an earlier showing, such as one that ended with the fifth star;
  // otherwise a prompt shown again would ignore taps.
  _isListingUp = false;
  if (_service) _service->IncreaseShownCountByOne();
}

void StoreRatingDialog::OnStarClicked(int position) {
  if (_isListingUp) return;
  // Set before the routine starts, so a second tap cannot start another one.
  _isListingUp = true;
  StartRoutine(CRLightUp(this, position));
}

Engine::Routine StoreRatingDialog::CRLightUp(StoreRatingDialog* self, int position) {
  for (std::size_t i = 0; i < self->stars.size(); ++i) {
    // The pass covers the whole list, not just the stars up to the choice. With five stars and
    // position 2, indexes 0 to 2 light up, 3 and 4 are set dark, and the choice is handed on after
    // 5 + 2 = 7 seconds.
    if (StoreRatingStar* star = self->stars[i].Get()) star->SetLightState(static_cast<int>(i) <= position);
    co_await Engine::WaitSeconds{kSecondsPerStar};
  }
  co_await Engine::WaitSeconds{kSecondsAfterLightUp};
  // Position 3, the fourth star, unlocks; position 4 asks for the store review and stays locked,
  // even without a service.
  if (position < kRatePosition) {
    self->_isListingUp = false;
  } else if (self->_service) {
    self->_service->Rate();
  }
  // Raised before the switch, so listeners run before the prompt is hidden or destroyed.
  self->onUserSelectEvent.Invoke(position);
  switch (self->afterUserSelectType) {
    case AfterUserSelectType::Destroy:
      Engine::Destroy(&self->sceneObject());
      break;
    case AfterUserSelectType::Hide:
      self->sceneObject().SetActive(false);
      break;
    case AfterUserSelectType::None:
      break;
  }
}

}  // namespace Shared::View::StoreRating
