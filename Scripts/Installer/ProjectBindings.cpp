/*
 * Builds the table that tells the container which concrete class answers for which interfaces. A
 * row names the class first, then its interfaces, then a rank and an attribute that marks it as
 * service, repository or component. The small row templates fix the interface list for a family of
 * classes, so members of a family cannot drift apart. ProjectBindings adds the rows in rising rank
 * and returns the table by value. An interface shared by several rows makes those classes members
 * of one set, so adding or dropping an interface in a row changes who takes part in that set.
 */
#include "Scripts/Installer/ProjectBindings.h"

#include "Scripts/Repository/AIBot/AIBotConfigRepository.h"
#include "Scripts/Repository/Boosters/BoostersConfigRepository.h"
#include "Scripts/Repository/Halftime/HalftimeConfigRepository.h"
#include "Scripts/Repository/HalloweenSkin/HalloweenBundleShownRepository.h"
#include "Scripts/Repository/HalloweenSkin/HalloweenSkin2025Repository.h"
#include "Scripts/Repository/HalloweenSkin/HalloweenSkinConfigRepository.h"
#include "Scripts/Repository/IAP/RemoveAdsConfigRepository.h"
#include "Scripts/Repository/IAP/RemoveAdsOfferFirstShowRepository.h"
#include "Scripts/Repository/IAP/RemoveAdsOfferShownRepository.h"
#include "Scripts/Repository/IAP/RemoveAdsShownRepository.h"
#include "Scripts/Repository/LevelReward/LevelRewardConfigRepository.h"
#include "Scripts/Repository/PremiumPurchaseData/PremiumPurchaseDataRepository.h"
#include "Scripts/Repository/RemoveAdsFirstShow/RemoveAdsFirstShowRepository.h"
#include "Scripts/Repository/RemoveAdsOffer/RemoveAdsOfferConfigRepository.h"
#include "Scripts/Service/AIBot/AIBotService.h"
#include "Scripts/Service/Ads/BannerShowStartLevelValidator.h"
#include "Scripts/Service/Ads/BannerValidator.h"
#include "Scripts/Service/Ads/InterstitialLoadValidator.h"
#include "Scripts/Service/Ads/InterstitialShowIntervalValidator.h"
#include "Scripts/Service/Ads/InterstitialShowPlacementSpaceValidator.h"
#include "Scripts/Service/Ads/InterstitialShowPremiumValidator.h"
#include "Scripts/Service/Ads/InterstitialShowStartLevelValidator.h"
#include "Scripts/Service/Ads/RewardedAdMessageResolver.h"
#include "Scripts/Service/Boosters/BoostersService.h"
#include "Scripts/Service/Game/ChaosStateService.h"
#include "Scripts/Service/Halftime/HalftimeService.h"
#include "Scripts/Service/HalloweenSkin/HalloweenSkinService.h"
#include "Scripts/Service/LevelReward/LevelRewardService.h"
#include "Scripts/Service/Loading/LoadingPostInitHandler.h"
#include "Scripts/Service/Loading/LoadingPreInitHandler.h"
#include "Scripts/Service/Loading/ParentControlLoadingPostInitHandler.h"
#include "Scripts/Service/SkinReward/Validation/SkinRewardValidator.h"
#include "Scripts/Service/StoreRating/Validation/CustomStoreRatingValidator.h"
#include "Shared/Core/Repository/Audio/AudioClipRepository.h"
#include "Shared/Core/Repository/Template/FeatureTemplateRepository.h"
#include "Shared/Core/View/Binding/Container/BindContainer.h"
#include "Shared/Core/View/FloatingMessage/UIFloatingMessagePool.h"
#include "Shared/Core/View/Loading/UIActivityIndicatorPool.h"
#include "Shared/Repository/Ads/AdsBreakConfigRepository.h"
#include "Shared/Repository/Ads/BannerConfigRepository.h"
#include "Shared/Repository/Ads/InterstitialAdRepository.h"
#include "Shared/Repository/Ads/InterstitialConfigRepository.h"
#include "Shared/Repository/Ads/MrecPositionRepository.h"
#include "Shared/Repository/Ads/MultipleBannerAdsConfigRepository.h"
#include "Shared/Repository/Ads/MultipleInterstitialAdsConfigRepository.h"
#include "Shared/Repository/Ads/MultipleRewardedAdsConfigRepository.h"
#include "Shared/Repository/AppMetrica/AppMetricaRepository.h"
#include "Shared/Repository/Audio/AudioEnableRepository.h"
#include "Shared/Repository/Audio/TemporaryAudioEnableRepository.h"
#include "Shared/Repository/AudioAds/AudioAdsConfigRepository.h"
#include "Shared/Repository/Firebase/FirebaseRepository.h"
#include "Shared/Repository/Game/ChaosStateConfigRepository.h"
#include "Shared/Repository/GameEndTracked/GameEndTrackedRepository.h"
#include "Shared/Repository/GameInterrupt/GameInterruptRepository.h"
#include "Shared/Repository/Iap/IapItemRepository.h"
#include "Shared/Repository/InAppUpdate/InAppUpdateConfigRepository.h"
#include "Shared/Repository/InAppUpdate/InAppUpdateRepository.h"
#include "Shared/Repository/InPlayAds/InPlayAdsConfigRepository.h"
#include "Shared/Repository/Level/FinishLevelRepository.h"
#include "Shared/Repository/Level/LevelRepository.h"
#include "Shared/Repository/Level/TrackingLevelRepository.h"
#include "Shared/Repository/Loading/LoadingToGameConfigRepository.h"
#include "Shared/Repository/Mmp/MmpConfigRepository.h"
#include "Shared/Repository/ParentControl/ParentControlConfigRepository.h"
#include "Shared/Repository/ParentControl/ParentControlRepository.h"
#include "Shared/Repository/ParentControl/ParentControlStepRepository.h"
#include "Shared/Repository/Premium/PremiumConfigRepository.h"
#include "Shared/Repository/Premium/PremiumEnableRepository.h"
#include "Shared/Repository/Session/SessionConfigRepository.h"
#include "Shared/Repository/Session/SessionCountRepository.h"
#include "Shared/Repository/Session/SessionRepository.h"
#include "Shared/Repository/SharedBright/BrightSdkConfigRepository.h"
#include "Shared/Repository/SharedBright/CanShowEffectHintRewardRepository.h"
#include "Shared/Repository/SharedBright/HintRewardUsedRepository.h"
#include "Shared/Repository/SkinReward/SkinRewardConfigRepository.h"
#include "Shared/Repository/StoreRating/StoreRatingConfigRepository.h"
#include "Shared/Repository/StoreRating/StoreRatingShownCountRepository.h"
#include "Shared/Repository/Tracking/EventCountRepository.h"
#include "Shared/Repository/Tracking/GameStartCountRepository.h"
#include "Shared/Repository/TrackingAuthorization/TrackingAuthorizationRepository.h"
#include "Shared/Repository/UIExample/UIExampleIntRepository.h"
#include "Shared/Repository/Ump/GdprAppliesRepository.h"
#include "Shared/Repository/Ump/PurposeConsentsRepository.h"
#include "Shared/Repository/Ump/TcStringRepository.h"
#include "Shared/Repository/Ump/UmpConfigRepository.h"
#include "Shared/Repository/Ump/UsPrivacyStringRepository.h"
#include "Shared/Repository/Vibration/VibrationEnableRepository.h"
#include "Shared/Service/AdQuality/AdQualityService.h"
#include "Shared/Service/Ads/BannerAdsPlacementService.h"
#include "Shared/Service/Ads/Common/RewardedAdLocalizationFailMessageResolver.h"
#include "Shared/Service/Ads/SharedLevelPlay/Banner/ApsBannerFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/Banner/LevelPlayBannerAdService.h"
#include "Shared/Service/Ads/SharedLevelPlay/FS/ApsStaticFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/FS/ApsVideoFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/FS/LevelPlayInterstitialAdService.h"
#include "Shared/Service/Ads/SharedLevelPlay/LevelPlayAdService.h"
#include "Shared/Service/Ads/SharedLevelPlay/Mrec/ApsMrecFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/Mrec/LevelPlayMrecAdService.h"
#include "Shared/Service/Ads/SharedLevelPlay/PostHandler/LevelPlayPostInitUmpHandler.h"
#include "Shared/Service/Ads/SharedLevelPlay/PreHandler/LevelPlayPreInitApsHandler.h"
#include "Shared/Service/Ads/SharedLevelPlay/RV/ApsRewardFetcher.h"
#include "Shared/Service/Ads/SharedLevelPlay/RV/LevelPlayRewardAdService.h"
#include "Shared/Service/AppMetrica/AppMetricaService.h"
#include "Shared/Service/Audio/AudioMediator.h"
#include "Shared/Service/Audio/AudioService.h"
#include "Shared/Service/Crash/AndroidCrashService.h"
#include "Shared/Service/ErrorTracking/ErrorTrackingService.h"
#include "Shared/Service/Facebook/FacebookService.h"
#include "Shared/Service/Firebase/MobileFirebaseService.h"
#include "Shared/Service/FirebaseRemoteConfig/Handler/AbTestHandler.h"
#include "Shared/Service/FirebaseRemoteConfig/MobileFirebaseRemoteConfigService.h"
#include "Shared/Service/Fps/SharedFpsService.h"
#include "Shared/Service/GameInterrupt/GameInterruptService.h"
#include "Shared/Service/InAppUpdate/GooglePlayInAppUpdateService.h"
#include "Shared/Service/InAppUpdate/Validation/InAppUpdateSessionInAppUpdateValidator.h"
#include "Shared/Service/Loading/LoadingService.h"
#include "Shared/Service/Messaging/FirebaseMessagingService.h"
#include "Shared/Service/Messaging/Handler/FirebaseAppsFlyerTokenReceivedHandler.h"
#include "Shared/Service/Mmp/MmpService.h"
#include "Shared/Service/NotificationCenter/SharedNotificationCenter.h"
#include "Shared/Service/ParentControl/ParentControlService.h"
#include "Shared/Service/ParentControl/Partners/BidMachineSyncHandler.h"
#include "Shared/Service/ParentControl/Partners/FyberInneractiveAdSyncHandler.h"
#include "Shared/Service/ParentControl/Partners/HyBidSyncHandler.h"
#include "Shared/Service/ParentControl/Partners/InMobiSyncHandler.h"
#include "Shared/Service/ParentControl/Partners/MobileFuseSyncHandler.h"
#include "Shared/Service/ParentControl/Partners/SmaatoSyncHandler.h"
#include "Shared/Service/Schedule/SharedScheduleService.h"
#include "Shared/Service/Session/Android/AndroidSessionService.h"
#include "Shared/Service/Session/Handler/SessionCreatedTrackingHandler.h"
#include "Shared/Service/Session/Handler/SessionPausedTrackingHandler.h"
#include "Shared/Service/Session/Handler/SessionResumedTrackingHandler.h"
#include "Shared/Service/SharedAppsFlyer/SharedAppsFlyerService.h"
#include "Shared/Service/StoreRating/GooglePlayStoreRatingService.h"
#include "Shared/Service/StoreRating/Validation/StoreRatingValidator.h"
#include "Shared/Service/Tracking/EventModify/TrackingEventCountModifier.h"
#include "Shared/Service/Tracking/EventModify/TrackingEventGameStartCountModifier.h"
#include "Shared/Service/Tracking/EventModify/TrackingEventGooglePlayReferrerModifier.h"
#include "Shared/Service/Tracking/EventModify/TrackingEventStaticPropertyModifier.h"
#include "Shared/Service/Tracking/EventModify/TrackingEventTimeModifier.h"
#include "Shared/Service/Tracking/Handler/AppMetrica/AppMetricaTrackingHandler.h"
#include "Shared/Service/Tracking/Handler/AppMetrica/AppMetricaUserPropertyHandler.h"
#include "Shared/Service/Tracking/Handler/AppMetrica/IAppMetricaTrackingHandler.h"
#include "Shared/Service/Tracking/Handler/AppMetrica/Internal/AppMetricaAdRevenueTrackingHandler.h"
#include "Shared/Service/Tracking/Handler/AppMetrica/Internal/AppMetricaCustomTrackingHandler.h"
#include "Shared/Service/Tracking/Handler/AppMetrica/Internal/AppMetricaGooglePlaySubscriptionTrackingHandler.h"
#include "Shared/Service/Tracking/Handler/Firebase/FirebaseTrackingHandler.h"
#include "Shared/Service/Tracking/Handler/Firebase/FirebaseUserPropertyHandler.h"
#include "Shared/Service/Tracking/Handler/LevelPlay/LevelPlayUserPropertyHandler.h"
#include "Shared/Service/Tracking/Handler/Mmp/MmpTrackingHandler.h"
#include "Shared/Service/Tracking/Handler/SharedAppsFlyer/AppsFlyerAdRevenueTrackingHandler.h"
#include "Shared/Service/Tracking/TrackingService.h"
#include "Shared/Service/TutorialTracking/TutorialTrackingService.h"
#include "Shared/Service/Ump/Handlers/Android/FyberUmpValueSyncHandler.h"
#include "Shared/Service/Ump/Handlers/FirebaseUmpValueSyncHandler.h"
#include "Shared/Service/Ump/Handlers/InMobiUmpValueSyncHandler.h"
#include "Shared/Service/Ump/Handlers/LevelPlayUmpValueSyncHandler.h"
#include "Shared/Service/Ump/SharedUmpService.h"
#include "Shared/Service/Vibration/VibrationService.h"

