// The scene's skin lists and every question about owned and current skins. The lists are set on
// the scene object before it wakes; the only change at run time is the seasonal bundle appended
// to the player skins once it is owned. Ownership and the current skin live in SkinSaveData: the
// unlock and use calls change the record only, and their callers save.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/View/Skin/ESkinType.h"
#include "Scripts/View/Skin/SkinParameters.h"
#include "Shared/Core/IoC/IIoC.h"
#include "Shared/Service/Iap/IIapService.h"
#include "Shared/Service/Tracking/ValueObject.h"
#include "Shared/Utilities/ISharedUtility.h"
#include "Shared/Utils/OrderedMap.h"
#include "UtilityFramework/Singleton/SingletonBehaviour.h"

namespace Repository::HalloweenSkin {
class HalloweenSkin2025Repository;
}

namespace Game {

class SkinManager : public SingletonBehaviour<SkinManager>,
                    public Shared::Core::IoC::IIoC,
                    public Shared::Utilities::ISharedUtility {
  ENGINE_COMPONENT("Game.SkinManager")

 public:
  using ESkinType = Game::ESkinType;
  // Seasonal events by name; nothing uses them yet.
  enum class EventName {
    None = 0,
    Halloween = 1,
    Christmas = 2,
    LunarNewYear = 3,
    ValentinDay = 4,
    Easter = 5,
    Summer = 6
  };
  using SkinList = std::vector<std::shared_ptr<SkinParameters>>;

  // The catalogue item of the seasonal skin bundle.
  static constexpr std::string_view HalloweenSkin2025ProductID = "halloweenskin2025";

  // In shop order.
  SkinList playerSkins;
  // Chaos-mode skins.
  SkinList slimeSkins;
  // Found by skinIndex.
  SkinList botSkins;
  // The seasonal bundle's skins, in bundle order.
  SkinList halloweenSkins2025;
  Shared::Utils::OrderedMap<std::string, int> gameCountPerSkin;

  void Inject(Shared::Core::IoC::Resolver& resolver) override;

  // Each walks its list in order and gives the first match, or null.
  SkinParameters* GetPlayerSkinById(std::string_view id) const;
  SkinParameters* GetSlimeSkinById(std::string_view id) const;
  SkinParameters* GetBotSkinWithIndex(int index) const;
  SkinParameters* GetPlayerSkinWithIndex(int index) const;
  SkinParameters* GetPlayerSkinWithStoreID(std::string_view storeID) const;

  // The profile holds the id and it is unlocked; an unknown id is locked.
  bool IsUnlock(std::string_view id) const;
  // Any id, also one in no list, is stored as unlocked.
  void UnlockPlayerSkin(const std::string& id);
  void UsePlayerSkin(const std::string& id);
  // Every Free player skin is unlocked (true for no player skins).
  bool IsUnlockAllFreeSkins() const;
  // A random locked Free player skin; empty when there is none (callers ask only while
  // IsUnlockAllFreeSkins() is false).
  std::string GetRandomLockedFreeSkinId() const;
  // When the seasonal bundle is owned, lists its skins in the shop.
  void CheckBundleSkinOwned();
  // Grants the seasonal bundle: unlocks and lists each skin, tracks each as earned from `source`
  // (nothing tracked without one), marks the bundle owned and saves the profile.
  void UnlockHalloweenSkin2025(const Shared::Service::Tracking::EventSource* source);

 protected:
  void Awake() override;

 private:
  // A second grant (a restore after a purchase) must not list a skin twice in the shop.
  void AppendToPlayerSkins(const std::shared_ptr<SkinParameters>& skin);

  Repository::HalloweenSkin::HalloweenSkin2025Repository* _halloweenSkin2025Repository = nullptr;
  // Held for the purchase flows; this class makes no call through it.
  Shared::Service::Iap::IIapService* _iapService = nullptr;
};

}  // namespace Game
