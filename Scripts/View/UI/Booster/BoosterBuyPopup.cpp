/*
 * Sells one unit of a booster kind. Show takes the kind from its parameters into `type` and draws
 * the icon and price from it; a tap then reaches Grant either by paying coins or by finishing a
 * rewarded ad. Grant adds the unit, saves, closes the popup and raises OnBoosterBought, on which
 * the matching select button refreshes itself. Stock and price are looked up through
 * BoosterManager by `type`, so `type` must be set before either is read.
 */
#include "Scripts/View/UI/Booster/BoosterBuyPopup.h"

#include <memory>
#include <string>

#include "Platform/Engine/Log.h"
#include "Scripts/Define/Define.h"
#include "Scripts/View/Manager/BoosterManager.h"
#include "Scripts/View/Manager/GameManager.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/UI/ScreenReport.h"
#include "Shared/Service/Ads/AdPlacement.h"
#include "Shared/Service/Tracking/TrackingEvent/GameResourceParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "UtilityFramework/Utils/BehaviourExtension.h"

namespace Game {

namespace {

namespace Tracking = Shared::Service::Tracking;

constexpr const char* kAdPlacement = "pre_play";

void SetActive(const Engine::Ref<Engine::SceneObject>& ref, bool active) {
  if (Engine::SceneObject* o = ref.Get()) o->SetActive(active);
}

void SetInteractable(const Engine::Ref<BaseButton>& ref, bool interactable) {
  if (BaseButton* b = ref.Get()) b->SetInteractable(interactable);
}

}  // namespace

Engine::Event<EPowerUpType>& BoosterBuyPopup::OnBoosterBought() {
  static Engine::Event<EPowerUpType> event;
  return event;
}

// Returned by reference, so one assignment switches it for every later tap on the ad button.
bool& BoosterBuyPopup::enableRV() {
  static bool value = true;
  return value;
}

void BoosterBuyPopup::Awake() {
  SingtonUIView::Awake();
  Init();
}

// The handlers capture `this`, so their subscriptions are held as members of the popup.
void BoosterBuyPopup::Init() {
  if (BaseButton* b = closeButton.Get()) _closeClicked = b->onClick().Scoped([this] { HandleCloseClick(); });
  if (BaseButton* b = buyButton.Get()) _buyClicked = b->onClick().Scoped([this] { HandleBuyClick(); });
  if (BaseButton* b = adsButton.Get()) _adsClicked = b->onClick().Scoped([this] { HandleAdsClick(); });
}

void BoosterBuyPopup::OnEnable() {
  SingtonUIView::OnEnable();
  ScreenReport::Enter(Define::Tracking::BoosterPurchaseTrackingScreen());
  // A successful ad closes the popup with this button still off, so each enable has to turn it on
  // again.
  SetInteractable(adsButton, true);
}

void BoosterBuyPopup::HandleBackKey() { HandleCloseClick(); }

void BoosterBuyPopup::Show(const Params& params) {
  SingtonUIView::Show(params);
  // An empty list or a boxed value of another type gives null and ends in the same branch as an
  // unknown number.
  const int* number = params.empty() ? nullptr : params[0].TryGet<int>();
  if (number &&
      (*number == static_cast<int>(EPowerUpType::BIGGER) || *number == static_cast<int>(EPowerUpType::MORE_TIME)))
    type = static_cast<EPowerUpType>(*number);
  else
    Engine::Log::Warning("BoosterBuyPopup: no booster kind in the show's parameters; the last one stays");
  SetActive(biggerIcon, type == EPowerUpType::BIGGER);
  SetActive(moreTimeIcon, type == EPowerUpType::MORE_TIME);
  if (Engine::Text* text = priceText.Get()) text->SetText(std::to_string(GetPrice()));
}

BoosterData& BoosterBuyPopup::GetData() { return BoosterManager::I()->GetBoosterData(type); }

int BoosterBuyPopup::GetPrice() { return BoosterManager::I()->GetBoosterPrice(type); }

int BoosterBuyPopup::GetBoosterAmount(EPowerUpType t) {
  return t == EPowerUpType::MORE_TIME ? Define::Booster::DEFAULT_EXTRA_TIME : 1;
}

// The common way out for the close button, the back key and Grant; it reports the pre-match screen
// that shows again underneath.
void BoosterBuyPopup::HandleCloseClick() {
  Hide();
  ScreenReport::Enter(Define::Tracking::PrePlayTrackingScreen());
}

void BoosterBuyPopup::Grant(bool byAd) {
  // Copied before the close and the event run other code, so the announcement and the earned
  // record name the kind whose stock grew.
  const EPowerUpType bought = type;
  ++GetData().amount;
  SaveManager::I()->Save();
  HandleCloseClick();
  // Raised after the stock has grown, because the select button reads the amount in its handler:
  // going from 0 to 1 is what lets it become selected.
  OnBoosterBought()(bought);
  if (!byAd)
    Tracking::TrackingUtility::Track(Tracking::TrackingEvent::GameResourceParams::Spent(
        Define::Tracking::GoldCurrency(), GetPrice(), Define::Tracking::PrePlayEventSource()));
  if (const Tracking::CurrencyName* currency = Define::Tracking::GetPowerUpCurrencyName(bought))
    Tracking::TrackingUtility::Track(Tracking::TrackingEvent::GameResourceParams::Earned(
        *currency, GetBoosterAmount(bought),
        byAd ? Define::Tracking::PrePlayRvEventSource() : Define::Tracking::PrePlayEventSource()));
}

void BoosterBuyPopup::HandleBuyClick() {
  auto common = CommonSaveData::I();
  // Read once, so the check and the deduction use the same figure. At a price of 100, 100 coins
  // buy and leave 0, while 99 do nothing.
  const int price = GetPrice();
  if (common->coin() < price) return;
  common->SetCoin(common->coin() - price);
  Grant(false);
}

void BoosterBuyPopup::HandleAdsClick() {
  if (!enableRV()) {
    HandleCompleteAds(true);
    return;
  }
  // Keeps a second tap from starting another ad while this one runs; a failed ad or the next
  // enable turns it on again.
  SetInteractable(adsButton, false);
  // The ad can end after the popup is gone, so the callback goes through a Ref and does nothing
  // once it no longer resolves.
  Engine::Ref<BoosterBuyPopup> self(this);
  StartRoutine(GameManager::I()->CRShowRV(std::make_shared<Shared::Service::Ads::AdPlacement>(kAdPlacement),
                                          [self](bool success) {
                                            if (BoosterBuyPopup* popup = self.Get()) popup->HandleCompleteAds(success);
                                          }));
}

void BoosterBuyPopup::HandleCompleteAds(bool success) {
  if (!success) {
    BehaviourExtension::InvokeDelayRealtime(this, kAdRetryDelay, [this] { SetInteractable(adsButton, true); });
    return;
  }
  Grant(true);
}

}  // namespace Game
