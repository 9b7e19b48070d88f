/*
 * Builds and clears a match's line-up and reacts to its events. CleanAndInit stores the map,
 * empties the list and spawns the player within the call, then starts one routine per bot that
 * finishes over later frames. Each clear raises a generation number, which a routine compares with
 * the one it started under before its bot may join. Level states clear the list, deaths remove
 * single entries, and the countdown adds late bots. References can outlive their vortels, so
 * lookups filter them through Live.
 */
#include "Scripts/View/Manager/VortelManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Random.h"
#include "Scripts/Define/Define.h"
#include "Scripts/Service/AIBot/IAIBotService.h"
#include "Scripts/Service/Game/ChaosStateService.h"
#include "Scripts/View/Config/SheetConfigManager.h"
#include "Scripts/View/Controller/Map/Map.h"
#include "Scripts/View/Controller/Vortel/Vortel.h"
#include "Scripts/View/Controller/Vortel/VortelController.h"
#include "Scripts/View/Manager/BoosterManager.h"
#include "Scripts/View/Manager/LevelManager.h"
#include "Scripts/View/Manager/SkinManager.h"
#include "Scripts/View/Manager/TimersManager.h"
#include "Scripts/View/UI/IPlayerScoreView.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Tracking/TrackingEvent/SizeUpGameParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "UtilityFramework/Audio/AudioManager.h"
#include "UtilityFramework/Haptics/VibrateManager.h"
#include "UtilityFramework/Utils/RandomName.h"

