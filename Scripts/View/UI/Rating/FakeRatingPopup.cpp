/*
 * Carries a star prompt from the tap to its outcome. Showing it clears the stars and reports the
 * screen; a tap redraws them and, after a delay, moves on to the thank-you popup, passing through
 * the store review and the saved rated mark when the last star was tapped.
 */
#include "Scripts/View/UI/Rating/FakeRatingPopup.h"

#include <cstddef>

#include "Scripts/Define/Define.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/UI/Rating/ThankYouPopup.h"
#include "Scripts/View/UI/ScreenReport.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/StoreRating/IStoreRatingService.h"
#include "UtilityFramework/Utils/BehaviourExtension.h"

namespace Game {

void FakeRatingPopup::Awake() {
  SingtonUIView::Awake();
  Shared::Core::IoC::IoCExtensions::InjectDependencies(*this);
  Init();
}

void FakeRatingPopup::Inject(Shared::Core::IoC::Resolver& resolver) {
  _storeRatingService = resolver.TryResolve<Shared::Service::StoreRating::IStoreRatingService>();
}

void FakeRatingPopup::Init() {
  if (BaseButton* b = closeButton.Get()) _closeClicked = b->onClick().Scoped([this] { HandleCloseClick(); });
  // Each handler holds its own index: the fifth toggle, i = 4, calls HandleTapStar(4).
  for (std::size_t i = 0; i < toggleStars.size(); ++i)
    if (Engine::Toggle* star = toggleStars[i].Get())
      _starChanged[i] = star->onValueChanged().Scoped([this, i](bool) { HandleTapStar(static_cast<int>(i)); });
}

void FakeRatingPopup::Show(const Params& params) {
  SingtonUIView::Show(params);
  // -1 is below each index, so stars lit in an earlier showing go off.
  SetStars(-1);
  ScreenReport::Enter(Define::Tracking::FakeRatingTrackingScreen());
}

void FakeRatingPopup::SetStars(int lastOn) {
  // A change event raised here would call HandleTapStar, which calls this method again. With
  // lastOn 2, stars 0 to 2 light and 3 and 4 go dark.
  for (std::size_t i = 0; i < toggleStars.size(); ++i)
    if (Engine::Toggle* star = toggleStars[i].Get()) star->SetIsOnWithoutNotify(static_cast<int>(i) <= lastOn);
}

void FakeRatingPopup::HandleTapStar(int id) {
  // The tapped toggle has already flipped itself, so a star that was lit would go dark without
  // this.
  SetStars(id);
  // Hiding the popup before the delay ends drops the choice.
  BehaviourExtension::InvokeDelay(this, kChoiceDelay, [this, id] {
    if (id == kStarCount - 1) EnterStoreRating();
    EnterThankYou();
  });
}

void FakeRatingPopup::EnterStoreRating() {
  // The review flow reports nothing the prompt waits for.
  if (_storeRatingService) _storeRatingService->Rate();
  CommonSaveData::I()->SetRated(true);
  SaveManager::I()->Save();
}

void FakeRatingPopup::EnterThankYou() {
  Hide();
  if (ThankYouPopup* thanks = ThankYouPopup::I()) thanks->Show();
}

void FakeRatingPopup::HandleBackKey() { HandleCloseClick(); }

void FakeRatingPopup::HandleCloseClick() {
  Hide();
  ScreenReport::Enter(Define::Tracking::HomeTrackingScreen());
}

}  // namespace Game
