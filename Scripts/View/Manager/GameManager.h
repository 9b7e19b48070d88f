// The top of the game flow: the app-level state (loading, first entry, home, in game), the switch
// between the home diorama camera and the match camera, the top screens, and the hand-over of a
// match to the level manager. It also builds the routines through which screens show a rewarded
// ad, an interstitial or buy a store item, and records the current screen in the saved
// game-interrupt context.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Scripts/View/Manager/EGameState.h"
#include "Shared/Core/IoC/IIoC.h"
#include "Shared/Service/Ads/IAdPlacement.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "UtilityFramework/Singleton/SingletonBehaviour.h"
#include "UtilityFramework/UI/BaseUIView.h"

namespace Shared::Service::Ads {
class IAdService;
}
namespace Shared::Service::GameInterrupt {
class IGameInterruptService;
}
namespace Shared::Service::Iap {
class IIapService;
}
namespace Shared::Repository::Ads {
class AdsBreakConfigRepository;
}
namespace Shared::Repository::Premium {
class PremiumEnableRepository;
}
namespace Service::RemoveAdsOffer {
class IRemoveAdsOfferService;
}

namespace Game {

class GameManager : public SingletonBehaviour<GameManager>,
                    public Shared::Core::IoC::IIoC,
                    public Shared::Utilities::ISharedUtility {
  ENGINE_COMPONENT("Game.GameManager")

 public:
  // The outcome of an ad or a purchase; may be empty.
  using Callback = std::function<void(bool)>;
  using Placement = std::shared_ptr<const Shared::Service::Ads::IAdPlacement>;

  // Raised after each transition with the state read again after its handler.
  static Engine::Event<EGameState>& OnGameStateChanged();
  // Set by the win screen and cleared by the home screen; the rating offer reads it.
  static bool markCompleteGame();
  static void SetMarkCompleteGame(bool value);
  // For tests: the statics as a new process has them (subscribers are kept).
  static void ResetStatics();

  // Set by the scene.
  // The match camera.
  Engine::Ref<Engine::Camera> mainCamera;
  // The camera of the home diorama.
  Engine::Ref<Engine::Camera> dioramaCamera;
  // Nothing reads it.
  Engine::Ref<Engine::CanvasGroup> joystickCanvasGroup;

  void Inject(Shared::Core::IoC::Resolver& resolver) override;

  // Same as the scene start: LOADING, then the debug display off. Nothing calls it.
  void Init();
  EGameState GetGameState() const { return _state; }
  // Setting the current state again does nothing.
  void SetGameState(EGameState state);
  // The loading screen's end of start-up.
  void FirstEnter();
  void EnterHome();
  // Into a match: the loading-to-game screen first, except on the very first match.
  void EnterInGame();
  void ActiveDioramaCamera(bool active);
  // Pauses the music and looping sounds (one-shot effects ignore the listener pause).
  void Pause();
  void UnPause();
  bool IsPause() const { return _isPause; }
  // Also shows or hides the frame-rate display.
  void SetDebug(bool on);
  bool IsDebug() const { return _isDebug; }
  // Warms the templates of the current level row's map, so the next match instantiates it quickly.
  void LoadMapAsync();
  // Records the screen under "screen" in the saved game-interrupt context, keeping the other keys.
  void UpdateGameInterruptScreen(const std::string& screen);
  void LaunchTestSuite();

  // The three routines only build the routine; the caller starts it on its own behaviour, so it
  // lives as long as that behaviour does.
  // A rewarded ad; reports at least one frame after the show. A failure with a localised reason
  // shows it in "BlockNoAdsPopup".
  Engine::Routine CRShowRV(Placement placement, Callback callback);
  // An interstitial behind the ad-break or block view, after the remove-ads offer where it applies.
  Engine::Routine CRShowFS(Placement placement, std::string screen, Callback callback);
  // A store purchase of a catalogue item behind the block view; false at once when offline.
  Engine::Routine CRBuy(std::string productID, Callback callback);
  // "AdsBreakMenu" when the ad break is unlocked, the screen is "game_end" and no premium period
  // is active; otherwise "BlockMenu". None without a template.
  BaseUIView* GetAdsBreakView(const std::string& screen);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void HandleLoading();
  void HandleFirst();
  void HandleHome();
  void HandleInGame();

  Shared::Service::GameInterrupt::IGameInterruptService* _gameInterruptService = nullptr;
  Shared::Service::Iap::IIapService* _iapService = nullptr;
  Shared::Service::Ads::IAdService* _adService = nullptr;
  Service::RemoveAdsOffer::IRemoveAdsOfferService* _removeAdsOfferService = nullptr;
  Shared::Repository::Ads::AdsBreakConfigRepository* _adsBreakConfigRepository = nullptr;
  Shared::Repository::Premium::PremiumEnableRepository* _premiumEnableRepository = nullptr;
  EGameState _state = EGameState::NONE;
  bool _isPause = false;
  bool _isDebug = false;
};

}  // namespace Game
