/*
 * Drives one booster button from three sources: the profile level, the stock of its kind and the
 * list of chosen boosters in BoosterManager. RefreshState derives the state from them silently,
 * while taps, purchases and gifts go on to SetState with notification. SetState is the one place
 * that changes `_state`, and it keeps the faces and the chosen list in step with it. A tap without
 * stock opens BoosterBuyPopup, whose event comes back to OnBoosterBought and selects the new unit.
 * The button listens for purchases and locale changes only while enabled.
 */
#include "Scripts/View/UI/Booster/BoosterSelectView.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "Platform/Engine/Localization.h"
#include "Scripts/Define/Define.h"
#include "Scripts/View/Manager/BoosterManager.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/SaveGame/TutorialSaveData.h"
#include "Scripts/View/UI/Booster/BoosterBuyPopup.h"
#include "Scripts/View/UI/GameViews.h"
#include "Shared/Service/Tracking/TrackingEvent/GameResourceParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "Shared/Utils/Boxed.h"

namespace Game {

namespace {

// Takes a scene object or a component. The branch is picked at compile time, so T needs only the
// member its own branch uses; an unset reference does nothing.
template <class T>
void SetActive(const Engine::Ref<T>& ref, bool active) {
  if (T* c = ref.Get()) {
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
      c->SetActive(active);
    else
      c->sceneObject().SetActive(active);
  }
}

// A hint hides itself when tapped.
Engine::Event<>::Subscription HideOnClick(const Engine::Ref<Engine::Button>& hint) {
  Engine::Button* button = hint.Get();
  if (!button) return {};
  // The handler holds its own copy of the Ref, so it depends neither on the view nor on the raw
  // pointer.
  return button->onClick().Scoped([ref = hint] { SetActive(ref, false); });
}

}  // namespace

Engine::Event<BoosterSelectView*, EBoosterSelectState>& BoosterSelectView::OnBoosterSelectStateChanged() {
  static Engine::Event<BoosterSelectView*, EBoosterSelectState> event;
  return event;
}

void BoosterSelectView::Awake() {
  if (BaseButton* b = selectButton.Get()) _selectClicked = b->onClick().Scoped([this] { HandleSelectButtonClick(); });
  if (BaseButton* b = unselectButton.Get())
    _unselectClicked = b->onClick().Scoped([this] { HandleSelectButtonClick(); });
  _guideBiggerClicked = HideOnClick(guideBiggerButton);
  _guideMoreTimeClicked = HideOnClick(guideMoreTimeButton);
}

void BoosterSelectView::OnEnable() {
  _boosterBought = BoosterBuyPopup::OnBoosterBought().Scoped([this](EPowerUpType t) { OnBoosterBought(t); });
  _localeChanged = Engine::Localization::localeChanged().Scoped([this](const std::string&) { RefreshState(); });
  // The free label stays only while the gifted unit is the whole stock.
  if (_showFreeText && GetAmount() != 1) _showFreeText = false;
  // SetState ignores an unchanged state, so starting from NONE makes the refresh apply the derived
  // one in full. NONE does not touch the chosen list, so a booster chosen earlier comes back as
  // selected.
  SetStateWithoutNotify(EBoosterSelectState::NONE);
  RefreshState();
}

void BoosterSelectView::OnDisable() {
  _boosterBought.Reset();
  _localeChanged.Reset();
}

BoosterData& BoosterSelectView::GetData() { return BoosterManager::I()->GetBoosterData(type); }

int BoosterSelectView::GetAmount() { return GetData().amount; }

int BoosterSelectView::GetPrice() { return BoosterManager::I()->GetBoosterPrice(type); }

bool BoosterSelectView::IsUnlocked() {
  return CommonSaveData::I()->level() >= BoosterManager::I()->GetBoosterLevelUnlock(type);
}

// The levels must be equal: with an unlock level of 5, a profile at level 5 can get the gift, but
// one already at 6 cannot.
bool BoosterSelectView::IsTriggerTutorial(EPowerUpType t) {
  BoosterManager* manager = BoosterManager::I();
  return t == type && IsUnlocked() && manager->GetBoosterLevelUnlock(t) == CommonSaveData::I()->level() &&
         manager->IsBoosterTutorialTrigger(t);
}

// Exactly one of the three buttons is active. The unselect face also stands for NONE and for an
// empty stock; a locked kind shows only the lock, whatever its state.
void BoosterSelectView::SetFaces() {
  const bool unlocked = IsUnlocked();
  SetActive(selectButton, unlocked && _state == EBoosterSelectState::SELECTED);
  SetActive(unselectButton, unlocked && _state != EBoosterSelectState::SELECTED);
  SetActive(lockButton, !unlocked);
}

// The list is updated before the event, so listeners already find the new choice in it. NONE and
// UN_AVAILABLE leave the list as it is.
void BoosterSelectView::SetState(EBoosterSelectState s, bool notify) {
  if (s == _state) return;
  _state = s;
  SetFaces();
  std::vector<EPowerUpType>& chosen = BoosterManager::I()->GetSelectBoosters();
  if (s == EBoosterSelectState::AVAILABLE) {
    std::erase(chosen, type);
  } else if (s == EBoosterSelectState::SELECTED) {
    // RefreshState also comes here for a kind that is already listed, so the search prevents a
    // double entry.
    if (std::find(chosen.begin(), chosen.end(), type) == chosen.end()) chosen.push_back(type);
  }
  if (notify) OnBoosterSelectStateChanged()(this, _state);
}

void BoosterSelectView::GiveFirstUnlockGift(EPowerUpType t) {
  // Set before the nested refresh below, which writes the label.
  _showFreeText = true;
  ++GetData().amount;
  // The flag is set before the purchase path refreshes this button, so the gift is given once.
  auto tutorial = TutorialSaveData::I();
  if (t == EPowerUpType::BIGGER)
    tutorial->SetBiggerBoosterPassed(true);
  else
    tutorial->SetMoreTimeBoosterPassed(true);
  SaveManager::I()->Save();
  // Called directly rather than through the popup's event, so only this button reacts. It runs
  // RefreshState a second time inside the first; the stock is now at least 1, so the button ends
  // up selected and the outer refresh finds nothing left to change.
  OnBoosterBought(t);
  SetActive(t == EPowerUpType::BIGGER ? guideBiggerButton : guideMoreTimeButton, true);
  namespace Tracking = Shared::Service::Tracking;
  if (const Tracking::CurrencyName* currency = Define::Tracking::GetPowerUpCurrencyName(t))
    Tracking::TrackingUtility::Track(Tracking::TrackingEvent::GameResourceParams::Earned(
        *currency, t == EPowerUpType::BIGGER ? 1 : Define::Booster::DEFAULT_EXTRA_TIME,
        Define::Tracking::TutorialEventSource()));
}

void BoosterSelectView::RefreshState() {
  // Needed even though SetState draws the faces too: a locked button never gets that far, and an
  // unchanged state returns early there.
  SetFaces();
  // IsTriggerTutorial accepts only the button's own kind, so at most one of the two passes gives a
  // gift.
  for (EPowerUpType t : {EPowerUpType::BIGGER, EPowerUpType::MORE_TIME})
    if (IsTriggerTutorial(t)) GiveFirstUnlockGift(t);

  const bool unlocked = IsUnlocked();
  std::string text;
  if (unlocked) {
    const int amount = GetAmount();
    text = _showFreeText ? boosterSelectFreeLocalizedString.GetLocalizedString() : std::to_string(amount);
    if (amount > 0) {
      const std::vector<EPowerUpType>& chosen = BoosterManager::I()->GetSelectBoosters();
      const bool selected = std::find(chosen.begin(), chosen.end(), type) != chosen.end();
      SetStateWithoutNotify(selected ? EBoosterSelectState::SELECTED : EBoosterSelectState::AVAILABLE);
    } else {
      SetStateWithoutNotify(EBoosterSelectState::UN_AVAILABLE);
    }
  } else {
    conditionLevelLocalizedString.SetArguments({std::to_string(BoosterManager::I()->GetBoosterLevelUnlock(type))});
    text = conditionLevelLocalizedString.GetLocalizedString();
  }
  if (Engine::Text* label = amountText.Get()) label->SetText(std::move(text));
  // Comes last because it depends on the state derived above.
  SetActive(imagePlus, unlocked && _state == EBoosterSelectState::UN_AVAILABLE);
}

void BoosterSelectView::ClearSelected() {
  // Goes through SetState, so the kind also leaves the chosen list, but no event is raised.
  if (_state == EBoosterSelectState::SELECTED) SetStateWithoutNotify(EBoosterSelectState::AVAILABLE);
}

void BoosterSelectView::HandleSelectButtonClick() {
  switch (_state) {
    case EBoosterSelectState::UN_AVAILABLE:
      // The kind travels as an int because the popup's Show reads it back as one. The state stays
      // as it is until a purchase is announced.
      GameViews::Show("BoosterBuyPopup", {Shared::Utils::Boxed(static_cast<int>(type)), Shared::Utils::Boxed(nullptr)});
      break;
    case EBoosterSelectState::AVAILABLE:
      SetState(EBoosterSelectState::SELECTED, true);
      break;
    case EBoosterSelectState::SELECTED:
      SetState(EBoosterSelectState::AVAILABLE, true);
      break;
    // A locked button is left in NONE after an enable, so a tap changes nothing.
    default:
      break;
  }
}

void BoosterSelectView::OnBoosterBought(EPowerUpType t) {
  if (t != type) return;
  RefreshState();
  // A first unit takes two steps: the refresh moves the button silently from UN_AVAILABLE to
  // AVAILABLE, then this selects it and notifies. If it was already selected, no event follows.
  if (_state == EBoosterSelectState::AVAILABLE) SetState(EBoosterSelectState::SELECTED, true);
}

}  // namespace Game
