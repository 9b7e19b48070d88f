// The game's fixed numbers and names: match, vortel, booster and camera constants, the animator
// parameter hashes, localisation keys and the game's tracking vocabulary.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Rendering/Animator.h"
#include "Platform/Engine/Vector.h"
#include "Scripts/View/SaveGame/EPowerUpType.h"
#include "Shared/Service/Tracking/ReasonToDie.h"
#include "Shared/Service/Tracking/TrackingScreen.h"
#include "Shared/Service/Tracking/ValueObject.h"

namespace Game {

// Groups the game's compile-time constants by subject, using nested classes as named scopes: the
// code reads members such as Level::MAX_LEVEL_TIME and needs no instance. Numbers and texts are
// static constexpr, so they can feed constant expressions and need no start-up step. The tracking
// part pairs plain texts with functions that return ready-made value objects (screens, reasons,
// currencies, sources) by const reference. Two helpers translate game data into that vocabulary: a
// booster kind into its currency and a diorama name into its area.
class Define {
 public:
  static constexpr std::string_view TERM_AND_CONDITION_URL = "https://lunvar.com/gulpora/terms-of-service";
  static constexpr std::string_view PRIVACY_POLICY_URL = "https://lunvar.com/gulpora/privacy-policy";
  static constexpr std::string_view TABLE_COLLECTION_NAME = "DefaultStringTableCollection";
  // The number at the end of the key tells the three rewards apart: 1 is gold, 2 extra time, 3
  // size up. The link between reward and number exists just in these lines, so reordering the
  // localisation table means editing them too.
  static constexpr std::string_view KEY_LOCALIZE_REWARD_GOLD = "gameplay.halftime_reward_1";
  static constexpr std::string_view KEY_LOCALIZE_REWARD_EXTRA_TIME = "gameplay.halftime_reward_2";
  static constexpr std::string_view KEY_LOCALIZE_REWARD_SIZE_UP = "gameplay.halftime_reward_3";
  // The key's last word names the larger unit of the pair: time_left_day goes with days and hours,
  // time_left_hour with hours and minutes. The third key stands for minutes alone.
  static constexpr std::string_view KEY_LOCALIZE_TIMER_DAY_HOUR = "common.time_left_day";
  static constexpr std::string_view KEY_LOCALIZE_TIMER_HOUR_MINUTE = "common.time_left_hour";
  static constexpr std::string_view KEY_LOCALIZE_TIMER_MINUTE = "common.time_left_minute";

  // Both ranges are packed into a two-number vector with the lower bound in x and the upper bound
  // in y, so the zoom runs from x = 1 to y = 9.
  class Global {
   public:
    // Camera zoom range and prop mass range.
    static constexpr Engine::Vector2Int MIN_MAX_CAMERA_SCALE{1, 9};
    // Same packing as the camera range: x = 1 is the lightest, y = 100 the heaviest.
    static constexpr Engine::Vector2Int MIN_MAX_OBJECT_WEIGHT{1, 100};
  };

  // Times here are in seconds, as LAST_MINUTE_TIME = 60 shows. Nothing ties the thresholds to each
  // other or to the match length, so after changing MAX_LEVEL_TIME check that the others still
  // fall inside the match.
  class Level {
   public:
    // 240 seconds, so a full match lasts four minutes; the 60-second marks below cut off a quarter
    // of it.
    static constexpr int MAX_LEVEL_TIME = 240;
    // Every 4th campaign level is presented as a hard level.
    static constexpr int LOOP_MAP_LEVEL = 4;
    // Vortels per match, the player's included.
    static constexpr int MAX_BOSS = 7;
    // An integer threshold, unlike the 30-second one below; a comparison with a float clock
    // converts it first.
    static constexpr int REMAIN_5S_TIME = 5;
    // A float, so mixing it with an integer time gives a floating-point result and keeps the
    // fraction of a second.
    static constexpr float REMAIN_30S_TIME = 30.0f;
    // Equal to LAST_MINUTE_TIME but held separately: moving the half-time break does not move the
    // last-minute mark, and the reverse.
    static constexpr int TRIGGER_HALF_TIME = 60;
    // Five seconds away from TRIGGER_HALF_TIME (60 - 55). The gap is not computed from that
    // constant, so move both together to keep the length of the notice.
    static constexpr int NOTIFY_HALF_TIME = 55;
    static constexpr int LAST_MINUTE_TIME = 60;
    // Every map's rotation about the vertical axis, in degrees.
    static constexpr float MAP_YAW = -40.0f;
  };