namespace Game {

namespace {

constexpr int kMinLevel = Define::Vortel::MIN_MAX_LEVEL.x;
constexpr int kMaxLevel = Define::Vortel::MIN_MAX_LEVEL.y;

// A vortel whose release is pending counts as gone already.
Vortel* Live(const Engine::Ref<Vortel>& ref) {
  Vortel* vortel = ref.Get();
  return vortel && !vortel->sceneObject().IsDestroyRequested() ? vortel : nullptr;
}

// `growth` carries the countdown's elapsed time for the half-time booster and 0 for the one taken
// at the start.
void TrackSizeUp(const Vortel& vortel, int level, std::int64_t growth) {
  Shared::Service::Tracking::TrackingUtility::Track(Shared::Service::Tracking::TrackingEvent::SizeUpGameParams(
      level, vortel.GetVortelModeStatus(), growth, vortel.GetLocaltionStr()));
}

// Starts instantiating the template at a point drawn on the map, under `parent`; none, after
// logging what is missing, without a map, a point or a key.
Engine::AsyncOperationHandle<Engine::Ref<Engine::SceneObject>> StartInstance(
    Map* map, Engine::Transform* (Map::*draw)(), const Engine::AssetReference& reference, Engine::Transform& parent,
    std::string_view where, std::string_view referenceName) {
  if (!map) {
    Engine::Log::Error(fmt::format("{} _map = null", where));
    return nullptr;
  }
  // `draw` is a member pointer, so the player and the bots share these checks while drawing from
  // different sets of points. The map must be tested first, because the call goes through it.
  Engine::Transform* point = (map->*draw)();
  if (!point) {
    Engine::Log::Error(fmt::format("{} point = null", where));
    return nullptr;
  }
  if (!reference.RuntimeKeyIsValid()) {
    Engine::Log::Error(fmt::format("{} {} = null", where, referenceName));
    return nullptr;
  }
  // Only the point's position is used; its rotation is ignored. The caller must release the handle
  // if the instance turns out to be unusable.
  return Engine::Addressables::InstantiateAsync(reference.RuntimeKey(), &parent, point->position(),
                                                Engine::Quaternion::identity());
}

}  // namespace

void VortelManager::Awake() {
  Shared::Core::IoC::IoCExtensions::InjectDependencies(*this);
  // The callbacks capture `this`, so their subscriptions are kept in members and dropped in
  // OnDestroy.
  _levelStateSubscription = LevelManager::OnLevelStateChanged().Scoped([this](ELevelState state) {
    if (state == ELevelState::BEGIN || state == ELevelState::RESTART || state == ELevelState::EXIT) ClearVortels();
  });
  _deathSubscription = Vortel::OnGlobalDeath().Scoped([this](Vortel*, Vortel* eaten) {
    if (!eaten) return;
    // Compares the plain reference rather than Live(), so an eaten vortel whose destruction has
    // already been requested is still found and removed.
    std::erase_if(_vortels, [eaten](const Engine::Ref<Vortel>& ref) { return ref.Get() == eaten; });
  });
  // Binds to the timer that exists now. After ResetLevelTimer this manager gets no ticks from the
  // new one, as nothing here subscribes again.
  _timerSubscription =
      TimersManager::levelTimer().OnTimerUpdated.Scoped([this](float remaining) { OnLevelTimerUpdated(remaining); });
}

void VortelManager::OnDestroy() {
  _levelStateSubscription.Reset();
  _deathSubscription.Reset();
  _timerSubscription.Reset();
}

void VortelManager::Inject(Shared::Core::IoC::Resolver& resolver) {
  chaosStateService = resolver.TryResolve<Service::Game::ChaosStateService>();
  _aiBotService = resolver.TryResolve<Service::AIBot::IAIBotService>();
}

std::vector<Vortel*> VortelManager::GetAllVortels() const {
  std::vector<Vortel*> out;
  for (const Engine::Ref<Vortel>& ref : _vortels)
    if (Vortel* vortel = Live(ref)) out.push_back(vortel);
  return out;
}

Vortel* VortelManager::GetMainVortel() const { return Live(_mainVortel); }

// The map has to be stored before spawning, which reads it. Clearing must also come first: the new
// bots then capture the raised generation, whereas a later clear would turn them away on arrival.
void VortelManager::CleanAndInit(Map* map, bool checkBiggerNow) {
  _map = map;
  RandomName::Clear();
  ClearVortels();
  SpawnAllVortels(checkBiggerNow);
}

void VortelManager::ClearVortels() {
  // Entries already being destroyed are skipped, so no instance is released twice.
  for (const Engine::Ref<Vortel>& ref : _vortels)
    if (Vortel* vortel = Live(ref)) Engine::Addressables::ReleaseInstance(&vortel->sceneObject());
  _vortels.clear();
  // Invalidates bots still loading. One requested under generation 3 finds 4 on arrival and is
  // released instead of joining.
  ++_generation;
}

// The player comes first because the booster check needs its vortel and GetAllVortels promises it
// at the front. Bots take the indices from 1 to MAX_BOSS - 1, as 0 is the player's id.
void VortelManager::SpawnAllVortels(bool checkBiggerNow) {
  SpawnMainVortel();
  if (checkBiggerNow) CheckUseBoosterBiggerAtBegin();
  for (int i = 1; i < Define::Level::MAX_BOSS; ++i) StartSpawnBot(i % Define::Level::MAX_BOSS, 1, {});
}

void VortelManager::SpawnMainVortel() {
  auto handle = StartInstance(_map.Get(), &Map::GetRandomPlayerSpawnPoint, playerAssetReference, transform(),
                              "[VortelManager][SpawnMainVortel]", "playerAssetReference");
  if (!handle) return;
  // Waits for the instance here, so the booster check that follows can already use the player.
  Engine::SceneObject* instance = handle->WaitForCompletion().Get();
  Vortel* vortel = instance ? instance->GetComponent<Vortel>() : nullptr;
  // Assigned before the check, so a failed spawn leaves null rather than the previous player.
  _mainVortel = vortel;
  if (!vortel) {
    Engine::Log::Error("[VortelManager][SpawnMainVortel] _mainVortel = null");
    // Destroys an instance made, and lets a failed request go.
    Engine::Addressables::Release(handle);
    return;
  }
  vortel->SetPlayerId(0);
  vortel->SetVortelMode(EVortelMode::NORMAL);
  vortel->SetVortelLayerIndex(0);
  instance->SetName("Player");
  _vortels.emplace_back(vortel);
  if (Engine::FollowCamera* camera = followCamera.Get()) {
    camera->SetFollow(&vortel->transform());
    camera->SetLookAt(&vortel->transform());
  }
}

// Captures the generation at the moment of the request, not when the bot arrives.
void VortelManager::StartSpawnBot(int idx, int level, SpawnCallback callback) {
  StartRoutine(CRSpawnBot(Engine::Ref<VortelManager>(this), idx, level, std::move(callback), _generation));
}

// Static and given a Ref, because the manager may be destroyed while the routine waits between
// frames.
Engine::Routine VortelManager::CRSpawnBot(Engine::Ref<VortelManager> self, int idx, int level, SpawnCallback callback,
                                          std::uint64_t generation) {
  VortelManager* manager = self.Get();
  if (!manager) co_return;
  auto handle = StartInstance(manager->_map.Get(), &Map::GetRandomBotSpawnPoint, manager->botAssetReference,
                              manager->transform(), "[VortelManager][SpawnBot]", "botAssetReference");
  if (!handle) co_return;
  while (!handle->IsDone()) co_await Engine::NextFrame{};
  Engine::SceneObject* instance = handle->Result().Get();
  // The pointer taken before the wait may be stale, so it is fetched again. The generation check
  // then catches a line-up cleared in the meantime.
  manager = self.Get();
  if (!manager || generation != manager->_generation) {
    Engine::Addressables::Release(handle);
    co_return;
  }
  Vortel* vortel = instance ? instance->GetComponent<Vortel>() : nullptr;
  if (!vortel) {
    Engine::Log::Error("[VortelManager][SpawnBot] vortel = null");
    Engine::Addressables::Release(handle);
    co_return;
  }
  manager->JoinBot(*vortel, idx, level);
  // Runs after JoinBot, so the callback sees a bot that already has its id, skin and level and is
  // in the list.
  if (callback) callback(vortel);
}

void VortelManager::JoinBot(Vortel& vortel, int idx, int level) {
  SkinParameters* skin = SkinManager::I()->GetBotSkinWithIndex(idx);
  if (!skin) Engine::Log::Error(fmt::format("[VortelManager][SpawnBot] idx={} skin = null", idx));
  vortel.SetPlayerId(idx);
  // Without a skin the template's look stays.
  vortel.SetSkin(skin);
  vortel.SetVortelLayerIndex(idx);
  vortel.sceneObject().SetName(fmt::format("Bot {}", idx));
  vortel.SetName(RandomName::GetRandomName());
  vortel.SetLevel(level, false, 0.0f);
  _vortels.emplace_back(&vortel);
}

void VortelManager::OnLevelTimerUpdated(float remaining) {
  // The test is for an exact multiple, so 60.5 leaves 0.5 and spawns nothing. With a target time
  // of 120, the values 90, 60 and 30 each bring a bot, while 120 fails the strict comparison below
  // and 0 is rejected here.
  if (std::fmod(remaining, static_cast<float>(kSpecialBotPeriod)) != 0.0f || remaining <= 0.0f) return;
  LevelManager* level = LevelManager::I();
  if (level && static_cast<float>(level->targetLevelTime()) > remaining) TrySpawnSpecialBot();
}

void VortelManager::TrySpawnSpecialBot() {
  Vortel* player = GetMainVortel();
  if (!player) return;
  const int level = GetBotLevel(player->GetLevel());
  // The upper bound is excluded, which keeps the index between 1 and MAX_BOSS - 1. It may repeat
  // that of a bot already on the map, so player ids and "Bot n" object names are not unique.
  const int idx = Engine::Random::Range(1, Define::Level::MAX_BOSS);
  // The line-up's bots were released to move when the countdown started; this one joins late.
  StartSpawnBot(idx, level, [](Vortel* bot) {
    if (VortelController* steering = bot->GetVortelController()) steering->SetCanMove(true);
  });
}

int VortelManager::GetBotLevel(int playerLevel) const { return BotLevelForDraw(playerLevel, Engine::Random::value()); }

// The thresholds are cumulative: 40% of draws give 1, 40% the player's level and 20% one above.
// Next to a player of level 5, a draw of 0.3 gives 1, 0.5 gives 5 and 0.9 gives 6. A draw of
// exactly 0.4 already falls in the second band.
int VortelManager::BotLevelForDraw(int playerLevel, float r) {
  if (r < kBotLevelOneBelow) return 1;
  if (r < kBotLevelSameBelow) return playerLevel;
  // The clamp keeps this branch below the top level: a player at kMaxLevel - 1 or at kMaxLevel
  // gets a bot of kMaxLevel - 1.
  return std::clamp(playerLevel + 1, kMinLevel, kMaxLevel - 1);
}

void VortelManager::CheckUseBoosterBiggerAtBegin() {
  Vortel* player = GetMainVortel();
  // Without the player's vortel a booster taken would be lost.
  if (!player) return;
  BoosterManager* boosters = BoosterManager::I();
  std::vector<EPowerUpType>& selected = boosters->GetSelectBoosters();
  auto it = std::find(selected.begin(), selected.end(), EPowerUpType::BIGGER);
  // The selection is tested first, so CheckUseBooster is not called for a booster the player did
  // not pick.
  if (it != selected.end() &&
      boosters->CheckUseBooster(EPowerUpType::BIGGER, 1, Define::Tracking::PrePlayEventSource())) {
    // `selected` refers to the BoosterManager's own list, so erasing here keeps the same pick from
    // being applied at the next start.
    selected.erase(it);
    TrackSizeUp(*player, 2, 0);
    player->SetLevel(2, false, 0.0f);
    PlaySizeUpFeedback();
  } else {
    player->SetLevel(1, false, 0.0f);
  }
  ShowStartScore(player->GetLevel());
}

void VortelManager::CheckUseBoosterBiggerAtHalfTime() {
  Vortel* player = GetMainVortel();
  // A player at the top level leaves before CheckUseBooster, so no booster is spent without a
  // level to gain.
  if (!player || player->GetLevel() >= kMaxLevel) return;
  if (!BoosterManager::I()->CheckUseBooster(EPowerUpType::BIGGER, 1, Define::Tracking::HalfTimeEventSource())) return;
  SetMainPlayerLevel(player->GetLevel() + 1);
  // The level is read again after the change, so growing from 4 to 5 is tracked as 5.
  TrackSizeUp(*player, player->GetLevel(), static_cast<std::int64_t>(TimersManager::levelTimer().GetElapsedTime()));
  PlaySizeUpFeedback();
}

// `lv` is passed on unclamped, so callers keep it in range. The temporary score is reset to match
// the zero progress ShowStartScore displays.
void VortelManager::SetMainPlayerLevel(int lv) {
  Vortel* player = GetMainVortel();
  if (!player) return;
  player->ResetTempScore();
  player->SetLevel(lv, false, 0.0f);
  ShowStartScore(player->GetLevel());
}

void VortelManager::ShowStartScore(int level) {
  IPlayerScoreView* view = IPlayerScoreView::Find();
  if (!view) return;
  int threshold = 0;
  const auto& rows = SheetConfigManager::E()->GetScoreOfVortelLevel();
  // Rows count from 0 and levels from 1, so level 2 reads row 1; the max() keeps level 0 on the
  // first row. An empty table leaves the text at "0/0".
  if (!rows.datas().empty()) threshold = rows.GetData(std::max(level - 1, 0)).score;
  view->ShowPlayerScore(level, 0.0f, fmt::format("0/{}", threshold));
}

void VortelManager::PlaySizeUpFeedback() {
  if (AudioManager* audio = AudioManager::I()) audio->PlaySfx(Vortel::kSizeUpSfx, 1.0f, 1.0f, false);
  VibrateManager::Haptic(EHapticType::MediumImpact);
}

}  // namespace Game
