/*
 * Holds the fixed texts used for tracking, each wrapped in a typed value behind an accessor, and
 * two helpers that derive tracking names from game data. The accessors are generated by one macro,
 * and GetPowerUpCurrencyName builds on them, so a power-up's currency is the same object that the
 * direct accessor returns.
 */
#include "Scripts/Define/Define.h"

#include "Shared/Utilities/TypeUtils.h"

namespace Game {

// Each named value is made once, on first use.
#define GAME_TRACKING_VALUE(Type, Name, text)              \
  const Define::Tracking::Type& Define::Tracking::Name() { \
    static const Type v(text);                             \
    return v;                                              \
  }

// Each line defines one accessor: TimeUpDieReason() returns a reference to a static built from
// "time_up", the same object on every call. Being local to the function, it is ready even when
// asked for during the start-up of other statics. The text is what the value carries, and it can
// differ from the accessor's name: SkinRewardEventSource holds "free_skin". Texts repeat between
// types, as "game_end" does for a restart location and an event source, so a text alone does not
// identify a value.
GAME_TRACKING_VALUE(ReasonToDie, TimeUpDieReason, "time_up")
GAME_TRACKING_VALUE(ReasonToDie, EatenDieReason, "eaten")
GAME_TRACKING_VALUE(ReasonToDie, ForceCloseDieReason, "force_close")
GAME_TRACKING_VALUE(ReasonToDie, BackHomeDieReason, "back_home")

GAME_TRACKING_VALUE(TrackingScreen, HomeTrackingScreen, "home")
GAME_TRACKING_VALUE(TrackingScreen, SettingsTrackingScreen, "settings")
GAME_TRACKING_VALUE(TrackingScreen, HalfTimeTrackingScreen, "half_time")
GAME_TRACKING_VALUE(TrackingScreen, PrePlayTrackingScreen, "pre_play")
GAME_TRACKING_VALUE(TrackingScreen, ReadyTrackingScreen, "ready")
GAME_TRACKING_VALUE(TrackingScreen, GamePlayTrackingScreen, "game_play")
GAME_TRACKING_VALUE(TrackingScreen, RewardReceivedTrackingScreen, "reward_received")
GAME_TRACKING_VALUE(TrackingScreen, LevelSucceededTrackingScreen, "level_succeeded")
GAME_TRACKING_VALUE(TrackingScreen, LevelFailedTrackingScreen, "level_failed")
GAME_TRACKING_VALUE(TrackingScreen, BoosterPurchaseTrackingScreen, "booster_purchase")
GAME_TRACKING_VALUE(TrackingScreen, FreeSkinTrackingScreen, "free_skin")
GAME_TRACKING_VALUE(TrackingScreen, ShopSkinTrackingScreen, "shop_skin")
GAME_TRACKING_VALUE(TrackingScreen, LoadingToGameTrackingScreen, "loading_to_game")
GAME_TRACKING_VALUE(TrackingScreen, AdsBreakTrackingScreen, "ads_break")
GAME_TRACKING_VALUE(TrackingScreen, FakeRatingTrackingScreen, "fake_rating")
GAME_TRACKING_VALUE(TrackingScreen, ThankYouTrackingScreen, "thank_you_rating")
GAME_TRACKING_VALUE(TrackingScreen, RemoveAdsTrackingScreen, "remove_ads")
GAME_TRACKING_VALUE(TrackingScreen, RemoveAdsPackageOfferTrackingScreen, "remove_ads_package_offer")
GAME_TRACKING_VALUE(TrackingScreen, HalloweenBundleTrackingScreen, "halloween_bundle")

GAME_TRACKING_VALUE(GameRestartLocation, GameEndRestartLocation, "game_end")

GAME_TRACKING_VALUE(CurrencyName, GoldCurrency, "gold")
GAME_TRACKING_VALUE(CurrencyName, RealMoneyCurrency, "real_money")
GAME_TRACKING_VALUE(CurrencyName, BoosterSizeUpCurrency, "booster_size_up")
GAME_TRACKING_VALUE(CurrencyName, BoosterPlusTimeCurrency, "booster_plus_time")

GAME_TRACKING_VALUE(EventSource, GameEndEventSource, "game_end")
GAME_TRACKING_VALUE(EventSource, GameEndBonusEventSource, "game_end_bonus")
GAME_TRACKING_VALUE(EventSource, TutorialEventSource, "tutorial")
GAME_TRACKING_VALUE(EventSource, PrePlayEventSource, "pre_play")
GAME_TRACKING_VALUE(EventSource, PrePlayRvEventSource, "pre_play_rv")
GAME_TRACKING_VALUE(EventSource, HalfTimeEventSource, "half_time")
GAME_TRACKING_VALUE(EventSource, SkinRewardEventSource, "free_skin")
GAME_TRACKING_VALUE(EventSource, ShopSkinEventSource, "shop_skin")
GAME_TRACKING_VALUE(EventSource, IAPRemoveAdsOfferEventSource, "IAP_remove_ads_offer")
GAME_TRACKING_VALUE(EventSource, IAPRemoveAdsPackageOfferEventSource, "IAP_remove_ads_package_offer")
GAME_TRACKING_VALUE(EventSource, IAPShopEventSource, "IAP_shop")
GAME_TRACKING_VALUE(EventSource, IAPHalloweenBundleOfferEventSource, "IAP_halloween_bundle_offer")

#undef GAME_TRACKING_VALUE

const Define::Tracking::CurrencyName* Define::Tracking::GetPowerUpCurrencyName(EPowerUpType type) {
  // Returns a pointer so that null can stand for a power-up without a currency here. MORE_TIME
  // leads to "booster_plus_time" and BIGGER to "booster_size_up".
  switch (type) {
    case EPowerUpType::MORE_TIME:
      // The address of a function's static stays valid after the return; callers may keep it but
      // must not delete it.
      return &BoosterPlusTimeCurrency();
    case EPowerUpType::BIGGER:
      return &BoosterSizeUpCurrency();
    default:
      // Any other type, including one added to the enum later, ends here, so callers have to check
      // for null before using the result.
      return nullptr;
  }
}

std::string Define::Tracking::GetAreaName(std::string_view area) {
  // Works on a string copied from the view, so the caller's text is not changed.
  return Shared::Utilities::TypeUtils::RemoveAll(std::string(area), DioramaString);
}

}  // namespace Game
