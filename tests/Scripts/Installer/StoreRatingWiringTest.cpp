/*
 * Installs the whole project binding table into a container, then drives the resolved store rating
 * service together with the level repository. SetUp clears the static registries before the
 * install and TearDown clears them again, so neither an earlier nor a later test shares their
 * state. The test sets the level, counts one prompt and then runs the rating flow to its end.
 */
#include <gtest/gtest.h>

#include "Scripts/Installer/ProjectBindings.h"
#include "Shared/Core/Handler/Routine/Initializable/InitializableRegistry.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Repository/Level/LevelRepository.h"
#include "Shared/Service/FirebaseRemoteConfig/FirebaseRemoteConfigRegistry.h"
#include "Shared/Service/StoreRating/IStoreRatingService.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"

using namespace Shared::Core::IoC;

namespace {

// The store rating as the whole binding table makes it, over the shipped resources.
class StoreRatingWiringTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
    Shared::Service::FirebaseRemoteConfig::FirebaseRemoteConfigRegistry::Clear();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    IoCExtensions::Reset();
    installer.InstallBindings(container, ::Game::ProjectBindings());
    container.FinishInstall();
  }
  void TearDown() override {
    IoCExtensions::Reset();
    Shared::Core::Handler::Routine::Initializable::InitializableRegistry::Clear();
    Shared::Service::FirebaseRemoteConfig::FirebaseRemoteConfigRegistry::Clear();
    Shared::Core::Repository::DefaultRepositoryExtensions::Reset();
  }

  // Declared ahead of the container, so it is built first and destroyed after it.
  TestSupport::TempDataDir data;
  Container container;
  ProjectInstaller installer;
};

TEST_F(StoreRatingWiringTest, TheShippedRuleOffersOnePromptFromLevelFiveAndTheFlowRuns) {
  auto* service = IoCExtensions::Resolve<Shared::Service::StoreRating::IStoreRatingService>();
  ASSERT_NE(service, nullptr);
  auto& level = *IoCExtensions::Resolve<Shared::Repository::Level::LevelRepository>();
  // No level has been set yet and the rule refuses; at level 5 it allows, and one counted prompt
  // makes it refuse again although the level is still 5.
  EXPECT_FALSE(service->Validate());
  level.Set(5);
  EXPECT_TRUE(service->Validate());
  service->IncreaseShownCountByOne();
  EXPECT_FALSE(service->Validate());

  auto rating = service->Rate();
  // The operation is read only after three steps, because the flow needs engine steps to complete.
  Step(3);
  EXPECT_TRUE(rating->IsComplete() && rating->IsSuccess());
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
}

}  // namespace
