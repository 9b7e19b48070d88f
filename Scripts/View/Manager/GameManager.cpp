/*
 * Moves the app through its states and runs the coroutines behind rewarded ads, interstitials and
 * purchases. Awake resolves the services and Start enters LOADING. A state change first runs the
 * handler of the new state, which swaps screens and cameras, and then raises OnGameStateChanged.
 * FirstEnter leads on to HOME or, the first time, straight into a match. The coroutines receive
 * their services as arguments, wait frame by frame for the operation to complete and report its
 * success as a bool to the callback.
 */
#include "Scripts/View/Manager/GameManager.h"

#include <utility>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Templates.h"
#include "Scripts/Service/RemoveAdsOffer/IRemoveAdsOfferService.h"
#include "Scripts/View/Manager/LevelManager.h"
#include "Scripts/View/Manager/SkinManager.h"
#include "Scripts/View/SaveGame/CommonSaveData.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/SaveGame/TutorialSaveData.h"
#include "Scripts/View/UI/GameViews.h"
#include "Scripts/View/UI/ILoadingToGameView.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/View/FloatingMessage/FloatingMessage.h"
#include "Shared/Core/View/UISceneExtensions.h"
#include "Shared/Repository/Ads/AdsBreakConfigRepository.h"
#include "Shared/Repository/Iap/IapExtensions.h"
#include "Shared/Repository/Premium/PremiumEnableRepository.h"
#include "Shared/Service/Ads/IAdService.h"
#include "Shared/Service/GameInterrupt/IGameInterruptService.h"
#include "Shared/Service/Iap/IIapService.h"
#include "Shared/Utilities/SharedUtilities.h"
#include "UtilityFramework/Device/DeviceManager.h"

