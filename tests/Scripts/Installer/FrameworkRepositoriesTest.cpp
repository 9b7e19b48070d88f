/*
 * Installs the game's whole binding table into a real container and checks what the stored and
 * remote-config repositories return when nothing has been saved. The fixture clears the static
 * registries, installs the table and hands out repositories by type through the static
 * IoCExtensions entry point. Those statics outlive a single test, so they are cleared on both
 * sides of it. Order matters inside the tests: making a remote-config repository files it in the
 * registry, so a lookup that expects nothing must run before the call that makes it.
 */
#include <gtest/gtest.h>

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
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/Repository/Audio/AudioClipRepository.h"
#include "Shared/Core/Repository/Template/FeatureTemplateRepository.h"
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
#include "Shared/Service/FirebaseRemoteConfig/FirebaseRemoteConfigRegistry.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Shared::Core::IoC;
using namespace Shared::Repository;
using Shared::Core::Handler::Routine::Initializable::InitializableRegistry;
using Shared::Core::Repository::DefaultRepositoryExtensions;
using Shared::Service::FirebaseRemoteConfig::FirebaseRemoteConfigRegistry;

namespace {

// The framework's repositories made by the container over the shipped configuration resources.
class FrameworkRepositoriesTest : public TestSupport::EngineTest {
 protected:
  // The statics are emptied before the install because the install fills them: session_config can
  // be found in the remote-config registry as soon as this method returns. Clearing afterwards
  // would drop those entries and the registry checks in the tests would fail.
  void SetUp() override {
    DefaultRepositoryExtensions::Reset();
    FirebaseRemoteConfigRegistry::Clear();
    InitializableRegistry::Clear();
    IoCExtensions::Reset();
    // The leading :: is needed. The using directive for Shared::Repository also brings in its own
    // Game namespace, so a plain Game:: would be ambiguous here.
    installer.InstallBindings(container, ::Game::ProjectBindings());
    container.FinishInstall();
  }
  // gtest destroys the fixture's members only after this method returns, so the registries are
  // emptied while the container is still there and hold no entry for a repository once it goes.
  // The steps run in the reverse order of SetUp.
  void TearDown() override {
    IoCExtensions::Reset();
    InitializableRegistry::Clear();
    FirebaseRemoteConfigRegistry::Clear();
    DefaultRepositoryExtensions::Reset();
  }
  // Resolves T through the static entry point and returns a reference, so T must be a bound class
  // that the container can make. It also needs a kFullName, which names the class in the failure
  // message. ASSERT_NE is not possible here because it works only in functions that return void.
  // Two calls for the same T are expected to give the same object, and the address checks below
  // rely on that.
  template <class T>
  T& Get() {
    T* t = IoCExtensions::Resolve<T>();
    EXPECT_NE(t, nullptr) << T::kFullName;
    return *t;
  }