  class Booster {
   public:
    // Seconds a MORE_TIME booster adds.
    static constexpr int DEFAULT_EXTRA_TIME = 30;
  };

  // Ranges for a vortel's growth. The level range and the speed and size ranges belong together:
  // the x of one matches the x of the others, and likewise the y.
  class Vortel {
   public:
    // Lies below the lowest real level, 1, so a comparison can tell it from any level inside
    // MIN_MAX_LEVEL.
    static constexpr int DEBUG_LEVEL = 0;
    // Both ends count, giving 20 levels and 19 steps between them. Raising the upper end changes
    // which level the y values of speed and size stand for.
    static constexpr Engine::Vector2Int MIN_MAX_LEVEL{1, 20};
    static constexpr float JOYSTICK_SENSITIVITY = 12.5f;
    // Points for eating a vortel.
    static constexpr int EAT_VORTEL_REWARD_COIN = 10;
    // Speed and size at level 1 and at level 20.
    static constexpr Engine::Vector2 MIN_MAX_SPEED{0.65f, 2.5f};
    // Over the same levels size grows 20-fold (2 to 40) while speed grows less than 4-fold (0.65
    // to 2.5), so a large vortel moves slowly for its size.
    static constexpr Engine::Vector2 MIN_MAX_SIZE{2.0f, 40.0f};
  };

  // Animator parameters of the skin animations.
  class AnimationHash {
   public:
    // Each hash is worked out during compilation from the parameter's name. A misspelt name still
    // compiles and simply yields a different number, so rename the parameter and its text here
    // together.
    static constexpr int EAT_HASH = Engine::Animator::StringToHash("Eat");
    static constexpr int SPEED_HASH = Engine::Animator::StringToHash("Speed");
    static constexpr int END_GAME_HASH = Engine::Animator::StringToHash("EndGame");
    static constexpr int END_HASH = Engine::Animator::StringToHash("End");
  };

  // Texts and value objects for tracking events. Renaming a constant affects just the code, while
  // changing its text changes what is reported and separates new data from the old.
  class Tracking {
   public:
    using ReasonToDie = Shared::Service::Tracking::ReasonToDie;
    using TrackingScreen = Shared::Service::Tracking::TrackingScreen;
    using GameRestartLocation = Shared::Service::Tracking::GameRestartLocation;
    using CurrencyName = Shared::Service::Tracking::CurrencyName;
    using EventSource = Shared::Service::Tracking::EventSource;

    static constexpr std::string_view LevelProperty = "level";
    static constexpr std::string_view GameModeProperty = "mode_game";
    static constexpr std::string_view MapProperty = "area";
    static constexpr std::string_view ScreenProperty = "screen";
    // Carries the same text as GameStartCount further down. The two are independent constants, so
    // change them together if both are to keep naming one property.
    static constexpr std::string_view GameStartCountProperty = "game_start_count";
    static constexpr std::string_view FirstOpenTime = "first_open_time";
    static constexpr std::string_view EventTime = "event_time";
    static constexpr std::string_view EventCount = "event_count";
    static constexpr std::string_view SessionCount = "session_count";
    static constexpr std::string_view GameStartCount = "game_start_count";
    static constexpr std::string_view NormalGameMode = "normal";
    // The four-letter word "null", not an empty or null view, so an event can still carry a
    // readable mode.
    static constexpr std::string_view NullGameMode = "null";
    // The word that GetAreaName takes out of a diorama's name.
    static constexpr std::string_view DioramaString = "Diorama";
    static constexpr std::string_view DefaultBannerPlacement = "bottom_banner";