namespace Game {

namespace {

// The editor's stand-in for a shown ad or a purchase.
constexpr float kEditorDelay = 0.2f;

// The single copy of the mark behind the static getter and setter; it does not depend on an
// instance and lasts until ResetStatics clears it.
bool& MarkCompleteGame() {
  static bool value = false;
  return value;
}

void Report(const GameManager::Callback& callback, bool result) {
  if (callback) callback(result);
}

// Reports failure a frame later, so a caller without an ad service still gets its answer through
// the coroutine.
Engine::Routine ReportNextFrame(GameManager::Callback callback) {
  co_await Engine::NextFrame{};
  Report(callback, false);
}

// Outside the editor adService must not be null; CRShowRV checks this before it starts the
// routine. The editor branch returns before the pointer is used.
Engine::Routine ShowRV(Shared::Service::Ads::IAdService* adService, GameManager::Placement placement,
                       GameManager::Callback callback) {
  if (Engine::Application::isEditor()) {
    co_await Engine::WaitRealtime{kEditorDelay};
    Report(callback, true);
    co_return;
  }
  auto operation = adService->RewardAd().Show(*placement);
  while (!operation->IsComplete()) co_await Engine::NextFrame{};
  // The outcome is read a frame after the show at the earliest, also for an ad that is over at once.
  co_await Engine::NextFrame{};
  if (operation->IsSuccess()) {
    Report(callback, true);
    co_return;
  }
  const std::optional<std::string>& message = operation->Data().LocalizedErrorMessage;
  // The popup is requested before the failure is reported; a missing or empty message opens none.
  if (message && !message->empty()) GameViews::Show("BlockNoAdsPopup", {Shared::Utils::Boxed(*message)});
  Report(callback, false);
}

// Holds a Ref to the manager instead of a plain pointer, because the manager may be destroyed
// while the offer popup is open. In that case the ad goes on without a break view.
Engine::Routine ShowFS(Engine::Ref<GameManager> self, Shared::Service::Ads::IAdService* adService,
                       Service::RemoveAdsOffer::IRemoveAdsOfferService* offerService, GameManager::Placement placement,
                       std::string screen, GameManager::Callback callback) {
  // The offer comes first: neither the break view nor the ad appears until it is completed.
  if (offerService && offerService->Validate(placement->Name())) {
    GameViews::Show("RemoveAdsPackageOfferPopup");
    while (!offerService->IsCompleted()) co_await Engine::NextFrame{};
  }
  GameManager* manager = self.Get();
  BaseUIView* shown = manager ? manager->GetAdsBreakView(screen) : nullptr;
  // Only the name is kept across the waits below, since the view itself could be gone by then. An
  // empty name means there is nothing to hide.
  const std::string viewName = shown ? std::string(shown->sceneObject().name()) : std::string();
  if (shown) shown->Show();
  if (Engine::Application::isEditor()) {
    co_await Engine::WaitRealtime{kEditorDelay};
    Report(callback, true);
    if (!viewName.empty()) GameViews::Hide(viewName);
    co_return;
  }
  // Unlike ShowRV, this routine handles a missing service itself, because the offer and the break
  // view come first either way.
  if (!adService) {
    co_await Engine::NextFrame{};
    Report(callback, false);
    if (!viewName.empty()) GameViews::Hide(viewName);
    co_return;
  }
  auto operation = adService->InterstitialAd().Show(*placement);
  while (!operation->IsComplete()) co_await Engine::NextFrame{};
  // The callback runs while the view is still up; the operation is released next, and the view is
  // hidden last.
  Report(callback, operation->IsSuccess());
  operation.reset();
  if (!viewName.empty()) GameViews::Hide(viewName);
}

Engine::Routine Buy(Shared::Service::Iap::IIapService* iapService, std::string productID,
                    GameManager::Callback callback) {
  // Checked before the menu is blocked, so an offline attempt can return without hiding anything.
  if (!Shared::Utilities::SharedUtilities::IsInternetReachability()) {
    Shared::Core::View::UISceneExtensions::ShowFloatingMessage<Shared::Core::View::FloatingMessage::FloatingMessage>(
        "No Internet Connection!");
    Report(callback, false);
    co_return;
  }
  // From here on each way out must hide BlockMenu after its report, or the menu would stay
  // blocked.
  GameViews::Show("BlockMenu");
  if (Engine::Application::isEditor()) {
    co_await Engine::WaitRealtime{kEditorDelay};
    Report(callback, true);
    GameViews::Hide("BlockMenu");
    co_return;
  }
  if (!iapService) {
    co_await Engine::NextFrame{};
    Report(callback, false);
    GameViews::Hide("BlockMenu");
    co_return;
  }
  auto operation = iapService->Purchase(Shared::Repository::Iap::IapExtensions::ToIapProductId(productID));
  while (!operation->IsComplete()) co_await Engine::NextFrame{};
  Report(callback, operation->IsSuccess());
  operation.reset();
  GameViews::Hide("BlockMenu");
}

}  // namespace

// Static, so BoosterManager can subscribe in its own Awake whether or not a GameManager exists
// yet.
Engine::Event<EGameState>& GameManager::OnGameStateChanged() {
  // An event without subscribers is a no-op, so raising it never needs a check.
  static Engine::Event<EGameState> event;
  return event;
}

bool GameManager::markCompleteGame() { return MarkCompleteGame(); }

void GameManager::SetMarkCompleteGame(bool value) { MarkCompleteGame() = value; }

// Clears the mark alone; subscribers of the static event stay.
void GameManager::ResetStatics() { MarkCompleteGame() = false; }

void GameManager::Awake() { Shared::Core::IoC::IoCExtensions::InjectDependencies(*this); }

// Any of these may stay null when nothing is bound, so the methods test them before use.
void GameManager::Inject(Shared::Core::IoC::Resolver& resolver) {
  _gameInterruptService = resolver.TryResolve<Shared::Service::GameInterrupt::IGameInterruptService>();
  _iapService = resolver.TryResolve<Shared::Service::Iap::IIapService>();
  _adService = resolver.TryResolve<Shared::Service::Ads::IAdService>();
  _removeAdsOfferService = resolver.TryResolve<Service::RemoveAdsOffer::IRemoveAdsOfferService>();
  _adsBreakConfigRepository = resolver.TryResolve<Shared::Repository::Ads::AdsBreakConfigRepository>();
  _premiumEnableRepository = resolver.TryResolve<Shared::Repository::Premium::PremiumEnableRepository>();
}

void GameManager::Start() { Init(); }

void GameManager::Init() {
  SetGameState(EGameState::LOADING);
  SetDebug(false);
}

void GameManager::SetGameState(EGameState state) {
  // Entering the current state again runs no handler and raises no event.
  if (state == _state) return;
  // Set before the handler runs, because HandleFirst calls SetGameState again from inside it.
  _state = state;
  switch (state) {
    case EGameState::LOADING:
      HandleLoading();
      break;
    case EGameState::FIRST:
      HandleFirst();
      break;
    case EGameState::HOME:
      HandleHome();
      break;
    case EGameState::INGAME:
      HandleInGame();
      break;
    case EGameState::NONE:
      break;
  }
  // Sends _state and not the argument, as a nested call may have moved it on. For a returning
  // player, FIRST leads to HOME: the nested call announces HOME, then this one announces HOME
  // again, so subscribers must tolerate a repeat.
  OnGameStateChanged().Invoke(_state);
}

void GameManager::FirstEnter() { SetGameState(EGameState::FIRST); }

void GameManager::EnterHome() { SetGameState(EGameState::HOME); }

void GameManager::EnterInGame() {
  auto common = CommonSaveData::I();
  // The first match ever skips the loading screen and only stores the flag; later ones show it and
  // pass it a callback that hides it.
  if (common->firstPlayed()) {
    GameViews::Show("LoadingToGameMenu");
    if (auto* loading = GameViews::As<ILoadingToGameView>("LoadingToGameMenu"))
      loading->StartLoading([] { GameViews::Hide("LoadingToGameMenu"); });
  } else {
    common->SetFirstPlayed(true);
    SaveManager::I()->Save();
  }
  // When the state is already INGAME this changes nothing, and HandleInGame does not run.
  SetGameState(EGameState::INGAME);
}

// Nothing here leaves LOADING; the state moves on when an entry method such as FirstEnter is
// called.
void GameManager::HandleLoading() {
  if (DeviceManager* device = DeviceManager::I()) device->Init();
  GameViews::Show("LoadingMenu");
  LoadMapAsync();
}

void GameManager::HandleFirst() {
  GameViews::Hide("LoadingMenu");
  SkinManager::I()->CheckBundleSkinOwned();
  auto tutorial = TutorialSaveData::I();
  if (tutorial->firstIngameEnterred()) {
    SetGameState(EGameState::HOME);
    return;
  }
  // Saved before the match begins, so a player who quits during it goes to HOME next time.
  tutorial->SetFirstIngameEnterred(true);
  SaveManager::I()->Save();
  EnterInGame();
}

void GameManager::HandleHome() {
  // The cameras swap roles: the main one goes off and the diorama one on, and HandleInGame does
  // the reverse.
  if (Engine::Camera* camera = mainCamera.Get()) camera->sceneObject().SetActive(false);
  ActiveDioramaCamera(true);
  GameViews::Show("HomeMenu");
  GameViews::Hide("IngameMenu");
  // Comes before LoadMapAsync, so the map template loaded there is not part of this clean-up.
  Engine::Resources::UnloadUnusedAssets();
  Engine::GC::Collect();
  LoadMapAsync();
}

void GameManager::HandleInGame() {
  if (Engine::Camera* camera = mainCamera.Get()) camera->sceneObject().SetActive(true);
  ActiveDioramaCamera(false);
  // Set before the screen is shown, so IngameMenu opens after the level has been told to begin.
  LevelManager::I()->SetLevelState(ELevelState::BEGIN);
  GameViews::Hide("HomeMenu");
  // Hiding and showing again restarts the in-game screen.
  GameViews::Hide("IngameMenu");
  GameViews::Show("IngameMenu");
}

void GameManager::ActiveDioramaCamera(bool active) {
  if (Engine::Camera* camera = dioramaCamera.Get()) camera->sceneObject().SetActive(active);
}

// Pauses the sound and sets the flag; it does not stop game time itself.
void GameManager::Pause() {
  Engine::AudioListener::SetPause(true);
  _isPause = true;
}

void GameManager::UnPause() {
  Engine::AudioListener::SetPause(false);
  _isPause = false;
}

void GameManager::SetDebug(bool on) {
  _isDebug = on;
  if (DeviceManager* device = DeviceManager::I()) device->SetShowFPS(on);
}

// Called on LOADING and again on HOME, when the level data may name another map; a level without
// one is skipped.
void GameManager::LoadMapAsync() {
  const std::string& key = LevelManager::I()->GetLevelData().map;
  if (key.empty()) return;
  // Builds the map's prototype once; nothing is kept, the load only warms the template.
  Engine::Templates::Load(key);
}

void GameManager::UpdateGameInterruptScreen(const std::string& screen) {
  if (!_gameInterruptService) return;
  // Reads the current data and changes only its screen entry, so the other entries are handed back
  // as they were.
  Engine::JsonValue data = _gameInterruptService->GetGameInterruptedData();
  data["screen"] = screen;
  _gameInterruptService->PrepareGameInterrupt(data);
}

void GameManager::LaunchTestSuite() {
  if (_adService) _adService->LaunchTestSuite();
}

Engine::Routine GameManager::CRShowRV(Placement placement, Callback callback) {
  if (!_adService && !Engine::Application::isEditor()) return ReportNextFrame(std::move(callback));
  return ShowRV(_adService, std::move(placement), std::move(callback));
}

// The placement must not be empty: ShowFS dereferences it for the offer check and again for the
// ad.
Engine::Routine GameManager::CRShowFS(Placement placement, std::string screen, Callback callback) {
  return ShowFS(Engine::Ref<GameManager>(this), _adService, _removeAdsOfferService, std::move(placement),
                std::move(screen), std::move(callback));
}

Engine::Routine GameManager::CRBuy(std::string productID, Callback callback) {
  return Buy(_iapService, std::move(productID), std::move(callback));
}

// AdsBreakMenu needs a config, its Unlock flag, the screen "game_end" and a player without
// premium; otherwise the answer is BlockMenu. A missing premium repository counts as no premium,
// while a missing config repository rules the break out.
BaseUIView* GameManager::GetAdsBreakView(const std::string& screen) {
  std::shared_ptr<const Shared::Entity::Ads::AdsBreakConfig> config =
      _adsBreakConfigRepository ? _adsBreakConfigRepository->Get() : nullptr;
  const bool premium = _premiumEnableRepository && _premiumEnableRepository->Get();
  const bool adsBreak = config && config->Unlock && screen == "game_end" && !premium;
  return GameViews::Get(adsBreak ? "AdsBreakMenu" : "BlockMenu");
}

}  // namespace Game