  // Members are built in the order written and destroyed in reverse, so this one is in place
  // before the container exists and goes only after it. Keep it first.
  TestSupport::TempDataDir data;
  Container container;
  ProjectInstaller installer;
};

// Each value is read before the test has saved anything for it, so what comes back is the default.
// The two places that write, the event counter and the purchase record, are checked on the spot.
TEST_F(FrameworkRepositoriesTest, EveryStoredRepositoryHasItsEntryAndAFreshInstallReadsItsDefaults) {
  EXPECT_TRUE(Get<Vibration::VibrationEnableRepository>().Get());
  EXPECT_TRUE(Get<Audio::AudioEnableRepository>().Get());
  EXPECT_TRUE(Get<Audio::TemporaryAudioEnableRepository>().Get());
  EXPECT_EQ(Get<TrackingAuthorization::TrackingAuthorizationRepository>().Get(), 0);
  EXPECT_EQ(Get<UIExample::UIExampleIntRepository>().Get(), 0);
  EXPECT_EQ(Get<StoreRating::StoreRatingShownCountRepository>().Get(), 0);
  EXPECT_FALSE(Get<SharedBright::CanShowEffectHintRewardRepository>().Get());
  EXPECT_EQ(Get<SharedBright::HintRewardUsedRepository>().Get(), 0);
  EXPECT_EQ(Get<Session::SessionCountRepository>().Get(), 0);
  // Absence is visible here: the result is empty, not a session with zero fields. Several records
  // below do the opposite and come back filled with defaults.
  EXPECT_FALSE(Get<Session::SessionRepository>().Get().has_value());
  EXPECT_FALSE(Get<Premium::PremiumEnableRepository>().Get());
  auto answers = Get<ParentControl::ParentControlRepository>().Get();
  // ASSERT, because the next lines dereference the result. With nothing answered the record is
  // still present, and its fields say that the year is missing and the gender is None.
  ASSERT_TRUE(answers.has_value());
  EXPECT_FALSE(answers->HasYearOfBirth());
  EXPECT_EQ(answers->Gender, Shared::Entity::ParentControl::Gender::None);
  EXPECT_EQ(Get<ParentControl::ParentControlStepRepository>().Get()->Step,
            Shared::Entity::ParentControl::Step::NotStarted);
  EXPECT_EQ(Get<InAppUpdate::InAppUpdateRepository>().Get()->SessionId, 0);
  EXPECT_TRUE(Get<GameInterrupt::GameInterruptRepository>().Get()->is_object());
  EXPECT_TRUE(Get<Firebase::FirebaseRepository>().Get().has_value());
  EXPECT_TRUE(Get<AppMetrica::AppMetricaRepository>().Get().has_value());
  EXPECT_EQ(Get<Tracking::GameStartCountRepository>().Get(), 0);
  // A name that has not been counted before starts from 0, so the first increase returns 1. The
  // value returned is the one after the increase.
  EXPECT_EQ(Get<Tracking::EventCountRepository>().IncreaseAndGet("test_count"), 1);
  // No level repair on a fresh install, and no forced close reported.
  EXPECT_EQ(Get<Level::FinishLevelRepository>().Get(), Get<Level::LevelRepository>().Get());
  EXPECT_EQ(Get<Level::LevelRepository>().Get(), 1);
  EXPECT_EQ(Get<Level::TrackingLevelRepository>().Get(), 1);
  EXPECT_TRUE(Get<GameEndTracked::GameEndTrackedRepository>().Get());
  EXPECT_EQ(Get<Ump::GdprAppliesRepository>().Get(), 0);
  EXPECT_EQ(Get<Ump::TcStringRepository>().Get(), "");
  EXPECT_EQ(Get<Ump::PurposeConsentsRepository>().Get(), "");
  EXPECT_EQ(Get<Ump::UsPrivacyStringRepository>().Get(), "");
  // The game's flags start false and its purchase record absent.
  EXPECT_FALSE(Get<::Repository::RemoveAdsFirstShow::RemoveAdsFirstShowRepository>().Get());
  EXPECT_FALSE(Get<::Repository::IAP::RemoveAdsShownRepository>().Get());
  EXPECT_FALSE(Get<::Repository::IAP::RemoveAdsOfferFirstShowRepository>().Get());
  EXPECT_FALSE(Get<::Repository::IAP::RemoveAdsOfferShownRepository>().Get());
  EXPECT_FALSE(Get<::Repository::HalloweenSkin::HalloweenBundleShownRepository>().Get());
  EXPECT_FALSE(Get<::Repository::HalloweenSkin::HalloweenSkin2025Repository>().Get());
  auto& purchase = Get<::Repository::PremiumPurchaseData::PremiumPurchaseDataRepository>();
  EXPECT_FALSE(purchase.Get().has_value());
  Entity::PremiumPurchaseData::PremiumPurchaseDataEntity bought(Engine::Clock::UtcNow(),
                                                                Engine::Clock::UtcNow() + std::chrono::hours(72));
  purchase.Save(bought);
  // An empty optional does not equal a value, so this one comparison checks both that a record
  // exists and that it matches what was saved.
  EXPECT_EQ(purchase.Get(), bought);
  purchase.Delete();
  EXPECT_FALSE(purchase.Get().has_value());
  // No interstitial has closed and no MREC placement is stored.
  EXPECT_FALSE(Get<Ads::InterstitialAdRepository>().Get().has_value());
  EXPECT_FALSE(Get<Ads::MrecPositionRepository>().Get().has_value());
  // Counted at the end so that errors logged while the repositories above were made or read fail
  // the test too, even if the values returned were right.
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
}

// The three registry lookups have to stay ahead of the first Get. Making BrightSdkConfigRepository
// files it under bright_sdk_config, so the same lookup that gives null at the top gives an entry
// near the end.
TEST_F(FrameworkRepositoriesTest, RemoteConfigRepositoriesJoinTheRegistryWhenMadeAndHaveBuiltInDefaults) {
  // Lazy: a repository that no service takes at start is filed only once it is made; those the
  // eager start-up services take (the session rule, the age-gate switch) are filed already.
  EXPECT_EQ(FirebaseRemoteConfigRegistry::Find("bright_sdk_config"), nullptr);
  EXPECT_NE(FirebaseRemoteConfigRegistry::Find("session_config"), nullptr);
  EXPECT_NE(FirebaseRemoteConfigRegistry::Find("parent_control_config"), nullptr);
  EXPECT_TRUE(Get<Ump::UmpConfigRepository>().Get()->IsEnable());
  EXPECT_GT(Get<StoreRating::StoreRatingConfigRepository>().Get()->MaxShownCount, 0);
  EXPECT_NE(Get<SharedBright::BrightSdkConfigRepository>().Get(), nullptr);
  EXPECT_EQ(Get<Session::SessionConfigRepository>().Get()->SessionTimeout, 301);
  EXPECT_NE(Get<Premium::PremiumConfigRepository>().Get(), nullptr);
  EXPECT_FALSE(Get<ParentControl::ParentControlConfigRepository>().Get()->Unlocked);
  EXPECT_TRUE(Get<Mmp::MmpConfigRepository>().Get()->empty());
  EXPECT_FALSE(Get<InAppUpdate::InAppUpdateConfigRepository>().Get()->Unlocked);
  EXPECT_FALSE(Get<SkinReward::SkinRewardConfigRepository>().Get()->Unlocked());
  EXPECT_EQ(Get<Loading::LoadingToGameConfigRepository>().Get()->TimeDisplay(), 2);
  // Spelled out in full for the same reason as ::Game in SetUp: a bare Game:: would be ambiguous
  // between the global namespace and the one inside Shared::Repository.
  EXPECT_FALSE(Get<Shared::Repository::Game::ChaosStateConfigRepository>().Get()->Unlocked());
  // The game's remote records default to locked.
  EXPECT_FALSE(Get<::Repository::RemoveAdsOffer::RemoveAdsOfferConfigRepository>().Get()->Unlocked());
  EXPECT_FALSE(Get<::Repository::IAP::RemoveAdsConfigRepository>().Get()->Unlocked());
  EXPECT_FALSE(Get<::Repository::LevelReward::LevelRewardConfigRepository>().Get()->Unlocked());
  EXPECT_FALSE(Get<::Repository::Halftime::HalftimeConfigRepository>().Get()->Unlocked());
  EXPECT_FALSE(Get<::Repository::Boosters::BoostersConfigRepository>().Get()->Unlocked());
  EXPECT_FALSE(Get<::Repository::AIBot::AIBotConfigRepository>().Get()->Unlocked());
  EXPECT_FALSE(Get<::Repository::HalloweenSkin::HalloweenSkinConfigRepository>().Get()->Unlocked());
  EXPECT_NE(FirebaseRemoteConfigRegistry::Find("boosters_config"), nullptr);
  // The ad unit lists are locked, so the app configuration's units serve; every rule has a record.
  EXPECT_FALSE(Get<Ads::MultipleRewardedAdsConfigRepository>().Get()->Unlocked);
  EXPECT_FALSE(Get<Ads::MultipleInterstitialAdsConfigRepository>().Get()->Unlocked);
  EXPECT_FALSE(Get<Ads::MultipleBannerAdsConfigRepository>().Get()->Unlocked);
  EXPECT_GT(Get<Ads::MultipleBannerAdsConfigRepository>().Get()->RefreshRateInSeconds, 0);
  EXPECT_NE(Get<Ads::BannerConfigRepository>().Get(), nullptr);
  EXPECT_GT(Get<Ads::InterstitialConfigRepository>().Get()->IntervalSeconds(), 0);
  EXPECT_FALSE(Get<Ads::AdsBreakConfigRepository>().Get()->Unlock);
  EXPECT_FALSE(Get<InPlayAds::InPlayAdsConfigRepository>().Get()->Unlocked);
  EXPECT_FALSE(Get<AudioAds::AudioAdsConfigRepository>().Get()->Unlocked);
  // Compares addresses: the registry must hold the very object that the container gives out. With
  // two instances, a value set on the registered one would not reach those who resolve it.
  EXPECT_EQ(FirebaseRemoteConfigRegistry::Find("multiple_banner_ads_config"),
            &Get<Ads::MultipleBannerAdsConfigRepository>());
  EXPECT_NE(FirebaseRemoteConfigRegistry::Find("bright_sdk_config"), nullptr);
  // This one was filed during the install, so equality shows that a later Get returns the start-up
  // instance and does not make another.
  EXPECT_EQ(FirebaseRemoteConfigRegistry::Find("session_config"), &Get<Session::SessionConfigRepository>());
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
}

// Resolve reports a class it cannot make by throwing InjectionException, not by returning null.
// AudioClipRepository has a row in the binding table, so the exception comes from making it, not
// from a missing binding, while the cached loader can be made with what the container has.
TEST_F(FrameworkRepositoriesTest, TheTemplateAndClipLoadersAndTheOneTheContainerCannotMake) {
  EXPECT_NE(IoCExtensions::Resolve<Shared::Core::Repository::Template::ITemplateRepository>(), nullptr);
  EXPECT_NE(IoCExtensions::Resolve<Shared::Core::Repository::Audio::CacheAudioClipRepository>(), nullptr);
  // It needs a folder to be made with; nothing asks for it.
  EXPECT_THROW(IoCExtensions::Resolve<Shared::Core::Repository::Audio::AudioClipRepository>(), InjectionException);
}

}  // namespace
