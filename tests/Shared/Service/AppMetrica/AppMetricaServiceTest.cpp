#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Prefs.h"
#include "Shared/Repository/AppMetrica/AppMetricaRepository.h"
#include "Shared/Service/AppMetrica/AppMetricaService.h"
#include "Shared/Service/AttributionFixture.h"

namespace {

using Shared::Repository::AppMetrica::AppMetricaRepository;
using Shared::Service::AppMetrica::AppMetricaService;
using Calls = std::vector<std::string>;

class AppMetricaServiceTest : public AttributionTest::AttributionFixture {
 protected:
  // Called from the test body, not from SetUp, so that the editor flag and the stored record are
  // in place before the container exists.
  void Install() {
    using namespace Shared::Core::IoC;
    namespace Repo = Shared::Core::Repository;
    BindingTable t;
    t.Row<AppMetricaService, Shared::Service::AppMetrica::IAppMetricaService,
          Shared::Core::Handler::Routine::Initializable::IInitializable>(31, {ServiceAttribute()});
    t.Row<AppMetricaRepository, Repo::IJsonRepository<AppMetricaRepository::ValueType>,
          Repo::IDefaultRepositoryExtensions>(91, {RepositoryAttribute()});
    TrackingFixture::Install(std::move(t));
  }
  AppMetricaService& service() { return *container->Resolve<AppMetricaService>(); }
  AppMetricaRepository& repository() { return *container->Resolve<AppMetricaRepository>(); }
};

TEST_F(AppMetricaServiceTest, ActivatesOnceWithTheFixedConfigurationAndTheDeviceProfile) {
  appMetrica().script().activation = {1, true};  // the SDK's notice comes from its own thread
  Install();
  auto op = service().Initialize();
  EXPECT_TRUE(op->IsSuccess());
  EXPECT_TRUE(service().IsInitialized());
  EXPECT_EQ(service().ProfileId(), "device-7");
  // Compared as a whole list, so order counts too: activation, profile id, profile report. The
  // fixture's 3072 MB is reported as the double 3072.0.
  const Calls expected = {
      R"(Activate({"ApiKey":"am-key","SessionTimeout":300,"Logs":false,"RevenueAutoTrackingEnabled":false,)"
      R"("SessionsAutoTrackingEnabled":true,"MaxReportsCount":1,"MaxReportsInDatabaseCount":10000,)"
      R"("UserProfileID":"device-7"}))",
      R"(SetUserProfileID("device-7"))",
      R"(ReportUserProfile({"deviceRAM":3072.0}))",
  };
  EXPECT_EQ(appMetrica().calls(), expected);
  EXPECT_EQ(repository().Get()->UserProfileID, "device-7");

  // A repeated Initialize hands back the first operation, and three more frames add no call to the
  // list.
  EXPECT_EQ(service().Initialize(), op);
  Step(3);
  EXPECT_EQ(appMetrica().calls(), expected);
  EXPECT_EQ(log().Count(Engine::LogType::Error) + log().Count(Engine::LogType::Exception), 0u);
}

TEST_F(AppMetricaServiceTest, InTheEditorNothingStartsAndNothingIsKept) {
  Engine::Application::SetIsEditor(true);
  Install();
  auto first = service().Initialize();
  auto second = service().Initialize();
  EXPECT_TRUE(first->IsSuccess());
  EXPECT_TRUE(second->IsSuccess());
  // Unlike on a device, the editor's finished operation is not kept, so each of the two calls gets
  // its own.
  EXPECT_NE(first, second);
  EXPECT_FALSE(service().IsInitialized());
  EXPECT_EQ(service().ProfileId(), "");
  EXPECT_FALSE(repository().IsExisted());
  AppMetricaService::_DebugAppMetrica();
  EXPECT_TRUE(appMetrica().calls().empty());
}

TEST_F(AppMetricaServiceTest, TheDiagnosticAsksForTheThreeDeviceIds) {
  Install();
  service().Initialize();
  AppMetricaService::_DebugAppMetrica();
  EXPECT_EQ(appMetrica().calls().back(),
            R"(RequestStartupParams(["appmetrica_device_id","appmetrica_uuid","appmetrica_device_id_hash"]))");
  Step(2);
  EXPECT_EQ(log().Count(Engine::LogType::Exception), 0u);
}

// Whatever the stored record holds, the device id is saved over it.
class StoredRecordTest : public AppMetricaServiceTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StoredRecordTest, TheProfileIdIsSaved) {
  // A parameter that starts with the terminator writes no record, which leaves the repository to
  // its configured default. The key has to match the name in the fixture's repository
  // configuration.
  if (*GetParam()) Engine::Prefs::SetString("app_metrica", GetParam());
  Install();
  service().Initialize();
  const std::optional<Shared::Entity::AppMetrica::AppMetricaEntity> stored = repository().Get();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->UserProfileID, "device-7");
}

INSTANTIATE_TEST_SUITE_P(Records, StoredRecordTest,
                         ::testing::Values("", "{}", "null", R"({"user_profile_id":"device-1"})", "{not json"));

}  // namespace
