/*
 * Looks up skins in the configured lists, keeps their unlocked state and adds the seasonal bundle
 * to the player's skins. The lists describe the skins, while the unlocked flags and the current
 * skin live in SkinSaveData under the skin id. Bundle skins join the player list only through
 * AppendToPlayerSkins, either when the repository says the bundle is owned or when it is unlocked
 * here.
 */
#include "Scripts/View/Manager/SkinManager.h"

#include <algorithm>

#include "Platform/Engine/Log.h"
#include "Scripts/Repository/HalloweenSkin/HalloweenSkin2025Repository.h"
#include "Scripts/View/SaveGame/SaveManager.h"
#include "Scripts/View/SaveGame/SkinSaveData.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Service/Tracking/TrackingEvent/GameResourceParams.h"
#include "Shared/Service/Tracking/TrackingUtility.h"
#include "UtilityFramework/Extensions/IListExtension.h"

namespace Game {

namespace {

// Skips empty entries and returns the first match, or null. The pointer is still owned by the
// list's shared_ptr, so callers must not delete it.
template <class Match>
SkinParameters* FindFirst(const SkinManager::SkinList& list, Match match) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& skin) { return skin && match(*skin); });
  return it == list.end() ? nullptr : it->get();
}

}  // namespace

void SkinManager::Awake() { Shared::Core::IoC::IoCExtensions::InjectDependencies(*this); }

void SkinManager::Inject(Shared::Core::IoC::Resolver& resolver) {
  _halloweenSkin2025Repository = resolver.Resolve<Repository::HalloweenSkin::HalloweenSkin2025Repository>();
  _iapService = resolver.TryResolve<Shared::Service::Iap::IIapService>();
}

SkinParameters* SkinManager::GetPlayerSkinById(std::string_view id) const {
  return FindFirst(playerSkins, [&](const SkinParameters& s) { return s.id == id; });
}

SkinParameters* SkinManager::GetSlimeSkinById(std::string_view id) const {
  return FindFirst(slimeSkins, [&](const SkinParameters& s) { return s.id == id; });
}

SkinParameters* SkinManager::GetBotSkinWithIndex(int index) const {
  return FindFirst(botSkins, [&](const SkinParameters& s) { return s.skinIndex == index; });
}

SkinParameters* SkinManager::GetPlayerSkinWithIndex(int index) const {
  return FindFirst(playerSkins, [&](const SkinParameters& s) { return s.skinIndex == index; });
}

SkinParameters* SkinManager::GetPlayerSkinWithStoreID(std::string_view storeID) const {
  return FindFirst(playerSkins, [&](const SkinParameters& s) { return s.storeID == storeID; });
}

// An id without a save entry counts as locked.
bool SkinManager::IsUnlock(std::string_view id) const {
  const SkinData* data = SkinSaveData::I()->skins().Find(std::string(id));
  return data && data->unlocked;
}

void SkinManager::UnlockPlayerSkin(const std::string& id) {
  auto& skins = SkinSaveData::I()->skins();
  // Adds an entry only when there is none, so other data in an existing one is kept.
  if (!skins.ContainsKey(id)) skins.Set(id, SkinData{});
  skins.Find(id)->unlocked = true;
}

void SkinManager::UsePlayerSkin(const std::string& id) { SkinSaveData::I()->SetCurrentSkinId(id); }

// Empty entries and skins of other types don't count against it, so a list without free skins
// gives true.
bool SkinManager::IsUnlockAllFreeSkins() const {
  return std::all_of(playerSkins.begin(), playerSkins.end(), [&](const auto& skin) {
    return !skin || skin->skinType != ESkinType::Free || IsUnlock(skin->id);
  });
}

std::string SkinManager::GetRandomLockedFreeSkinId() const {
  std::vector<std::string> locked;
  for (const auto& skin : playerSkins)
    if (skin && skin->skinType == ESkinType::Free && !IsUnlock(skin->id)) locked.push_back(skin->id);
  // Returns an empty id when no free skin is left, which also keeps RandomItem from being called
  // on an empty list.
  if (locked.empty()) return {};
  return IListExtension::RandomItem(locked);
}

// The id check makes repeated calls harmless: a bundle skin already appended by an unlock is not
// added again by CheckBundleSkinOwned.
void SkinManager::AppendToPlayerSkins(const std::shared_ptr<SkinParameters>& skin) {
  if (skin && !GetPlayerSkinById(skin->id)) playerSkins.push_back(skin);
}

// Only the list is filled; the unlocked flags are left as the save data has them.
void SkinManager::CheckBundleSkinOwned() {
  if (!_halloweenSkin2025Repository || !_halloweenSkin2025Repository->Get()) return;
  for (const auto& skin : halloweenSkins2025) AppendToPlayerSkins(skin);
}

void SkinManager::UnlockHalloweenSkin2025(const Shared::Service::Tracking::EventSource* source) {
  namespace Tracking = Shared::Service::Tracking;
  for (const auto& skin : halloweenSkins2025) {
    if (!skin) continue;
    UnlockPlayerSkin(skin->id);
    AppendToPlayerSkins(skin);
    // With a source, one unit is tracked per skin, so a bundle of three gives three events; with
    // null the unlock goes untracked.
    if (source)
      Tracking::TrackingUtility::Track(
          Tracking::TrackingEvent::GameResourceParams::Earned(Tracking::CurrencyName(skin->id), 1, *source));
  }
  if (_halloweenSkin2025Repository)
    _halloweenSkin2025Repository->Set(true);
  else
    Engine::Log::Error(
        "SkinManager->UnlockHalloweenSkin2025: no seasonal skin repository; the bundle is unlocked but not marked "
        "owned");
  // One save after the loop covers the whole bundle, also when there is no repository.
  SaveManager::I()->Save();
}

}  // namespace Game
