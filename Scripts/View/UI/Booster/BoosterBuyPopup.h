// The popup that sells one more booster of a kind, for coins or a rewarded ad. Shown by its view
// id "UI/BoosterBuyPopup" with the kind (as its number) and a second parameter it ignores.
#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/UI/Text.h"
#include "Scripts/View/SaveGame/EPowerUpType.h"
#include "Scripts/View/SaveGame/PowerupsSaveData.h"
#include "Shared/Core/IoC/IIoC.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"
#include "UtilityFramework/UI/SingtonUIView.h"

namespace Game {

class BoosterBuyPopup : public SingtonUIView<BoosterBuyPopup>,
                        public Shared::Utilities::ISharedUtility,
                        public Shared::Core::IoC::IIoC {
  ENGINE_COMPONENT("Game.BoosterBuyPopup")

 public:
  static constexpr const char* kViewId = "UI/BoosterBuyPopup";
  // How long a failed ad keeps the ad button off, in real seconds.
  static constexpr float kAdRetryDelay = 0.5f;

  // With the kind whose stock just grew by one.
  static Engine::Event<EPowerUpType>& OnBoosterBought();
  // False: the ad button grants without an ad. Nothing in the game turns it off.
  static bool& enableRV();

  // Set by the template.
  Engine::Ref<BaseButton> closeButton;
  Engine::Ref<BaseButton> buyButton;
  Engine::Ref<BaseButton> adsButton;
  Engine::Ref<Engine::SceneObject> biggerIcon;
  Engine::Ref<Engine::SceneObject> moreTimeIcon;
  Engine::Ref<Engine::Text> priceText;
  // The kind on offer, from the last show.
  EPowerUpType type = EPowerUpType::BIGGER;

  void HandleBackKey() override;
  // params[0]: the kind on offer, boxed as its number; a value that is not a booster keeps the
  // kind of the last show.
  void Show(const Params& params = {}) override;

  using BaseUIView::Init;
  // Wires the buttons; once, when the popup wakes.
  void Init();
  void HandleCloseClick();
  // Nothing with too few coins.
  void HandleBuyClick();
  BoosterData& GetData();
  int GetPrice();
  void HandleAdsClick();
  void HandleCompleteAds(bool success);
  // The amount tracked for one unit: the seconds of an extra-time unit, else 1.
  static int GetBoosterAmount(EPowerUpType t);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // One more unit, saved, then the popup closes and the purchase is announced and tracked.
  void Grant(bool byAd);

  Engine::Event<>::Subscription _closeClicked;
  Engine::Event<>::Subscription _buyClicked;
  Engine::Event<>::Subscription _adsClicked;
};

}  // namespace Game
