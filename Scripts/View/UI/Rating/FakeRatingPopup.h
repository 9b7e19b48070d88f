// The game's own rating prompt: five stars; a tap lights the stars up to the one tapped, and a
// moment later five stars start the store's review flow (and end the prompt for good), and any
// choice leads to the thank-you popup. Closing it leaves the prompt free to come again.
#pragma once

#include <array>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/Toggle.h"
#include "Shared/Core/IoC/IIoC.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"
#include "UtilityFramework/UI/SingtonUIView.h"

namespace Shared::Service::StoreRating {
class IStoreRatingService;
}

namespace Game {

class FakeRatingPopup : public SingtonUIView<FakeRatingPopup>,
                        public Shared::Utilities::ISharedUtility,
                        public Shared::Core::IoC::IIoC {
  ENGINE_COMPONENT("Game.FakeRatingPopup")

 public:
  static constexpr int kStarCount = 5;
  // Game seconds between the tap and what follows it, so the lit stars show.
  static constexpr float kChoiceDelay = 0.2f;

  // Set by the template: star 1 to star 5.
  Engine::Ref<BaseButton> closeButton;
  std::array<Engine::Ref<Engine::Toggle>, kStarCount> toggleStars;

  void Inject(Shared::Core::IoC::Resolver& resolver) override;
  void HandleBackKey() override;
  void Show(const Params& params = {}) override;

  using BaseUIView::Init;
  // Wires close and the stars; once, when the popup wakes.
  void Init();
  void HandleCloseClick();
  // id 0 is star 1; the toggle's own new value is not used.
  void HandleTapStar(int id);
  void EnterStoreRating();
  void EnterThankYou();

 protected:
  void Awake() override;

 private:
  // Star i on exactly when i <= lastOn, without change events.
  void SetStars(int lastOn);

  Shared::Service::StoreRating::IStoreRatingService* _storeRatingService = nullptr;
  Engine::Event<>::Subscription _closeClicked;
  std::array<Engine::Event<bool>::Subscription, kStarCount> _starChanged;
};

}  // namespace Game
