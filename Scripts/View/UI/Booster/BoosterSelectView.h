// One booster button of the pre-match selection: locked below its unlock level (showing the
// level it unlocks at), otherwise selected or not for the next match, or out of stock (a plus mark;
// a tap opens the buy popup). The first time the profile reaches the unlock level the button gifts
// one booster, labels it free, selects it and shows its hint.
#pragma once

#include <string>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/LocalizedString.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"
#include "Scripts/View/Manager/EBoosterSelectState.h"
#include "Scripts/View/SaveGame/EPowerUpType.h"
#include "Scripts/View/SaveGame/PowerupsSaveData.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "UtilityFramework/UI/Buttons/BaseButton.h"

namespace Game {

class BoosterSelectView : public Engine::Behaviour, public Shared::Utilities::ISharedUtility {
  ENGINE_COMPONENT("Game.BoosterSelectView")

 public:
  // Raised by every state change with notification: taps, purchases and gifts.
  static Engine::Event<BoosterSelectView*, EBoosterSelectState>& OnBoosterSelectStateChanged();

  // Set by the template.
  Engine::Ref<BaseButton> lockButton;
  Engine::Ref<BaseButton> unselectButton;
  Engine::Ref<BaseButton> selectButton;
  EPowerUpType type = EPowerUpType::NONE;
  Engine::Ref<Engine::Text> amountText;
  Engine::Ref<Engine::SceneObject> imagePlus;
  Engine::Ref<Engine::Button> guideBiggerButton;
  Engine::Ref<Engine::Button> guideMoreTimeButton;
  std::string screenName;
  // Takes the unlock level as its one argument.
  Engine::LocalizedString conditionLevelLocalizedString;
  Engine::LocalizedString boosterSelectFreeLocalizedString;

  EBoosterSelectState state() const { return _state; }
  bool showFreeText() const { return _showFreeText; }

  // The stock record of the button's kind.
  BoosterData& GetData();
  int GetAmount();
  int GetPrice();
  // The profile has reached the kind's unlock level.
  bool IsUnlocked();
  bool IsSelected() const { return _state == EBoosterSelectState::SELECTED; }
  // `t` is this button's kind, unlocked exactly at the profile's level, its first-unlock hint
  // not yet passed.
  bool IsTriggerTutorial(EPowerUpType t);

  // Nothing when `s` is the current state. AVAILABLE takes the kind out of the next match's
  // choice, SELECTED puts it in once.
  void SetState(EBoosterSelectState s, bool notify);
  void SetStateWithoutNotify(EBoosterSelectState s) { SetState(s, false); }
  // Redraws the faces, hands out a first-unlock gift when one is due, shows the stock, the free
  // label or the unlock condition, and derives the state from the stock and the choice.
  void RefreshState();
  // Takes the booster out of the choice when it is selected.
  void ClearSelected();
  // Both faces: out of stock opens the buy popup; otherwise toggles the choice.
  void HandleSelectButtonClick();
  // A booster of this kind bought (or gifted) is selected at once.
  void OnBoosterBought(EPowerUpType t);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetFaces();
  void GiveFirstUnlockGift(EPowerUpType t);

  EBoosterSelectState _state = EBoosterSelectState::NONE;
  bool _showFreeText = false;
  Engine::Event<>::Subscription _selectClicked;
  Engine::Event<>::Subscription _unselectClicked;
  Engine::Event<>::Subscription _guideBiggerClicked;
  Engine::Event<>::Subscription _guideMoreTimeClicked;
  Engine::Event<EPowerUpType>::Subscription _boosterBought;
  Engine::Event<const std::string&>::Subscription _localeChanged;
};

}  // namespace Game
