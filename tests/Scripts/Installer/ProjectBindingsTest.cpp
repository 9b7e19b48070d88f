/*
 * Compares the game's binding table with a hand-kept list of what it should hold, then installs
 * the table for real. Rank ties the two together: a row of rank r is compared with entry r - 1 of
 * kExpected. The first tests check the rows, a set of required ranks and the list's own totals.
 * The install test resolves shared contracts and looks for errors in the log. The last ones use
 * type probes to find a base contract that a row's class has but the row does not list. Each test
 * that needs the table calls Game::ProjectBindings() for its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "Scripts/Installer/ProjectBindings.h"

using Shared::Core::IoC::MarkKind;

namespace {

// What one row of the table should say. Tests find an entry by its position, so the entry for rank
// r must stand at index r - 1 and the list can have no gaps. The initialisers below follow the
// field order.
struct Expected {
  int rank;
  // Dotted name with its namespaces, as the binding row gives it. It also labels failures,
  // including those for a row that does not exist.
  const char* fullName;
  MarkKind mark;
  // True when the object is wanted at start-up without anyone asking for it. The row test works
  // the matching value out from the row's initializable flag and its mark's laziness.
  bool eager;
};

// The declaration order of every marked class: 40 services, 68 repositories, 58 components; the
// eager ones are the start-up services and the two whose mark turns laziness off.
const Expected kExpected[] = {
    {1, "Service.RemoveAdsOffer.RemoveAdsOfferService", MarkKind::Service, false},
    {2, "Service.Premium.PremiumService", MarkKind::Service, true},
    {3, "Service.LevelReward.LevelRewardService", MarkKind::Service, false},
    {4, "Service.IAP.IAPRewardService", MarkKind::Service, false},
    {5, "Service.HalloweenSkin.HalloweenSkinService", MarkKind::Service, false},
    {6, "Service.Halftime.HalftimeService", MarkKind::Service, false},
    {7, "Service.Boosters.BoostersService", MarkKind::Service, false},
    {8, "Service.AIBot.AIBotService", MarkKind::Service, false},
    {9, "Shared.Service.Vibration.VibrationService", MarkKind::Service, false},
    {10, "Shared.Service.Ump.SharedUmpService", MarkKind::Service, true},
    {11, "Shared.Service.TutorialTracking.TutorialTrackingService", MarkKind::Service, false},
    {12, "Shared.Service.SharedAppsFlyer.SharedAppsFlyerService", MarkKind::Service, true},
    {13, "Shared.Service.Session.Android.AndroidSessionService", MarkKind::Service, true},
    {14, "Shared.Service.Schedule.SharedScheduleService", MarkKind::Service, false},
    {15, "Shared.Service.ParentControl.ParentControlService", MarkKind::Service, true},
    {16, "Shared.Service.NotificationCenter.SharedNotificationCenter", MarkKind::Service, false},
    {17, "Shared.Service.Mmp.MmpService", MarkKind::Service, true},
    {18, "Shared.Service.Messaging.FirebaseMessagingService", MarkKind::Service, true},
    {19, "Shared.Service.Loading.LoadingService", MarkKind::Service, true},
    {20, "Shared.Service.InAppUpdate.GooglePlayInAppUpdateService", MarkKind::Service, false},
    {21, "Shared.Service.GameInterrupt.GameInterruptService", MarkKind::Service, true},
    {22, "Shared.Service.Fps.SharedFpsService", MarkKind::Service, false},
    {23, "Shared.Service.FirebaseRemoteConfig.MobileFirebaseRemoteConfigService", MarkKind::Service, true},
    {24, "Shared.Service.FirebaseRemoteConfig.Handler.AbTestHandler", MarkKind::Service, false},
    {25, "Shared.Service.Firebase.MobileFirebaseService", MarkKind::Service, true},
    {26, "Shared.Service.Facebook.FacebookService", MarkKind::Service, true},
    {27, "Shared.Service.ErrorTracking.ErrorTrackingService", MarkKind::Service, true},
    {28, "Shared.Service.Crash.AndroidCrashService", MarkKind::Service, false},
    {29, "Shared.Service.Audio.AudioMediator", MarkKind::Service, true},
    {30, "Shared.Service.Audio.AudioService", MarkKind::Service, true},
    {31, "Shared.Service.AppMetrica.AppMetricaService", MarkKind::Service, true},
    {32, "Shared.Service.Ads.BannerAdsPlacementService", MarkKind::Service, false},
    {33, "Shared.Service.Ads.SharedLevelPlay.LevelPlayAdService", MarkKind::Service, true},
    {34, "Shared.Service.Ads.SharedLevelPlay.RV.LevelPlayRewardAdService", MarkKind::Service, true},
    {35, "Shared.Service.Ads.SharedLevelPlay.Mrec.LevelPlayMrecAdService", MarkKind::Service, true},
    {36, "Shared.Service.Ads.SharedLevelPlay.FS.LevelPlayInterstitialAdService", MarkKind::Service, true},
    {37, "Shared.Service.Ads.SharedLevelPlay.Banner.LevelPlayBannerAdService", MarkKind::Service, true},
    {38, "Shared.Service.AdQuality.AdQualityService", MarkKind::Service, true},
    {39, "Shared.Service.Tracking.TrackingService", MarkKind::Service, true},
    {40, "Shared.Service.StoreRating.GooglePlayStoreRatingService", MarkKind::Service, false},
    {41, "Repository.RemoveAdsOffer.RemoveAdsOfferConfigRepository", MarkKind::Repository, false},
    {42, "Repository.RemoveAdsFirstShow.RemoveAdsFirstShowRepository", MarkKind::Repository, false},
    {43, "Repository.PremiumPurchaseData.PremiumPurchaseDataRepository", MarkKind::Repository, false},
    {44, "Repository.LevelReward.LevelRewardConfigRepository", MarkKind::Repository, false},
    {45, "Repository.IAP.RemoveAdsConfigRepository", MarkKind::Repository, false},
    {46, "Repository.IAP.RemoveAdsShownRepository", MarkKind::Repository, false},
    {47, "Repository.IAP.RemoveAdsOfferFirstShowRepository", MarkKind::Repository, false},
    {48, "Repository.IAP.RemoveAdsOfferShownRepository", MarkKind::Repository, false},
    {49, "Repository.HalloweenSkin.HalloweenBundleShownRepository", MarkKind::Repository, false},
    {50, "Repository.HalloweenSkin.HalloweenSkin2025Repository", MarkKind::Repository, false},
    {51, "Repository.HalloweenSkin.HalloweenSkinConfigRepository", MarkKind::Repository, false},
    {52, "Repository.Halftime.HalftimeConfigRepository", MarkKind::Repository, false},
    {53, "Repository.Boosters.BoostersConfigRepository", MarkKind::Repository, false},
    {54, "Repository.AIBot.AIBotConfigRepository", MarkKind::Repository, false},
    {55, "Shared.Core.View.Loading.UIActivityIndicatorPool", MarkKind::Repository, false},
    {56, "Shared.Core.View.FloatingMessage.UIFloatingMessagePool", MarkKind::Repository, false},
    {57, "Shared.Core.Repository.Template.SharedFeatureTemplateRepository", MarkKind::Repository, false},
    {58, "Shared.Core.Repository.Audio.AudioClipRepository", MarkKind::Repository, false},
    {59, "Shared.Core.Repository.Audio.CacheAudioClipRepository", MarkKind::Repository, false},
    {60, "Shared.Repository.Vibration.VibrationEnableRepository", MarkKind::Repository, false},
    {61, "Shared.Repository.Ump.GdprAppliesRepository", MarkKind::Repository, false},
    {62, "Shared.Repository.Ump.PurposeConsentsRepository", MarkKind::Repository, false},
    {63, "Shared.Repository.Ump.TcStringRepository", MarkKind::Repository, false},
    {64, "Shared.Repository.Ump.UmpConfigRepository", MarkKind::Repository, false},
    {65, "Shared.Repository.Ump.UsPrivacyStringRepository", MarkKind::Repository, false},
    {66, "Shared.Repository.UIExample.UIExampleIntRepository", MarkKind::Repository, false},
    {67, "Shared.Repository.TrackingAuthorization.TrackingAuthorizationRepository", MarkKind::Repository, false},
    {68, "Shared.Repository.StoreRating.StoreRatingConfigRepository", MarkKind::Repository, false},
    {69, "Shared.Repository.StoreRating.StoreRatingShownCountRepository", MarkKind::Repository, false},
    {70, "Shared.Repository.SharedBright.BrightSdkConfigRepository", MarkKind::Repository, false},
    {71, "Shared.Repository.SharedBright.CanShowEffectHintRewardRepository", MarkKind::Repository, false},
    {72, "Shared.Repository.SharedBright.HintRewardUsedRepository", MarkKind::Repository, false},
    {73, "Shared.Repository.Session.SessionConfigRepository", MarkKind::Repository, false},
    {74, "Shared.Repository.Session.SessionCountRepository", MarkKind::Repository, false},
    {75, "Shared.Repository.Session.SessionRepository", MarkKind::Repository, false},
    {76, "Shared.Repository.Premium.PremiumConfigRepository", MarkKind::Repository, false},
    {77, "Shared.Repository.Premium.PremiumEnableRepository", MarkKind::Repository, false},
    {78, "Shared.Repository.ParentControl.ParentControlConfigRepository", MarkKind::Repository, false},
    {79, "Shared.Repository.ParentControl.ParentControlRepository", MarkKind::Repository, false},
    {80, "Shared.Repository.ParentControl.ParentControlStepRepository", MarkKind::Repository, false},
    {81, "Shared.Repository.Mmp.MmpConfigRepository", MarkKind::Repository, false},
    {82, "Shared.Repository.InPlayAds.InPlayAdsConfigRepository", MarkKind::Repository, false},
    {83, "Shared.Repository.InAppUpdate.InAppUpdateConfigRepository", MarkKind::Repository, false},
    {84, "Shared.Repository.InAppUpdate.InAppUpdateRepository", MarkKind::Repository, false},
    {85, "Shared.Repository.Iap.IapItemRepository", MarkKind::Repository, false},
    {86, "Shared.Repository.GameInterrupt.GameInterruptRepository", MarkKind::Repository, false},
    {87, "Shared.Repository.Firebase.FirebaseRepository", MarkKind::Repository, false},
    {88, "Shared.Repository.AudioAds.AudioAdsConfigRepository", MarkKind::Repository, false},
    {89, "Shared.Repository.Audio.AudioEnableRepository", MarkKind::Repository, false},
    {90, "Shared.Repository.Audio.TemporaryAudioEnableRepository", MarkKind::Repository, false},
    {91, "Shared.Repository.AppMetrica.AppMetricaRepository", MarkKind::Repository, false},
    {92, "Shared.Repository.Tracking.GameStartCountRepository", MarkKind::Repository, false},
    {93, "Shared.Repository.Tracking.EventCountRepository", MarkKind::Repository, false},
    {94, "Shared.Repository.SkinReward.SkinRewardConfigRepository", MarkKind::Repository, false},
    {95, "Shared.Repository.Loading.LoadingToGameConfigRepository", MarkKind::Repository, false},
    {96, "Shared.Repository.Level.FinishLevelRepository", MarkKind::Repository, false},
    {97, "Shared.Repository.Level.LevelRepository", MarkKind::Repository, false},
    {98, "Shared.Repository.Level.TrackingLevelRepository", MarkKind::Repository, false},
    {99, "Shared.Repository.GameEndTracked.GameEndTrackedRepository", MarkKind::Repository, false},
    {100, "Shared.Repository.Game.ChaosStateConfigRepository", MarkKind::Repository, false},
    {101, "Shared.Repository.Ads.BannerConfigRepository", MarkKind::Repository, false},
    {102, "Shared.Repository.Ads.AdsBreakConfigRepository", MarkKind::Repository, false},
    {103, "Shared.Repository.Ads.InterstitialAdRepository", MarkKind::Repository, false},
    {104, "Shared.Repository.Ads.InterstitialConfigRepository", MarkKind::Repository, false},
    {105, "Shared.Repository.Ads.MrecPositionRepository", MarkKind::Repository, false},
    {106, "Shared.Repository.Ads.MultipleBannerAdsConfigRepository", MarkKind::Repository, false},
    {107, "Shared.Repository.Ads.MultipleInterstitialAdsConfigRepository", MarkKind::Repository, false},
    {108, "Shared.Repository.Ads.MultipleRewardedAdsConfigRepository", MarkKind::Repository, false},
    {109, "LoadingPostInitHandler", MarkKind::Component, false},
    {110, "LoadingPreInitHandler", MarkKind::Component, false},
    {111, "Service.Loading.ParentControlLoadingPostInitHandler", MarkKind::Component, false},
    {112, "Service.IAP.RemoveAdsConsumableSilentHandler", MarkKind::Component, false},
    {113, "Service.IAP.RemoveAdsDebugConsumableSilentHandler", MarkKind::Component, false},
    {114, "Service.IAP.Validation.RemoveAdsValidator", MarkKind::Component, false},
    {115, "Service.Ads.BannerShowStartLevelValidator", MarkKind::Component, false},
    {116, "Service.Ads.BannerValidator", MarkKind::Component, false},
    {117, "Service.Ads.InterstitialLoadValidator", MarkKind::Component, false},
    {118, "Service.Ads.InterstitialShowIntervalValidator", MarkKind::Component, false},
    {119, "Service.Ads.InterstitialShowPlacementSpaceValidator", MarkKind::Component, false},
    {120, "Service.Ads.InterstitialShowPremiumValidator", MarkKind::Component, false},
    {121, "Service.Ads.InterstitialShowStartLevelValidator", MarkKind::Component, false},
    {122, "Service.Ads.RewardedAdMessageResolver", MarkKind::Component, false},
    {123, "Shared.Core.View.Binding.Container.BindContainer", MarkKind::Component, false},
    {124, "Shared.Service.Ump.Validation.SharedUmpConfigValidator", MarkKind::Component, false},
    {125, "Shared.Service.Ump.Handlers.FirebaseUmpValueSyncHandler", MarkKind::Component, false},
    {126, "Shared.Service.Ump.Handlers.InMobiUmpValueSyncHandler", MarkKind::Component, false},
    {127, "Shared.Service.Ump.Handlers.LevelPlayUmpValueSyncHandler", MarkKind::Component, false},
    {128, "Shared.Service.Ump.Handlers.Android.FyberUmpValueSyncHandler", MarkKind::Component, false},
    {129, "Shared.Service.Session.Handler.SessionCreatedTrackingHandler", MarkKind::Component, false},
    {130, "Shared.Service.Session.Handler.SessionPausedTrackingHandler", MarkKind::Component, false},
    {131, "Shared.Service.Session.Handler.SessionResumedTrackingHandler", MarkKind::Component, false},
    {132, "Shared.Service.ParentControl.Partners.BidMachineSyncHandler", MarkKind::Component, false},
    {133, "Shared.Service.ParentControl.Partners.FyberInneractiveAdSyncHandler", MarkKind::Component, false},
    {134, "Shared.Service.ParentControl.Partners.HyBidSyncHandler", MarkKind::Component, false},
    {135, "Shared.Service.ParentControl.Partners.InMobiSyncHandler", MarkKind::Component, false},
    {136, "Shared.Service.ParentControl.Partners.MobileFuseSyncHandler", MarkKind::Component, false},
    {137, "Shared.Service.ParentControl.Partners.SmaatoSyncHandler", MarkKind::Component, false},
    {138, "Shared.Service.Messaging.Handler.FirebaseAppsFlyerTokenReceivedHandler", MarkKind::Component, false},
    {139, "Shared.Service.InAppUpdate.Validation.InAppUpdateSessionInAppUpdateValidator", MarkKind::Component, false},
    {140, "Shared.Service.Ads.SharedLevelPlay.RV.ApsRewardFetcher", MarkKind::Component, false},
    {141, "Shared.Service.Ads.SharedLevelPlay.PreHandler.LevelPlayPreInitApsHandler", MarkKind::Component, false},
    {142, "Shared.Service.Ads.SharedLevelPlay.PostHandler.LevelPlayPostInitUmpHandler", MarkKind::Component, false},
    {143, "Shared.Service.Ads.SharedLevelPlay.Mrec.ApsMrecFetcher", MarkKind::Component, false},
    {144, "Shared.Service.Ads.SharedLevelPlay.FS.ApsStaticFetcher", MarkKind::Component, false},
    {145, "Shared.Service.Ads.SharedLevelPlay.FS.ApsVideoFetcher", MarkKind::Component, false},
    {146, "Shared.Service.Ads.SharedLevelPlay.Banner.ApsBannerFetcher", MarkKind::Component, false},
    {147, "Shared.Service.Ads.Common.RewardedAdLocalizationFailMessageResolver", MarkKind::Component, false},
    {148, "Shared.Service.Tracking.Handler.SharedAppsFlyer.AppsFlyerAdRevenueTrackingHandler", MarkKind::Component,
     false},
    {149, "Shared.Service.Tracking.Handler.Mmp.MmpTrackingHandler", MarkKind::Component, false},
    {150, "Shared.Service.Tracking.Handler.LevelPlay.LevelPlayUserPropertyHandler", MarkKind::Component, false},
    {151, "Shared.Service.Tracking.Handler.Firebase.FirebaseTrackingHandler", MarkKind::Component, false},
    {152, "Shared.Service.Tracking.Handler.Firebase.FirebaseUserPropertyHandler", MarkKind::Component, false},
    {153, "Shared.Service.Tracking.Handler.AppMetrica.AppMetricaTrackingHandler", MarkKind::Component, false},
    {154, "Shared.Service.Tracking.Handler.AppMetrica.AppMetricaUserPropertyHandler", MarkKind::Component, false},
    {155, "Shared.Service.Tracking.Handler.AppMetrica.Internal.AppMetricaAdRevenueTrackingHandler", MarkKind::Component,
     false},
    {156, "Shared.Service.Tracking.Handler.AppMetrica.Internal.AppMetricaCustomTrackingHandler", MarkKind::Component,
     false},
    {157, "Shared.Service.Tracking.Handler.AppMetrica.Internal.AppMetricaGooglePlaySubscriptionTrackingHandler",
     MarkKind::Component, false},
    {158, "Shared.Service.Tracking.EventModify.TrackingEventGameStartCountModifier", MarkKind::Component, false},
    {159, "Shared.Service.Tracking.EventModify.TrackingEventCountModifier", MarkKind::Component, false},
    {160, "Shared.Service.Tracking.EventModify.TrackingEventGooglePlayReferrerModifier", MarkKind::Component, false},
    {161, "Shared.Service.Tracking.EventModify.TrackingEventStaticPropertyModifier", MarkKind::Component, false},
    {162, "Shared.Service.Tracking.EventModify.TrackingEventTimeModifier", MarkKind::Component, false},
    {163, "Shared.Service.StoreRating.Validation.CustomStoreRatingValidator", MarkKind::Component, false},
    {164, "Shared.Service.StoreRating.Validation.StoreRatingValidator", MarkKind::Component, false},
    {165, "Shared.Service.SkinReward.Validation.SkinRewardValidator", MarkKind::Component, false},
    {166, "Shared.Service.Game.ChaosStateService", MarkKind::Component, false},
};

// Works from the table towards the list: each row found must match its entry. A rank with no row
// at all passes here; the test after this one asks for the ranks that must be present.
TEST(ProjectBindingsTest, EveryRowSitsAtItsRankWithItsMarkAndEagerness) {
  auto table = Game::ProjectBindings();
  std::set<int> seen;
  for (const auto* row : table.Ordered()) {
    // ASSERT, because the rank is about to be used as an index. The list has 166 entries at
    // indexes 0 to 165; rank 0 would give index -1 and rank 167 would give 166, both outside it.
    ASSERT_GE(row->rank, 1);
    ASSERT_LE(row->rank, 166);
    // Ranks count from 1 and indexes from 0: rank 1 reads the first entry, and rank 41 reads index
    // 40, the first repository.
    const Expected& e = kExpected[row->rank - 1];
    SCOPED_TRACE(e.fullName);
    // insert returns false in second when the rank is already in the set. Two rows sharing a rank
    // would otherwise both be compared with the same entry, and the clash would show only as a
    // name mismatch.
    EXPECT_TRUE(seen.insert(row->rank).second) << "rank used twice";
    EXPECT_EQ(row->fullName, e.fullName);
    ASSERT_EQ(row->marks.size(), 1u) << "no class carries two marks";
    EXPECT_EQ(row->marks[0].kind(), e.mark);
    // Either reason is enough. A start-up service with a lazy mark counts as eager (true ||
    // false), and so does a class that is not initializable but whose mark is not lazy (false ||
    // true). A plain repository gives false || false and matches the false in its entry.
    EXPECT_EQ(row->initializable || !row->marks[0].Lazy(), e.eager);
  }
}

// The platform services and their helpers are all built, so each of their marked classes must
// have its row: a missing one would leave its contract unresolved or its chain a member short.
TEST(ProjectBindingsTest, EveryMarkedClassOfThePlatformServicesHasItsRow) {
  const auto table = Game::ProjectBindings();
  std::set<int> bound;
  for (const auto* row : table.Ordered()) bound.insert(row->rank);
  // Both ends belong to the range, so {40, 40} asks for one rank and {9, 10} for two. Together
  // they cover 49 ranks. Ranks between the ranges, such as 11 or 14, are not asked for here. A
  // change to the declaration order shifts these numbers along with kExpected.
  const std::pair<int, int> ranges[] = {{9, 10},  {12, 13},   {15, 18},   {20, 31},
                                        {40, 40}, {124, 139}, {148, 157}, {163, 164}};
  // A missing row cannot name itself, so the message takes the name from the list. EXPECT keeps
  // the loops going, and one run reports every gap.
  for (const auto& [first, last] : ranges)
    for (int rank = first; rank <= last; ++rank)
      EXPECT_TRUE(bound.contains(rank)) << "rank " << rank << ", " << kExpected[rank - 1].fullName;
}

// Checks the list against itself and does not touch the table. It catches a line lost or a mark
// mistyped while editing kExpected, which would otherwise show up as puzzling mismatches in the
// row test.
TEST(ProjectBindingsTest, TheDeclarationOrderHoldsItsCounts) {
  int services = 0, repositories = 0, components = 0, eager = 0;
  for (const auto& e : kExpected) {
    // Each comparison is a bool added as 0 or 1. The entries use just these three kinds, so each
    // one raises a single kind counter, and the eager counter as well if its flag is set.
    services += e.mark == MarkKind::Service;
    repositories += e.mark == MarkKind::Repository;
    components += e.mark == MarkKind::Component;
    eager += e.eager;
  }
  // 40 + 68 + 58 = 166, the same number that bounds the rank in the row test. Adding a class
  // changes one of these, that bound and the position of the entries after it.
  EXPECT_EQ(services, 40);
  EXPECT_EQ(repositories, 68);
  EXPECT_EQ(components, 58);
  EXPECT_EQ(eager, 23);
}

}  // namespace

#include "Scripts/Service/AIBot/IAIBotService.h"
#include "Scripts/Service/Boosters/IBoostersService.h"
#include "Scripts/Service/Halftime/IHalftimeService.h"
#include "Scripts/Service/HalloweenSkin/IHalloweenSkinService.h"
#include "Scripts/Service/LevelReward/ILevelRewardService.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/View/FloatingMessage/UIFloatingMessagePool.h"
#include "Shared/Core/View/IUIScene.h"
#include "Shared/Core/View/Loading/UIActivityIndicatorPool.h"
#include "Shared/Service/Firebase/FirebaseFlag.h"
#include "Shared/Service/FirebaseRemoteConfig/FirebaseRemoteConfigRegistry.h"
#include "Support/EngineFixture.h"

namespace {

// Cleans up after a test that installs the project. The container is a local of the test body, so
// by the time TearDown runs it has already been destroyed and only the static state is left to
// deal with.
class ProjectInstallTest : public TestSupport::EngineTest {
 protected:
  void TearDown() override {
    // The container behind the static entry point no longer exists at this point, so the entry
    // point is reset before a later test can resolve through it.
    Shared::Core::IoC::IoCExtensions::Reset();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    // The installed app switched Firebase on and registered its repositories, which are gone now.
    Shared::Service::Firebase::FirebaseFlag::SetIsEnabled(false);
    Shared::Service::FirebaseRemoteConfig::FirebaseRemoteConfigRegistry::Clear();
  }
};

// Runs the real start-up path with the whole table, then asks the container for contracts, not
// classes, to see who answers. The order matters: install, check the log, resolve, let the engine
// run, check for exceptions.
TEST_F(ProjectInstallTest, TheWholeTableInstallsAndTheSharedContractsResolveToTheirOwners) {
  Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
  Shared::Core::IoC::Container container;
  Shared::Core::IoC::ProjectInstaller installer;
  installer.InstallBindings(container, Game::ProjectBindings());
  container.FinishInstall();
  // Taken before anything is resolved by hand, so an error here comes from the install or the
  // eager services, not from the lookups below.
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
  // The cast checks the owner: it gives null when the contract resolves to nothing or to an object
  // of another class, so one check covers both cases.
  EXPECT_NE(dynamic_cast<Shared::Core::View::FloatingMessage::UIFloatingMessagePool*>(
                container.Resolve<Shared::Core::View::FloatingMessagePool>()),
            nullptr);
  EXPECT_NE(dynamic_cast<Shared::Core::View::Loading::UIActivityIndicatorPool*>(
                container.Resolve<Shared::Core::View::ActivityIndicatorPool>()),
            nullptr);
  // Both pools above derive from this contract too. It resolves to the shared loader because their
  // rows leave it out; listing it there would give the contract more than one claimant.
  EXPECT_NE(dynamic_cast<Shared::Core::Repository::Template::SharedFeatureTemplateRepository*>(
                container.Resolve<Shared::Core::Repository::Template::ITemplateRepository>()),
            nullptr);
  // The game's rule services find their records: the shipped ones are locked, so the defaults hold.
  EXPECT_EQ(container.Resolve<Service::LevelReward::ILevelRewardService>()->GetOption(), 1);
  EXPECT_EQ(container.Resolve<Service::Halftime::IHalftimeService>()->GetOption(), 1);
  EXPECT_EQ(container.Resolve<Service::Boosters::IBoostersService>()->GetExtraTimeLevelTrigger(), 11);
  EXPECT_FALSE(container.Resolve<Service::AIBot::IAIBotService>()->IsValidate());
  EXPECT_FALSE(container.Resolve<Service::HalloweenSkin::IHalloweenSkinService>()->IsValidate());
  // Lets the engine run on with everything installed, so that work the objects put off until after
  // the install is carried out before exceptions are counted.
  Step(10);
  // Exceptions are a log type of their own, so the earlier error count would not have shown them.
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
}

}  // namespace

#include "Shared/Core/IoC/IIoC.h"
#include "Shared/Core/LifeCycle/IFrameUpdate.h"
#include "Shared/Core/Repository/DefaultRepository.h"
#include "Shared/Core/Repository/RemoteConfig/IFirebaseRemoteConfigRepository.h"
#include "Shared/Core/Repository/Template/ITemplateRepository.h"
#include "Shared/Service/Loading/IPreInitHandler.h"
#include "Shared/Service/Tracking/ITrackingService.h"

namespace {

using Shared::Core::IoC::ProbeOf;
using Shared::Core::IoC::TypeKey;
using Shared::Core::IoC::TypeProbe;

// A row that leaves out a contract its class derives from is not resolved through it, and a
// marker chain or ResolveAll passes it over without a word. Every contract some row lists, and the
// markers the framework resolves by, must therefore be listed by every row whose class derives
// from it.
TEST(ProjectBindingsTest, EveryRowListsEachContractOfTheTableThatItsClassDerivesFrom) {
  namespace Core = Shared::Core;
  // Starts with the framework's markers, because gathering from the rows alone would miss a marker
  // that no row lists. A marker named here is still checked against each class in the table.
  std::vector<TypeProbe> contracts = {
      ProbeOf<Core::Handler::Routine::Initializable::IInitializable>(),
      ProbeOf<Core::LifeCycle::IFrameUpdate>(),
      ProbeOf<Core::LifeCycle::IApplicationPause>(),
      ProbeOf<Shared::Service::Tracking::ITrackingService>(),
      ProbeOf<Core::Repository::RemoteConfig::IFirebaseRemoteConfigRepository>(),
      ProbeOf<Shared::Service::Loading::IPreInitHandler>(),
      ProbeOf<Shared::Service::Loading::IPostInitHandler>(),
      ProbeOf<Core::IoC::IIoC>(),
      ProbeOf<Shared::Utilities::ISharedUtility>(),
      ProbeOf<Core::Repository::IDefaultRepositoryExtensions>(),
  };
  const auto table = Game::ProjectBindings();
  // Adds each contract that some row lists, once per key, however many rows list it. The vector
  // may move while it grows; that does not disturb the loop, which runs over the row's own
  // contracts, and the search over this vector has finished before push_back.
  for (const auto* row : table.Ordered())
    for (const TypeProbe& c : row->contracts)
      if (std::none_of(contracts.begin(), contracts.end(), [&](const TypeProbe& k) { return k.key == c.key; }))
        contracts.push_back(c);
  // The two view pools answer as pools only, so the template contract resolves to the shared
  // loader (see the table).
  const std::set<std::pair<std::string, TypeKey>> leftOut = {
      {"Shared.Core.View.Loading.UIActivityIndicatorPool",
       Core::IoC::KeyOf<Core::Repository::Template::ITemplateRepository>()},
      {"Shared.Core.View.Loading.UIActivityIndicatorPool", Core::IoC::KeyOf<Shared::Utilities::ISharedUtility>()},
      {"Shared.Core.View.FloatingMessage.UIFloatingMessagePool",
       Core::IoC::KeyOf<Core::Repository::Template::ITemplateRepository>()},
      {"Shared.Core.View.FloatingMessage.UIFloatingMessagePool", Core::IoC::KeyOf<Shared::Utilities::ISharedUtility>()},
  };
  // A second pass, since the contract list has to be complete first. A contract that only a late
  // row lists, say the row of rank 100, must also be checked against the class at rank 5; in a
  // single pass that pair would be missed.
  for (const auto* row : table.Ordered()) {
    for (const TypeProbe& c : contracts) {
      // Two kinds of pair need no check: a class that is itself the contract, since a type counts
      // as its own base, and a contract the class does not derive from. Without the first part, a
      // class that some row lists as a contract would be told to list itself.
      if (c.key == row->type.key || !c.IsBaseOf(row->type)) continue;
      const bool listed =
          std::any_of(row->contracts.begin(), row->contracts.end(), [&](const TypeProbe& l) { return l.key == c.key; });
      // The exemption is an exact pair of class and contract. UIActivityIndicatorPool may leave
      // out ITemplateRepository and ISharedUtility, but any other contract it derives from and
      // does not list is still reported. ADD_FAILURE does not stop the loop, so one run shows all
      // the gaps.
      if (!listed && !leftOut.contains({row->fullName, c.key}))
        ADD_FAILURE() << row->fullName << " (rank " << row->rank << ") derives from " << c.name
                      << " but does not list it";
    }
  }
}

// Pins down what IsBaseOf means, as the contract check above depends on it: yes just where a
// pointer to the class converts to a pointer to the contract. The local types cover a derived
// class, the type itself, the wrong direction and a private base.
TEST(ProjectBindingsTest, TheContractProbeFollowsTheLanguagesBaseRules) {
  struct IFace {
    virtual ~IFace() = default;
  };
  struct Middle : virtual IFace {};
  // IFace is reached twice, through Middle and directly. Both paths are virtual, so there is one
  // IFace subobject and the conversion stays unambiguous. If either were not virtual there would
  // be two, and the conversion would not compile.
  struct Impl : Middle, virtual IFace {};
  // A private base is a base by inheritance but cannot be converted to from outside.
  // std::is_base_of would report true for it, so the probe has to use a stricter rule.
  struct Hidden : private IFace {};
  EXPECT_TRUE(ProbeOf<IFace>().IsBaseOf(ProbeOf<Impl>()));
  EXPECT_TRUE(ProbeOf<Impl>().IsBaseOf(ProbeOf<Impl>()));
  EXPECT_FALSE(ProbeOf<Impl>().IsBaseOf(ProbeOf<IFace>()));
  // Since a private base gives no usable contract, the check above does not ask a class like this
  // to list it in its row.
  EXPECT_FALSE(ProbeOf<IFace>().IsBaseOf(ProbeOf<Hidden>()));
}

}  // namespace
