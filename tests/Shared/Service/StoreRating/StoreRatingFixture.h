// The store rating over a project container: the service, the rating rule with its remote limit,
// the showing count and the level, and the tracking service with a recording sender. Firebase is
// on; the rule's remote value has no built-in default, so it reads as missing until a test
// publishes one. The review stand-in answers as it does by default: both steps succeed on the
// next frame.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "../Tracking/TrackingFixture.h"
#include "Platform/Sdk/Firebase/RemoteConfig.h"
#include "Platform/Sdk/Play/ReviewStandIn.h"
#include "Shared/Repository/Level/LevelRepository.h"
#include "Shared/Repository/StoreRating/StoreRatingConfigRepository.h"
#include "Shared/Repository/StoreRating/StoreRatingShownCountRepository.h"
#include "Shared/Service/Firebase/FirebaseFlag.h"
#include "Shared/Service/StoreRating/GooglePlayStoreRatingService.h"
#include "Shared/Service/StoreRating/Validation/StoreRatingValidator.h"

namespace StoreRatingTesting {

namespace StoreRating = Shared::Service::StoreRating;

class StoreRatingTest : public TrackingTest::TrackingFixture {
 protected:
  void SetUp() override {
    TrackingFixture::SetUp();
    resources.Write("Repository/RepositoryConfigurations.json",
                    R"({"Shared.Repository.Tracking.GameStartCountRepository": {"name": "game_start_count", )"
                    R"("default_value": "0"},
                        "Shared.Repository.StoreRating.StoreRatingShownCountRepository": )"
                    R"({"name": "store_rating_shown_count", "default_value": "0"},
                        "Shared.Repository.Level.LevelRepository": {"name": "level", "default_value": "1"}})");
    resources.Write("Repository/RemoteConfigConfigurations.json",
                    R"({"Shared.Repository.StoreRating.StoreRatingConfigRepository": )"
                    R"({"name": "store_rating_config", "default_value": "null"}})");
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
    Shared::Service::Firebase::FirebaseFlag::SetIsEnabled(true);
    remote().SetFetchAnswer({0});
    remote().SetActivateAnswer({0});

    using namespace Shared::Core::IoC;
    namespace Repos = Shared::Repository;
    using Shared::Core::Repository::IIntRepository;
    BindingTable t;
    t.Row<StoreRating::GooglePlayStoreRatingService, StoreRating::IStoreRatingService>(40, {ServiceAttribute()});
    t.Row<Repos::StoreRating::StoreRatingConfigRepository>(68, {RepositoryAttribute()});
    t.Row<Repos::StoreRating::StoreRatingShownCountRepository, IIntRepository>(69, {RepositoryAttribute()});
    t.Row<Repos::Level::LevelRepository, IIntRepository>(97, {RepositoryAttribute()});
    t.Row<StoreRating::Validation::StoreRatingValidator, StoreRating::Validation::IStoreRatingValidator>(
        164, {ComponentAttribute()});
    Install(std::move(t));
  }
  void TearDown() override {
    Shared::Service::Firebase::FirebaseFlag::SetIsEnabled(false);
    TrackingFixture::TearDown();
  }

  Sdk::Firebase::RemoteConfig& remote() { return Sdk::Firebase::RemoteConfig::DefaultInstance(); }
  // The rule's remote value, fetched and activated at once.
  void PublishRule(int maxShownCount, int afterLevel) {
    remote().SetServerValues(
        {{"store_rating_config", R"({"show_popup":)" + std::to_string(maxShownCount) + R"(,"show_after_level":)" +
                                     std::to_string(afterLevel) + "}"}});
    remote().FetchAsync(std::chrono::seconds(0));
    remote().ActivateAsync();
  }

  StoreRating::IStoreRatingService& service() { return *container->Resolve<StoreRating::IStoreRatingService>(); }
  Shared::Repository::StoreRating::StoreRatingShownCountRepository& shownCount() {
    return *container->Resolve<Shared::Repository::StoreRating::StoreRatingShownCountRepository>();
  }
  Shared::Repository::Level::LevelRepository& level() {
    return *container->Resolve<Shared::Repository::Level::LevelRepository>();
  }
  Sdk::Play::ReviewStandIn::Script& review() { return Sdk::Play::ReviewStandIn::Current().script(); }
  const std::vector<std::string>& reviewCalls() { return Sdk::Play::ReviewStandIn::Current().calls(); }

  // The screens tracked, in order.
  static std::vector<std::string> TrackedScreens() {
    std::vector<std::string> out;
    for (const TrackingTest::Seen& e : TrackingTest::SentEvents())
      if (e.name == "game_screen") out.push_back(Engine::Json::Parse(e.json).value().at("screen").get<std::string>());
    return out;
  }
};

}  // namespace StoreRatingTesting
