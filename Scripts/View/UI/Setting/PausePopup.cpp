/*
 * Ties the match's pause to the popup being enabled: enabling stops the time scale and pauses the
 * game manager, disabling undoes both, so the close handler has no resume step of its own. The
 * switches are redrawn from the saved settings after each flip. Home reports a failed game, then
 * leaves the level from a callback that runs after the ad step.
 */
#include "Scripts/View/UI/Setting/PausePopup.h"

#include <memory>

#include "Platform/Engine/Time.h"
#include "Scripts/Define/Define.h"
#include "Scripts/View/Manager/GameManager.h"
#include "Scripts/View/Manager/LevelManager.h"
#include "Scripts/View/UI/GameViews.h"
#include "Scripts/View/UI/ScreenReport.h"
#include "Scripts/View/UI/Setting/SettingSwitches.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Repository/GameEndTracked/GameEndTrackedRepository.h"
#include "Shared/Service/Ads/AdPlacement.h"
#include "Shared/Service/Tracking/CrashReason.h"
#include "Shared/Service/Tracking/TrackingEvent/GameEndParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"

namespace Game {

void PausePopup::Awake() {
  SingtonUIView::Awake();
  Shared::Core::IoC::IoCExtensions::InjectDependencies(*this);
  Init();
}

void PausePopup::Inject(Shared::Core::IoC::Resolver& resolver) {
  // The repository is optional, so HandleHomeClick checks the pointer before using it.
  _gameEndTrackedRepository = resolver.TryResolve<Shared::Repository::GameEndTracked::GameEndTrackedRepository>();
}

void PausePopup::Init() {
  _switches.Wire(
      sfxOnButton, sfxOffButton, vibrateOnButton, vibrateOffButton, [this] { HandleSfxClick(); },
      [this] { HandleVibrateClick(); });
  if (BaseButton* b = closeButton.Get()) _closeClicked = b->onClick().Scoped([this] { HandleCloseClick(); });
  if (BaseButton* b = homeButton.Get()) _homeClicked = b->onClick().Scoped([this] { HandleHomeClick(); });
  SettingSwitches::SetVersionText(versionText);
  if (BaseButton* b = debugButton.Get()) b->sceneObject().SetActive(false);
}

void PausePopup::OnEnable() {
  SingtonUIView::OnEnable();
  Engine::Time::SetTimeScale(0.0f);
  GameManager::I()->Pause();
  // Read again at each opening, since the settings popup changes the same saved values.
  SetSwitches();
  ScreenReport::Enter(Define::Tracking::SettingsTrackingScreen());
}

void PausePopup::OnDisable() {
  SingtonUIView::OnDisable();
  // Returns to normal speed whatever the scale was before the popup opened.
  Engine::Time::SetTimeScale(1.0f);
  GameManager::I()->UnPause();
}

void PausePopup::SetSwitches() { SettingSwitches::Show(sfxOnButton, sfxOffButton, vibrateOnButton, vibrateOffButton); }

void PausePopup::HandleSfxClick() {
  // The flip changes only the saved value; SetSwitches then reads it back, so the buttons show
  // what is stored.
  SettingSwitches::FlipSfx();
  SetSwitches();
}

void PausePopup::HandleVibrateClick() {
  SettingSwitches::FlipVibrate();
  SetSwitches();
}

void PausePopup::HandleBackKey() { HandleCloseClick(); }

void PausePopup::HandleCloseClick() {
  Hide();
  ScreenReport::Enter(Define::Tracking::GamePlayTrackingScreen());
}

void PausePopup::HandeDebugClick() {
  Hide();
  GameViews::Show("DebugMenu");
}

void PausePopup::HandleHomeClick() {
  namespace Tracking = Shared::Service::Tracking;
  // The loss is tracked, and the repository set, before the ad starts, so neither depends on how
  // the ad ends.
  Tracking::TrackingUtility::Track(Tracking::TrackingEvent::GameEndParams::Fail(
      Define::Tracking::BackHomeDieReason(), SettingSwitches::TotalPlayTimeSeconds(), Tracking::CrashReason::None()));
  if (_gameEndTrackedRepository) _gameEndTrackedRepository->Set(true);
  // The routine belongs to the game manager and may outlast this popup, so the callback holds a
  // Ref to test instead of a bare this.
  Engine::Ref<PausePopup> self(this);
  // On the game manager, so that closing the popup while the ad runs cannot keep the player in a
  // given-up match behind a cover that never goes.
  GameManager* game = GameManager::I();
  game->StartRoutine(game->CRShowFS(std::make_shared<Shared::Service::Ads::AdPlacement>(kGameEndPlacement),
                                    kGameEndPlacement, [self](bool /*shown*/) {
                                      // Leaving the level does not depend on the popup still
                                      // existing; only the hide does.
                                      LevelManager::I()->Exit();
                                      if (PausePopup* popup = self.Get()) popup->Hide();
                                    }));
}

}  // namespace Game