namespace Game {

using namespace Shared::Core::IoC;

namespace {

namespace Repo = Shared::Core::Repository;
namespace Repos = Shared::Repository;
namespace GameRepos = ::Repository;
namespace Tracking = Shared::Service::Tracking;
namespace ParentControl = Shared::Service::ParentControl;
namespace EventModify = Shared::Service::Tracking::EventModify;
using TrackingEventHandler = Shared::Core::Handler::IHandler<Tracking::ITrackingEvent&>;
using UserPropertyHandler = Shared::Core::Handler::IHandler<const std::string&, const Tracking::TrackingValue&>;
using Shared::Core::Handler::Routine::Initializable::IInitializable;
using Shared::Utilities::ISharedUtility;
namespace Session = Shared::Service::Session;
namespace Ump = Shared::Service::Ump;
namespace LevelPlay = Shared::Service::Ads::SharedLevelPlay;
namespace AdRules = Shared::Service::Ads::Validator;

// Rows of the repository kinds, each bound to every interface its base implements.
template <class Impl>
void IntRow(BindingTable& t, int rank) {
  // Many rows share IIntRepository, so the interface alone does not single out one stored number.
  // The concrete class is what tells, say, the level from the session count.
  t.Row<Impl, Repo::IIntRepository, Repo::IDefaultRepositoryExtensions>(rank, {RepositoryAttribute()});
}
template <class Impl>
void BoolRow(BindingTable& t, int rank) {
  // Same shape as IntRow for stored flags, which again share one interface and differ by class.
  t.Row<Impl, Repo::IBoolRepository, Repo::IDefaultRepositoryExtensions>(rank, {RepositoryAttribute()});
}
template <class Impl>
void JsonRow(BindingTable& t, int rank) {
  // The interface is built from the class's own ValueType, so repositories of different value
  // types get different interfaces. A class without that nested type fails to compile here.
  t.Row<Impl, Repo::IJsonRepository<typename Impl::ValueType>, Repo::IDefaultRepositoryExtensions>(
      rank, {RepositoryAttribute()});
}
template <class Impl>
void SharedPreferencesStringRow(BindingTable& t, int rank) {
  // Like the other text and number rows, plus ISharedUtility, which the shared-preferences classes
  // also implement.
  t.Row<Impl, Repo::IStringRepository, Repo::IDefaultRepositoryExtensions, ISharedUtility>(rank,
                                                                                           {RepositoryAttribute()});
}
// The remote-config interface lets the creation hook file the repository with the registry.
template <class Impl>
void RemoteConfigRow(BindingTable& t, int rank) {
  // The value interface depends on ValueType, while the last interface in the list is the same for
  // each remote config, which is what lets them be handled as one group.
  t.Row<Impl, Repo::RemoteConfig::IRemoteConfigRepository<typename Impl::ValueType>, Repo::IDefaultRepositoryExtensions,
        ISharedUtility, Repo::RemoteConfig::IFirebaseRemoteConfigRepository>(rank, {RepositoryAttribute()});
}

// The age gate's partner receivers, members of its partner chain.
template <class Impl>
void PartnerRow(BindingTable& t, int rank) {
  // Two views of one object: the first interface marks it as a partner receiver, the second is the
  // general handler for the age-gate entity. The entity arrives by const reference, so a receiver
  // can read it but not change it for the next one through that reference.
  t.Row<Impl, ParentControl::IParentControlSyncHandler,
        Shared::Core::Handler::IHandler<const Shared::Entity::ParentControl::ParentControlEntity&>>(
      rank, {ComponentAttribute()});
}

// The consent receivers, members of the consent service's receiver chain.
template <class Impl>
void UmpReceiverRow(BindingTable& t, int rank) {
  // Built like PartnerRow but for the consent entity. The two marker interfaces keep the families
  // separate even though both are handlers.
  t.Row<Impl, Ump::Handlers::IUmpValueSyncHandler,
        Shared::Core::Handler::IHandler<const Shared::Entity::Ump::UmpEntity&>>(rank, {ComponentAttribute()});
}

// The event senders and the AppMetrica sub-senders, members of their marker's chain.
template <class Impl, class Marker>
void SenderRow(BindingTable& t, int rank) {
  // Marker is a parameter because the same row shape serves two chains: the main senders and the
  // AppMetrica sub-senders. The handler type takes the event by non-const reference, so a member
  // may alter it, and what it alters is visible to whoever gets the same event later.
  t.Row<Impl, Marker, TrackingEventHandler, ISharedUtility>(rank, {ComponentAttribute()});
}
template <class Impl>
void UserPropertyRow(BindingTable& t, int rank) {
  // A user property travels as a name and a value, both by const reference, so this handler type
  // is separate from the one for events.
  t.Row<Impl, Tracking::Handler::IUserPropertyHandler, UserPropertyHandler>(rank, {ComponentAttribute()});
}

// The interstitial show rules: members of the show chain (as placement rules) and of its peek
// chain.
template <class Impl>
void InterstitialShowRuleRow(BindingTable& t, int rank) {
  // One class is listed under both the show and the peek interface, so the two chains work from
  // the same four rules. Adding a rule through this helper puts it into both at once.
  t.Row<Impl, AdRules::IPlacementValidator, ISharedUtility, AdRules::IInterstitialShowValidator,
        AdRules::IInterstitialShowPeek>(rank, {ComponentAttribute()});
}

}  // namespace

BindingTable ProjectBindings() {
  BindingTable t;
  // Rows, by rank (services 1-40, repositories 41-108, components 109-166).
  t.Row<::Service::LevelReward::LevelRewardService, ::Service::LevelReward::ILevelRewardService>(3,
                                                                                                 {ServiceAttribute()});
  // The leading :: makes the lookup start at the global namespace. Game's own services live in
  // ::Service and the common ones in Shared::Service, so the prefix keeps the two from being
  // confused. Ranks need not be consecutive: 3 is followed by 5.
  t.Row<::Service::HalloweenSkin::HalloweenSkinService, ::Service::HalloweenSkin::IHalloweenSkinService>(
      5, {ServiceAttribute()});
  // This service and the two after it have a config entity of the same subject and a matching
  // remote-config row among ranks 52 to 54.
  t.Row<::Service::Halftime::HalftimeService, ::Service::Halftime::IHalftimeService>(6, {ServiceAttribute()});
  t.Row<::Service::Boosters::BoostersService, ::Service::Boosters::IBoostersService>(7, {ServiceAttribute()});
  t.Row<::Service::AIBot::AIBotService, ::Service::AIBot::IAIBotService>(8, {ServiceAttribute()});
  // The one row listed under IContainerInitializable; the other services with a start-up step use
  // IInitializable. Swapping one for the other would move the class into a different start-up set.
  t.Row<Shared::Service::Vibration::VibrationService, Shared::Service::Vibration::IVibrationService,
        IContainerInitializable>(9, {ServiceAttribute()});
  // The consent service. Its receivers are separate rows, 125 to 128, so a new receiver is added
  // there and this row stays as it is.
  t.Row<Ump::SharedUmpService, Ump::IUmpService, IInitializable>(10, {ServiceAttribute()});
  t.Row<Shared::Service::TutorialTracking::TutorialTrackingService,
        Shared::Service::TutorialTracking::ITutorialTrackingService>(11, {ServiceAttribute()});
  // Bound under its own interface and IInitializable, so code that needs the service asks for the
  // first while the start-up set is formed from the second.
  t.Row<Shared::Service::SharedAppsFlyer::SharedAppsFlyerService, Shared::Service::SharedAppsFlyer::IAppsFlyerService,
        IInitializable>(12, {ServiceAttribute()});
  // The Android class is bound to the neutral ISessionService. Code that asks for the interface
  // stays free of the platform, and this row is the place that picks the implementation.
  t.Row<Session::Android::AndroidSessionService, Session::ISessionService, IInitializable,
        Shared::Utilities::ISharedLogTag>(13, {ServiceAttribute()});
  // IFrameUpdate puts the scheduler into the set of objects with a per-frame step; without it the
  // service would still resolve but would not belong to that set.
  t.Row<Shared::Service::Schedule::SharedScheduleService, Shared::Service::Schedule::ISharedScheduleService,
        Shared::Core::LifeCycle::IFrameUpdate>(14, {ServiceAttribute()});
  // The long name is the same type as the IInitializable alias used in the neighbouring rows, not
  // a second start-up interface. The LoadingService row spells it out too.
  t.Row<ParentControl::ParentControlService, ParentControl::IParentControlService,
        Shared::Core::Handler::Routine::Initializable::IInitializable, ISharedUtility>(15, {ServiceAttribute()});
  // Lists no interface, so code that needs it has to name the class itself. Giving it an interface
  // later means changing those users as well.
  t.Row<Shared::Service::NotificationCenter::SharedNotificationCenter>(16, {ServiceAttribute()});
  // Has life-cycle interfaces alone: it takes part through start-up and the frame step and offers
  // no service interface of its own to ask for.
  t.Row<Shared::Service::Mmp::MmpService, IInitializable, Shared::Core::LifeCycle::IFrameUpdate>(17,
                                                                                                 {ServiceAttribute()});
  // Its token handler is bound apart from it at rank 138, so what happens with a new token can
  // change without touching this row.
  t.Row<Shared::Service::Messaging::FirebaseMessagingService, Shared::Service::Messaging::IMessagingService,
        IInitializable>(18, {ServiceAttribute()});
  // Also listed under IIoC, which no other row in this table names. The pre-init and post-init
  // handlers that belong to loading are the rows at ranks 109 to 111.
  t.Row<Shared::Service::Loading::LoadingService, Shared::Service::Loading::ILoadingService,
        Shared::Core::Handler::Routine::Initializable::IInitializable, IIoC, Shared::Utilities::ISharedUtility>(
      19, {ServiceAttribute()});
  // The store-specific class stands behind a neutral interface, as with the session service. Its
  // rule for when to act is a separate validator row at rank 139.
  t.Row<Shared::Service::InAppUpdate::GooglePlayInAppUpdateService, Shared::Service::InAppUpdate::IInAppUpdateService>(
      20, {ServiceAttribute()});
  t.Row<Shared::Service::GameInterrupt::GameInterruptService, Shared::Service::GameInterrupt::IGameInterruptService,
        IInitializable>(21, {ServiceAttribute()});
  // Needs the frame step but no start-up step, so it is listed under IFrameUpdate without
  // IInitializable.
  t.Row<Shared::Service::Fps::SharedFpsService, Shared::Service::Fps::ISharedFpsService,
        Shared::Core::LifeCycle::IFrameUpdate>(22, {ServiceAttribute()});
  // Fetches on behalf of the remote-config repositories, whose rows share
  // IFirebaseRemoteConfigRepository. A new remote value therefore needs a repository row, not a
  // change here.
  t.Row<Shared::Service::FirebaseRemoteConfig::MobileFirebaseRemoteConfigService,
        Shared::Service::FirebaseRemoteConfig::IFirebaseRemoteConfigService, IInitializable>(23, {ServiceAttribute()});
  // Filed with the services although its interface is a change handler. It is reached through
  // IRemoteConfigChangeHandler, so it has no service interface of its own.
  t.Row<Shared::Service::FirebaseRemoteConfig::Handler::AbTestHandler,
        Shared::Service::FirebaseRemoteConfig::IRemoteConfigChangeHandler>(24, {ServiceAttribute()});
  t.Row<Shared::Service::Firebase::MobileFirebaseService, Shared::Service::Firebase::IFirebaseService, IInitializable>(
      25, {ServiceAttribute()});
  // ISharedLogTag and ISharedUtility recur through the table as helper interfaces. They are shared
  // by many classes, so they cannot be used to pick out a particular one.
  t.Row<Shared::Service::Facebook::FacebookService, Shared::Service::Facebook::IFacebookService, IInitializable,
        Shared::Utilities::ISharedLogTag>(26, {ServiceAttribute()});
  // Kept apart from the crash service in the next row: two interfaces, two classes, and of the two
  // this one has the start-up step.
  t.Row<Shared::Service::ErrorTracking::ErrorTrackingService, Shared::Service::ErrorTracking::IErrorTrackingService,
        IInitializable>(27, {ServiceAttribute()});
  t.Row<Shared::Service::Crash::AndroidCrashService, Shared::Service::Crash::ICrashService>(28, {ServiceAttribute()});
  // Offers no audio interface, just start-up and the helper. Code that plays sound asks for
  // IAudioService, which is bound in the next row.
  t.Row<Shared::Service::Audio::AudioMediator, IInitializable, ISharedUtility>(29, {ServiceAttribute()});
  // The clips come from the IAudioClipRepository rows at 58 and 59, and the stored on/off flags
  // from the audio rows at 89 and 90.
  t.Row<Shared::Service::Audio::AudioService, Shared::Service::Audio::IAudioService, IInitializable, ISharedUtility,
        Shared::Utilities::ISharedLogTag>(30, {ServiceAttribute()});
  t.Row<Shared::Service::AppMetrica::AppMetricaService, Shared::Service::AppMetrica::IAppMetricaService,
        IInitializable>(31, {ServiceAttribute()});
  t.Row<Shared::Service::Ads::BannerAdsPlacementService, Shared::Service::Ads::IBannerAdsPlacementService>(
      32, {ServiceAttribute()});
  // First of five rows for the ad stack: this one is the general service, the next four take one
  // ad format each behind its own interface. It listens for application pause but has no frame
  // step.
  t.Row<LevelPlay::LevelPlayAdService, Shared::Service::Ads::IAdService, IInitializable, ISharedUtility,
        Shared::Core::LifeCycle::IApplicationPause>(33, {ServiceAttribute()});
  // Rewarded ads take both the frame step and application pause, the same life-cycle set as
  // interstitials at rank 36. Keep the two rows alike unless the classes really differ.
  t.Row<LevelPlay::RV::LevelPlayRewardAdService, Shared::Service::Ads::IRewardAd, IInitializable, ISharedUtility,
        Shared::Utilities::ISharedLogTag, Shared::Core::LifeCycle::IFrameUpdate,
        Shared::Core::LifeCycle::IApplicationPause>(34, {ServiceAttribute()});
  // Has start-up alone, with neither a frame step nor a pause callback, unlike the other three
  // formats.
  t.Row<LevelPlay::Mrec::LevelPlayMrecAdService, Shared::Service::Ads::IMrecAd, IInitializable, ISharedUtility>(
      35, {ServiceAttribute()});
  t.Row<LevelPlay::FS::LevelPlayInterstitialAdService, Shared::Service::Ads::IInterstitialAd, IInitializable,
        ISharedUtility, Shared::Utilities::ISharedLogTag, Shared::Core::LifeCycle::IFrameUpdate,
        Shared::Core::LifeCycle::IApplicationPause>(36, {ServiceAttribute()});
  // Has the frame step but is not listed for application pause, which sets it apart from the
  // rewarded and interstitial rows.
  t.Row<LevelPlay::Banner::LevelPlayBannerAdService, Shared::Service::Ads::IBannerAd, IInitializable, ISharedUtility,
        Shared::Core::LifeCycle::IFrameUpdate, Shared::Utilities::ISharedLogTag>(37, {ServiceAttribute()});
  t.Row<Shared::Service::AdQuality::AdQualityService, Shared::Service::AdQuality::IAdQualityService, IInitializable,
        ISharedUtility, Shared::Utilities::ISharedLogTag>(38, {ServiceAttribute()});
  // The one row that passes an argument to its attribute; all the others take the default. Keep
  // the false when copying or reordering rows, since leaving it out selects the default instead.
  t.Row<Tracking::TrackingService, Tracking::ITrackingService, ISharedUtility>(39, {ServiceAttribute(false)});
  // Whether to ask for a rating is decided by validators of their own, bound at ranks 163 and 164.
  t.Row<Shared::Service::StoreRating::GooglePlayStoreRatingService, Shared::Service::StoreRating::IStoreRatingService,
        Shared::Utilities::ISharedLogTag>(40, {ServiceAttribute()});
  // Ranks 41 to 54 are the game's own repositories. Seven of them are remote configs, each under
  // an interface built from its value type, and the rest are stored flags and one JSON record.
  RemoteConfigRow<GameRepos::RemoveAdsOffer::RemoveAdsOfferConfigRepository>(t, 41);
  BoolRow<GameRepos::RemoveAdsFirstShow::RemoveAdsFirstShowRepository>(t, 42);
  // The stored no-ads period, kept as JSON rather than as a flag because it has two dates besides
  // the reminder mark.
  JsonRow<GameRepos::PremiumPurchaseData::PremiumPurchaseDataRepository>(t, 43);
  RemoteConfigRow<GameRepos::LevelReward::LevelRewardConfigRepository>(t, 44);
  RemoteConfigRow<GameRepos::IAP::RemoveAdsConfigRepository>(t, 45);
  // This flag and the neighbouring ones share IBoolRepository, so the class name is what separates
  // "popup shown" from "offer shown" and from "offer shown for the first time".
  BoolRow<GameRepos::IAP::RemoveAdsShownRepository>(t, 46);
  BoolRow<GameRepos::IAP::RemoveAdsOfferFirstShowRepository>(t, 47);
  BoolRow<GameRepos::IAP::RemoveAdsOfferShownRepository>(t, 48);
  // Two stored flags and one remote config serve the seasonal bundle. They use different row
  // helpers, so the flags stay outside the remote-config group.
  BoolRow<GameRepos::HalloweenSkin::HalloweenBundleShownRepository>(t, 49);
  BoolRow<GameRepos::HalloweenSkin::HalloweenSkin2025Repository>(t, 50);
  RemoteConfigRow<GameRepos::HalloweenSkin::HalloweenSkinConfigRepository>(t, 51);
  RemoteConfigRow<GameRepos::Halftime::HalftimeConfigRepository>(t, 52);
  RemoteConfigRow<GameRepos::Boosters::BoostersConfigRepository>(t, 53);
  RemoteConfigRow<GameRepos::AIBot::AIBotConfigRepository>(t, 54);
  // The pools answer as pools only, so the template contract resolves to the shared loader below.
  t.Row<Shared::Core::View::Loading::UIActivityIndicatorPool,
        Repo::Template::BehaviourPool<Shared::Core::View::IUIActivityIndicator>>(55, {RepositoryAttribute()});
  // The pool's interface is a template over the pooled view, so this row and the previous one have
  // different interfaces although both are pools.
  t.Row<Shared::Core::View::FloatingMessage::UIFloatingMessagePool,
        Repo::Template::BehaviourPool<Shared::Core::View::IUIFloatingMessage>>(56, {RepositoryAttribute()});
  // The single row bound to ITemplateRepository. Adding that interface to another row would give a
  // request for it two candidates.
  t.Row<Repo::Template::SharedFeatureTemplateRepository, Repo::Template::ITemplateRepository, ISharedUtility>(
      57, {RepositoryAttribute()});
  // This class and the caching one in the next row answer for the same interface. Treat the pair
  // as a unit: removing a row or changing a rank affects what a request for IAudioClipRepository
  // can find.
  t.Row<Repo::Audio::AudioClipRepository, Repo::Audio::IAudioClipRepository>(58, {RepositoryAttribute()});
  t.Row<Repo::Audio::CacheAudioClipRepository, Repo::Audio::IAudioClipRepository>(59, {RepositoryAttribute()});
  BoolRow<Repos::Vibration::VibrationEnableRepository>(t, 60);
  // Written out instead of using IntRow because its list differs: it has ISharedUtility and lacks
  // IDefaultRepositoryExtensions. Code that walks the repositories through that extension
  // interface does not meet this one.
  t.Row<Repos::Ump::GdprAppliesRepository, Repo::IIntRepository, ISharedUtility>(61, {RepositoryAttribute()});
  // The three consent texts use the shared-preferences helper, while the consent config between
  // them is a remote config and so gets the other one.
  SharedPreferencesStringRow<Repos::Ump::PurposeConsentsRepository>(t, 62);
  SharedPreferencesStringRow<Repos::Ump::TcStringRepository>(t, 63);
  RemoteConfigRow<Repos::Ump::UmpConfigRepository>(t, 64);
  SharedPreferencesStringRow<Repos::Ump::UsPrivacyStringRepository>(t, 65);
  IntRow<Repos::UIExample::UIExampleIntRepository>(t, 66);
  IntRow<Repos::TrackingAuthorization::TrackingAuthorizationRepository>(t, 67);
  RemoteConfigRow<Repos::StoreRating::StoreRatingConfigRepository>(t, 68);
  IntRow<Repos::StoreRating::StoreRatingShownCountRepository>(t, 69);
  RemoteConfigRow<Repos::SharedBright::BrightSdkConfigRepository>(t, 70);
  BoolRow<Repos::SharedBright::CanShowEffectHintRewardRepository>(t, 71);
  IntRow<Repos::SharedBright::HintRewardUsedRepository>(t, 72);
  // Session data takes three shapes: a remote config, a counter and a JSON record. Each shape has
  // its own helper, so picking the wrong one fails to compile if the class does not implement the
  // interfaces listed.
  RemoteConfigRow<Repos::Session::SessionConfigRepository>(t, 73);
  IntRow<Repos::Session::SessionCountRepository>(t, 74);
  JsonRow<Repos::Session::SessionRepository>(t, 75);
  // The config and the flag below are separate: the first comes from remote config, the second is
  // a stored flag of the device.
  RemoteConfigRow<Repos::Premium::PremiumConfigRepository>(t, 76);
  BoolRow<Repos::Premium::PremiumEnableRepository>(t, 77);
  // The age gate has one remote config and two stored JSON records, one of them for the step
  // reached.
  RemoteConfigRow<Repos::ParentControl::ParentControlConfigRepository>(t, 78);
  JsonRow<Repos::ParentControl::ParentControlRepository>(t, 79);
  JsonRow<Repos::ParentControl::ParentControlStepRepository>(t, 80);
  RemoteConfigRow<Repos::Mmp::MmpConfigRepository>(t, 81);
  RemoteConfigRow<Repos::InPlayAds::InPlayAdsConfigRepository>(t, 82);
  RemoteConfigRow<Repos::InAppUpdate::InAppUpdateConfigRepository>(t, 83);
  JsonRow<Repos::InAppUpdate::InAppUpdateRepository>(t, 84);
  // Bound to an interface of its own rather than a general repository one, so a request for it is
  // not ambiguous.
  t.Row<Repos::Iap::IapItemRepository, Repos::Iap::IIapItemRepository>(85, {RepositoryAttribute()});
  JsonRow<Repos::GameInterrupt::GameInterruptRepository>(t, 86);
  JsonRow<Repos::Firebase::FirebaseRepository>(t, 87);
  RemoteConfigRow<Repos::AudioAds::AudioAdsConfigRepository>(t, 88);
  BoolRow<Repos::Audio::AudioEnableRepository>(t, 89);
  BoolRow<Repos::Audio::TemporaryAudioEnableRepository>(t, 90);
  JsonRow<Repos::AppMetrica::AppMetricaRepository>(t, 91);
  IntRow<Repos::Tracking::GameStartCountRepository>(t, 92);
  // Has its own interface, so counting events does not go through IIntRepository like the single
  // counters around it.
  t.Row<Repos::Tracking::EventCountRepository, Repos::Tracking::IEventCountRepository, ISharedUtility>(
      93, {RepositoryAttribute()});
  RemoteConfigRow<Repos::SkinReward::SkinRewardConfigRepository>(t, 94);
  RemoteConfigRow<Repos::Loading::LoadingToGameConfigRepository>(t, 95);
  // Three integer repositories for levels stand side by side under the same interface. Mixing them
  // up compiles wherever just IIntRepository is asked for, so check the concrete class at the
  // point of use.
  IntRow<Repos::Level::FinishLevelRepository>(t, 96);
  IntRow<Repos::Level::LevelRepository>(t, 97);
  IntRow<Repos::Level::TrackingLevelRepository>(t, 98);
  BoolRow<Repos::GameEndTracked::GameEndTrackedRepository>(t, 99);
  RemoteConfigRow<Repos::Game::ChaosStateConfigRepository>(t, 100);
  RemoteConfigRow<Repos::Ads::BannerConfigRepository>(t, 101);
  RemoteConfigRow<Repos::Ads::AdsBreakConfigRepository>(t, 102);
  JsonRow<Repos::Ads::InterstitialAdRepository>(t, 103);
  RemoteConfigRow<Repos::Ads::InterstitialConfigRepository>(t, 104);
  JsonRow<Repos::Ads::MrecPositionRepository>(t, 105);
  // The last three repositories cover banner, interstitial and rewarded ads, one remote config per
  // format, beside the single-format configs above.
  RemoteConfigRow<Repos::Ads::MultipleBannerAdsConfigRepository>(t, 106);
  RemoteConfigRow<Repos::Ads::MultipleInterstitialAdsConfigRepository>(t, 107);
  RemoteConfigRow<Repos::Ads::MultipleRewardedAdsConfigRepository>(t, 108);
  // This row and the one at rank 111 are both IPostInitHandler, so two handlers follow start-up
  // while one, at rank 110, comes before it.
  t.Row<LoadingPostInitHandler, Shared::Service::Loading::IPostInitHandler>(109, {ComponentAttribute()});
  t.Row<LoadingPreInitHandler, Shared::Service::Loading::IPreInitHandler>(110, {ComponentAttribute()});
  t.Row<::Service::Loading::ParentControlLoadingPostInitHandler, Shared::Service::Loading::IPostInitHandler,
        ISharedUtility>(111, {ComponentAttribute()});
  // Both banner rules are listed under IBannerValidator, which groups them, and under the general
  // IValidator<>. A third rule needs the same pair to join the group.
  t.Row<::Service::Ads::BannerShowStartLevelValidator, AdRules::IBannerValidator, Shared::Core::Validator::IValidator<>,
        ISharedUtility>(115, {ComponentAttribute()});
  t.Row<::Service::Ads::BannerValidator, AdRules::IBannerValidator, Shared::Core::Validator::IValidator<>>(
      116, {ComponentAttribute()});
  // Listed under the general validator alone, so it stays out of the show chain: whether an
  // interstitial may load and whether it may be shown are decided separately.
  t.Row<::Service::Ads::InterstitialLoadValidator, Shared::Core::Validator::IValidator<>>(117, {ComponentAttribute()});
  // Four rules follow, on interval, placement spacing, premium state and start level. They go
  // through one helper so that a rule cannot end up in the show chain without the peek chain.
  InterstitialShowRuleRow<::Service::Ads::InterstitialShowIntervalValidator>(t, 118);
  InterstitialShowRuleRow<::Service::Ads::InterstitialShowPlacementSpaceValidator>(t, 119);
  InterstitialShowRuleRow<::Service::Ads::InterstitialShowPremiumValidator>(t, 120);
  InterstitialShowRuleRow<::Service::Ads::InterstitialShowStartLevelValidator>(t, 121);
  // Has the helper interface alone. The interface for rewarded-ad failure messages belongs to the
  // row at rank 147, so a request for that interface leads there and this class has to be named
  // directly.
  t.Row<::Service::Ads::RewardedAdMessageResolver, ISharedUtility>(122, {ComponentAttribute()});
  t.Row<Shared::Core::View::Binding::Container::BindContainer, Shared::Core::View::Binding::Container::IBindContainer>(
      123, {ComponentAttribute()});
  // Has its own marker besides the general validator, which keeps a request for the consent check
  // apart from the many other IValidator<> rows.
  t.Row<Ump::Validation::SharedUmpConfigValidator, Ump::Validation::IUmpValidator,
        Shared::Core::Validator::IValidator<>>(124, {ComponentAttribute()});
  // The four consent receivers. Adding a partner means one more UmpReceiverRow with an unused
  // rank, and the service row stays as it is.
  UmpReceiverRow<Ump::Handlers::FirebaseUmpValueSyncHandler>(t, 125);
  UmpReceiverRow<Ump::Handlers::InMobiUmpValueSyncHandler>(t, 126);
  UmpReceiverRow<Ump::Handlers::LevelPlayUmpValueSyncHandler>(t, 127);
  // The class sits in the Android namespace but joins the same chain as the other three.
  UmpReceiverRow<Ump::Handlers::Android::FyberUmpValueSyncHandler>(t, 128);
  // Created, paused and resumed each have a marker interface. This handler also has a different
  // base from the next two, so a session's creation is handled through a separate type.
  t.Row<Session::Handler::SessionCreatedTrackingHandler, Session::Handler::ISessionCreatedHandler,
        Session::Handler::SessionCreatedHandler, ISharedUtility>(129, {ComponentAttribute()});
  // Paused and resumed share the SessionActivityHandler base, so just the marker tells them apart.
  // Swapping the two markers would still look plausible and report the wrong event.
  t.Row<Session::Handler::SessionPausedTrackingHandler, Session::Handler::ISessionPausedHandler,
        Session::Handler::SessionActivityHandler, ISharedUtility>(130, {ComponentAttribute()});
  t.Row<Session::Handler::SessionResumedTrackingHandler, Session::Handler::ISessionResumedHandler,
        Session::Handler::SessionActivityHandler, ISharedUtility>(131, {ComponentAttribute()});
  // Six partner receivers of the age gate. Some partners also have a consent receiver above; those
  // are other classes with another entity, so a partner may need a row in both families.
  PartnerRow<ParentControl::Partners::BidMachineSyncHandler>(t, 132);
  PartnerRow<ParentControl::Partners::FyberInneractiveAdSyncHandler>(t, 133);
  PartnerRow<ParentControl::Partners::HyBidSyncHandler>(t, 134);
  PartnerRow<ParentControl::Partners::InMobiSyncHandler>(t, 135);
  PartnerRow<ParentControl::Partners::MobileFuseSyncHandler>(t, 136);
  PartnerRow<ParentControl::Partners::SmaatoSyncHandler>(t, 137);
  // Connects a new messaging token to another service. It is listed under a marker and a token
  // handler type, as the session handlers are.
  t.Row<Shared::Service::Messaging::Handler::FirebaseAppsFlyerTokenReceivedHandler,
        Shared::Service::Messaging::Handler::IMessagingTokenReceivedHandler,
        Shared::Service::Messaging::Handler::ITokenHandler>(138, {ComponentAttribute()});
  // Rule for the in-app update service at rank 20, with a marker of its own so that it can be told
  // from the other validators.
  t.Row<Shared::Service::InAppUpdate::Validation::InAppUpdateSessionInAppUpdateValidator,
        Shared::Service::InAppUpdate::Validation::IInAppUpdateValidator, Shared::Core::Validator::IValidator<>>(
      139, {ComponentAttribute()});
  {
    using Shared::Core::Handler::Async::IAsyncHandler;
    using Shared::Core::Handler::Routine::ICoroutineHandler;
    using Shared::Entity::Ads::ApsBannerConfig;
    using Shared::Entity::Ads::ApsInterstitialConfig;
    // The surrounding braces limit the short names declared above to these rows. Fetchers are
    // asynchronous handlers whose template argument is the config they work with: a text here, a
    // config type for interstitials and banners.
    t.Row<LevelPlay::RV::ApsRewardFetcher, IAsyncHandler<std::string>, LevelPlay::RV::IApsRewardFetcher>(
        140, {ComponentAttribute()});
    // Pre-init and post-init steps of the ad stack are coroutine handlers, unlike the fetchers.
    // Different interfaces keep the two steps in separate sets, so a step cannot land on the wrong
    // side by its rank.
    t.Row<LevelPlay::PreHandler::LevelPlayPreInitApsHandler, LevelPlay::ILevelPlayPreInitHandler, ICoroutineHandler>(
        141, {ComponentAttribute()});
    t.Row<LevelPlay::PostHandler::LevelPlayPostInitUmpHandler, LevelPlay::ILevelPlayPostInitHandler, ICoroutineHandler>(
        142, {ComponentAttribute()});
    // Uses IAsyncHandler<std::string> just like the rewarded fetcher, so its own interface is what
    // tells the two apart.
    t.Row<LevelPlay::Mrec::ApsMrecFetcher, LevelPlay::Mrec::IApsMrecFetcher, IAsyncHandler<std::string>,
          ISharedUtility>(143, {ComponentAttribute()});
    // The static and the video fetcher have identical interface lists and no interface of their
    // own. Code that needs one in particular has to name the class.
    t.Row<LevelPlay::FS::ApsStaticFetcher, IAsyncHandler<ApsInterstitialConfig>, ISharedUtility>(
        144, {ComponentAttribute()});
    t.Row<LevelPlay::FS::ApsVideoFetcher, IAsyncHandler<ApsInterstitialConfig>, ISharedUtility>(145,
                                                                                                {ComponentAttribute()});
    // Has its own config type and its own interface, so either one is enough to find it among the
    // fetchers.
    t.Row<LevelPlay::Banner::ApsBannerFetcher, LevelPlay::Banner::IApsBannerFetcher, IAsyncHandler<ApsBannerConfig>,
          ISharedUtility>(146, {ComponentAttribute()});
  }
  // Supplies the text shown when a rewarded ad fails. As the single row under this interface, it
  // is the place to swap in other wording logic.
  t.Row<Shared::Service::Ads::Common::RewardedAdLocalizationFailMessageResolver,
        Shared::Service::Ads::IRewardedAdFailMessageResolver>(147, {ComponentAttribute()});
  {
    namespace H = Tracking::Handler;
    // Senders and user-property handlers alternate by target here, but they belong to separate
    // chains: the helper used, not the position, decides which one a row joins.
    SenderRow<H::SharedAppsFlyer::AppsFlyerAdRevenueTrackingHandler, H::ITrackingHandler>(t, 148);
    SenderRow<H::Mmp::MmpTrackingHandler, H::ITrackingHandler>(t, 149);
    UserPropertyRow<H::LevelPlay::LevelPlayUserPropertyHandler>(t, 150);
    SenderRow<H::Firebase::FirebaseTrackingHandler, H::ITrackingHandler>(t, 151);
    UserPropertyRow<H::Firebase::FirebaseUserPropertyHandler>(t, 152);
    // A sender in the main chain. The three sub-senders below carry another marker, so an event
    // reaches the main chain's member for this target once rather than through four entries.
    SenderRow<H::AppMetrica::AppMetricaTrackingHandler, H::ITrackingHandler>(t, 153);
    UserPropertyRow<H::AppMetrica::AppMetricaUserPropertyHandler>(t, 154);
    // Passing IAppMetricaTrackingHandler as the marker keeps this class and the next two out of
    // the ITrackingHandler chain. Using the general marker here would make them direct members of
    // the main chain.
    SenderRow<H::AppMetrica::Internal::AppMetricaAdRevenueTrackingHandler, H::AppMetrica::IAppMetricaTrackingHandler>(
        t, 155);
    SenderRow<H::AppMetrica::Internal::AppMetricaCustomTrackingHandler, H::AppMetrica::IAppMetricaTrackingHandler>(t,
                                                                                                                   156);
    SenderRow<H::AppMetrica::Internal::AppMetricaGooglePlaySubscriptionTrackingHandler,
              H::AppMetrica::IAppMetricaTrackingHandler>(t, 157);
  }
  // Modifiers use the same event handler type as the senders, with the event by non-const
  // reference, and can therefore add to it. Their marker, ITrackingEventModifyHandler, is what
  // separates them from the senders.
  t.Row<EventModify::TrackingEventGameStartCountModifier, EventModify::ITrackingEventModifyHandler,
        TrackingEventHandler>(158, {ComponentAttribute()});
  t.Row<EventModify::TrackingEventCountModifier, EventModify::ITrackingEventModifyHandler, TrackingEventHandler>(
      159, {ComponentAttribute()});
  // Listed under the general event handler alone, so a set formed by ITrackingEventModifyHandler
  // holds the four neighbouring modifiers and not this one.
  t.Row<EventModify::TrackingEventGooglePlayReferrerModifier, TrackingEventHandler>(160, {ComponentAttribute()});
  t.Row<EventModify::TrackingEventStaticPropertyModifier, EventModify::ITrackingEventModifyHandler,
        TrackingEventHandler, ISharedUtility>(161, {ComponentAttribute()});
  t.Row<EventModify::TrackingEventTimeModifier, EventModify::ITrackingEventModifyHandler, TrackingEventHandler>(
      162, {ComponentAttribute()});
  // The game's own rating rule has the general validator interface and no rating marker; the
  // shared rule in the next row has both. A request for IStoreRatingValidator therefore leads to
  // the shared one.
  t.Row<::Service::StoreRating::Validation::CustomStoreRatingValidator, Shared::Core::Validator::IValidator<>,
        Shared::Utilities::ISharedUtility, Shared::Utilities::ISharedLogTag>(163, {ComponentAttribute()});
  t.Row<Shared::Service::StoreRating::Validation::StoreRatingValidator,
        Shared::Service::StoreRating::Validation::IStoreRatingValidator, Shared::Core::Validator::IValidator<>,
        Shared::Utilities::ISharedLogTag>(164, {ComponentAttribute()});
  // One more class under the bare IValidator<>. Since many rows share that interface, its user has
  // to name the class to get this rule.
  t.Row<::Service::SkinReward::Validation::SkinRewardValidator, Shared::Core::Validator::IValidator<>>(
      165, {ComponentAttribute()});
  // Registered as a component, not a service, and without an interface, so it too is asked for by
  // its class. Its remote config is the repository at rank 100.
  t.Row<::Service::Game::ChaosStateService>(166, {ComponentAttribute()});
  // Returned by value: the caller owns the finished table, and no copy is shared with this
  // function.
  return t;
}

}  // namespace Game