    static constexpr std::string_view HomeScreen = "home";
    static constexpr std::string_view SettingsScreen = "settings";
    static constexpr std::string_view HalfTimeScreen = "half_time";
    static constexpr std::string_view PrePlayScreen = "pre_play";
    static constexpr std::string_view ReadyScreen = "ready";
    static constexpr std::string_view GamePlayScreen = "game_play";
    static constexpr std::string_view RewardReceivedScreen = "reward_received";
    static constexpr std::string_view LevelSucceededScreen = "level_succeeded";
    static constexpr std::string_view LevelFailedScreen = "level_failed";
    static constexpr std::string_view GameEndScreen = "game_end";
    static constexpr std::string_view GameEndContinueScreen = "game_end_continue";
    static constexpr std::string_view BoosterPurchaseScreen = "booster_purchase";
    static constexpr std::string_view FreeSkinScreen = "free_skin";
    static constexpr std::string_view ShopSkinScreen = "shop_skin";
    static constexpr std::string_view LoadingToGameScreen = "loading_to_game";
    static constexpr std::string_view AdsBreakScreen = "ads_break";
    static constexpr std::string_view FakeRatingScreen = "fake_rating";
    // The text also says "rating", which the constant's name leaves out; search for the text when
    // matching reports to code.
    static constexpr std::string_view ThankYouScreen = "thank_you_rating";
    static constexpr std::string_view RemoveAdsScreen = "remove_ads";
    static constexpr std::string_view RemoveAdsPackageOfferScreen = "remove_ads_package_offer";
    static constexpr std::string_view HalloweenBundleScreen = "halloween_bundle";

    static constexpr std::string_view AdPlatformIronSource = "ironsource";

    // These are functions rather than constexpr members like the texts above. They return a
    // reference to const, so a caller can read or copy the value but not alter it through the
    // reference.
    static const ReasonToDie& TimeUpDieReason();
    static const ReasonToDie& EatenDieReason();
    static const ReasonToDie& ForceCloseDieReason();
    static const ReasonToDie& BackHomeDieReason();

    // Object counterparts of the screen texts above. GameEndScreen and GameEndContinueScreen exist
    // as text alone, so code that needs a TrackingScreen has no function for those two.
    static const TrackingScreen& HomeTrackingScreen();
    static const TrackingScreen& SettingsTrackingScreen();
    static const TrackingScreen& HalfTimeTrackingScreen();
    static const TrackingScreen& PrePlayTrackingScreen();
    static const TrackingScreen& ReadyTrackingScreen();
    static const TrackingScreen& GamePlayTrackingScreen();
    static const TrackingScreen& RewardReceivedTrackingScreen();
    static const TrackingScreen& LevelSucceededTrackingScreen();
    static const TrackingScreen& LevelFailedTrackingScreen();
    static const TrackingScreen& BoosterPurchaseTrackingScreen();
    static const TrackingScreen& FreeSkinTrackingScreen();
    static const TrackingScreen& ShopSkinTrackingScreen();
    static const TrackingScreen& LoadingToGameTrackingScreen();
    static const TrackingScreen& AdsBreakTrackingScreen();
    static const TrackingScreen& FakeRatingTrackingScreen();
    static const TrackingScreen& ThankYouTrackingScreen();
    static const TrackingScreen& RemoveAdsTrackingScreen();
    static const TrackingScreen& RemoveAdsPackageOfferTrackingScreen();
    static const TrackingScreen& HalloweenBundleTrackingScreen();

    static const GameRestartLocation& GameEndRestartLocation();

    // Returned by reference, as a currency is certain here; GetPowerUpCurrencyName returns a
    // pointer instead because a booster kind may have none, and its caller has to test for null.
    static const CurrencyName& GoldCurrency();
    static const CurrencyName& RealMoneyCurrency();
    static const CurrencyName& BoosterSizeUpCurrency();
    static const CurrencyName& BoosterPlusTimeCurrency();

    // Sources are kept apart by where in the game the event arose; the pre-play screen has two,
    // the second marked Rv.
    static const EventSource& GameEndEventSource();
    static const EventSource& GameEndBonusEventSource();
    static const EventSource& TutorialEventSource();
    static const EventSource& PrePlayEventSource();
    static const EventSource& PrePlayRvEventSource();
    static const EventSource& HalfTimeEventSource();
    static const EventSource& SkinRewardEventSource();
    static const EventSource& ShopSkinEventSource();
    static const EventSource& IAPRemoveAdsOfferEventSource();
    static const EventSource& IAPRemoveAdsPackageOfferEventSource();
    static const EventSource& IAPShopEventSource();
    static const EventSource& IAPHalloweenBundleOfferEventSource();

    // The currency a spent booster is tracked under: the two boosters have one, every other kind
    // none (null).
    static const CurrencyName* GetPowerUpCurrencyName(EPowerUpType type);
    // The area of a diorama: its name with every "Diorama" removed.
    static std::string GetAreaName(std::string_view area);
  };
};

}  // namespace Game
