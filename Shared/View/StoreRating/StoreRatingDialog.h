// The five-star rating prompt. Each activation counts one showing and tracks the prompt's screen.
// A tap on a star lights the stars up to and including it, one per second of game time, and two
// seconds after the last one hands the choice on: a choice from the fifth star up starts the
// store's review flow and keeps the stars locked; a lower one unlocks them. Either way the choice
// is raised on onUserSelectEvent, and the prompt then stays, hides or destroys itself. Taps during
// a light-up are ignored.
#pragma once

#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Routine.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Service/StoreRating/IStoreRatingService.h"
#include "Shared/View/StoreRating/StoreRatingStar.h"

namespace Shared::View::StoreRating {

enum class AfterUserSelectType { None = 0, Hide = 1, Destroy = 2 };

class StoreRatingDialog : public Core::IoC::IoCBehaviour {
  ENGINE_COMPONENT("Shared.View.StoreRating.StoreRatingDialog")

 public:
  // The position (from 0) from which a choice goes to the store.
  static constexpr int kRatePosition = 4;
  static constexpr float kSecondsPerStar = 1.0f;
  static constexpr float kSecondsAfterLightUp = 2.0f;

  // Editor-set: the stars in display order, and what the prompt does after a choice.
  std::vector<Engine::Ref<StoreRatingStar>> stars;
  AfterUserSelectType afterUserSelectType = AfterUserSelectType::None;
  // The chosen position, from 0.
  Engine::Event<int> onUserSelectEvent;

  void Inject(Core::IoC::Resolver& resolver) override;
  void Awake() override;
  void OnEnable() override;

 private:
  void OnStarClicked(int position);
  // The routine stops with the prompt's object, so `self` outlives it.
  static Engine::Routine CRLightUp(StoreRatingDialog* self, int position);

  Service::StoreRating::IStoreRatingService* _service = nullptr;
  bool _isListingUp = false;
};

}  // namespace Shared::View::StoreRating

ENGINE_ENUM_NAMES(Shared::View::StoreRating::AfterUserSelectType, None, Hide, Destroy)
