/*
 * Tests the age gate's service without tapping through its dialog: the list of years, start-up,
 * the hand-over to the partners and the reading of records that do not exist. Most tests use the
 * shared fixture, set the remote switch and the stored answers first, and then call Initialize or
 * Sync. What reaches the partners is read from the recorded bridge calls, and failures from the
 * log. A second, smaller fixture wires the service by hand to repositories with no default value.
 */
#include <gtest/gtest.h>

#include "ParentControlFixture.h"
#include "Platform/Engine/Application.h"
#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Core/Repository/JsonPreferenceRepository.h"

using namespace ParentControlTesting;
using Sdk::Android::BridgeCall;
using Sdk::Android::JavaValue;
namespace JavaClass = Sdk::Android::JavaClass;

namespace {

TEST_F(ParentControlTest, TheYearsRunFrom1900ToLastYearAndAreBuiltOnce) {
  const std::vector<int>& years = service().GetYears();
  // Both ends count: 2025 - 1900 + 1 = 126.
  ASSERT_EQ(years.size(), 126u);
  EXPECT_EQ(years.front(), 1900);
  EXPECT_EQ(years.back(), 2025);
  // Moves the clock into July 2027, when a newly built list would have 127 entries. Still finding
  // 126 shows that the first list is kept.
  Engine::Clock::Advance(std::chrono::days(400));
  EXPECT_EQ(service().GetYears().size(), 126u);
}

TEST_F(ParentControlTest, WithoutADialogToWaitForStartUpGoesOnAtOnce) {
  struct Case {
    const char* name;
    bool unlocked;
    GateStep stored;
  };
  const Case cases[] = {
      {"locked", false, GateStep::NotStarted},
      {"granted in an earlier run", true, GateStep::Granted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remoteSwitch->Set(c.unlocked);
    service().SetStep(c.stored);
    // A fresh service for each case, because Initialize hands back its first operation on later
    // calls. The step saved through the container's service reaches this one through the shared
    // repository.
    ParentControlService gate;
    gate.Inject(container);
    auto op = gate.Initialize();
    EXPECT_TRUE(op->IsComplete() && op->IsSuccess());
    EXPECT_TRUE(gate.IsInitialized());
    EXPECT_EQ(gate.Initialize(), op);
    Step(2);
    EXPECT_EQ(dialog(), nullptr);
  }
  // Locked, nothing reaches the partners.
  remoteSwitch->Set(false);
  // With a year stored, the lock is the only thing left that can stop the sync.
  service().SaveYear(2000);
  service().Sync();
  EXPECT_TRUE(Sdk::Android::Bridge::Current().calls().empty());
}

TEST_F(ParentControlTest, SyncHandsTheAnswersToTheSixPartnersInOrder) {
  remoteSwitch->Set(true);
  service().SaveYear(2000);
  service().SaveGender(static_cast<int>(Gender::Female));
  auto& bridge = Sdk::Android::Bridge::Current();
  // A plug-in class missing from the app fails its call only.
  bridge.ThrowOn(JavaClass::kHyBidPlugin, "setAgeAndGender", "java.lang.ClassNotFoundException: HyBidPlugin");
  service().Sync();
  // These five partners receive an age, 2026 - 2000 = 26, and BidMachine the year of birth itself.
  // The second number is the gender.
  auto age = [](std::string_view plugin) { return BridgeCall{std::string(plugin), "setAgeAndGender", {26, 1}}; };
  const std::vector<BridgeCall> expected = {
      {std::string(JavaClass::kBidMachinePlugin), "setYearOfBirthAndGender", {2000, 1}},
      age(JavaClass::kFyberInneractiveAdPlugin),
      age(JavaClass::kHyBidPlugin),
      age(JavaClass::kInMobiPlugin),
      age(JavaClass::kMobileFusePlugin),
      age(JavaClass::kSmaatoPlugin),
  };
  // The failing HyBid call is recorded too, and the partners after it still get theirs, hence six
  // calls next to one logged error.
  EXPECT_EQ(bridge.calls(), expected);
  EXPECT_EQ(log().Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log().Contains("ClassNotFoundException"));

  // Nothing in the editor.
  Engine::Application::SetIsEditor(true);
  service().Sync();
  Engine::Application::SetIsEditor(false);
  // Still the six calls of the first sync; the one in the editor added none.
  EXPECT_EQ(bridge.calls().size(), 6u);
}

TEST_F(ParentControlTest, SyncWithoutStoredAnswersSendsNothingAndRaisesNothing) {
  remoteSwitch->Set(true);
  service().SaveGender(0);  // a gender but no year of birth yet
  EXPECT_NO_THROW(service().Sync());
  EXPECT_TRUE(Sdk::Android::Bridge::Current().calls().empty());
  EXPECT_EQ(log().Count(Engine::LogType::Warning), 1u);
  EXPECT_EQ(log().Count(Engine::LogType::Error), 0u);
}

TEST_F(ParentControlTest, WithoutAUISceneTheGateFailsInsteadOfHoldingStartUp) {
  // Destroyed at once and not at the end of the frame, because Initialize runs in this same frame
  // and must find no scene.
  Engine::DestroyImmediate(&scene->sceneObject());
  remoteSwitch->Set(true);
  auto op = service().Initialize();
  // The operation ends, though without success, so code waiting for it is let go; the service
  // itself stays uninitialized.
  EXPECT_TRUE(op->IsComplete());
  EXPECT_FALSE(op->IsSuccess());
  EXPECT_FALSE(service().IsInitialized());
  EXPECT_GE(log().Count(Engine::LogType::Error), 1u);
}

// Records and a switch that cannot be read at all: no defaults behind them.
class MissingRecordsTest : public TestSupport::EngineTest {
 protected:
  // Binds just the two records and the switch, then injects the gate directly, without the shared
  // fixture's service, partners or scene.
  void SetUp() override {
    container.BindInstance<Answers, IJsonRepository<ParentControlEntity>>(answers, "Test.Answers");
    container.BindInstance<Steps, IJsonRepository<ParentControlStepEntity>>(steps, "Test.Steps");
    auto off = std::make_shared<Switch>();
    // A null config is a different case from a config that says locked; the service has to read
    // both as locked.
    off->value = nullptr;
    container.BindInstance<Switch, IRemoteConfigRepository<ParentControlConfig>>(off, "Test.Switch");
    gate.Inject(container);
  }
  using Answers = Shared::Core::Repository::JsonPreferenceRepository<ParentControlEntity>;
  using Steps = Shared::Core::Repository::JsonPreferenceRepository<ParentControlStepEntity>;

  TestSupport::TempDataDir data;
  Shared::Core::IoC::Container container;
  std::shared_ptr<Answers> answers = std::make_shared<Answers>("test_answers", std::nullopt);
  std::shared_ptr<Steps> steps = std::make_shared<Steps>("test_step", std::nullopt);
  // Declared after the container and the repositories, so it is destroyed before them.
  ParentControlService gate;
};

TEST_F(MissingRecordsTest, ReadAsNotStartedNoGenderNoYearAndLocked) {
  EXPECT_EQ(gate.GetStep(), GateStep::NotStarted);
  // No answer is -1 because 0 is already a gender of its own.
  EXPECT_EQ(gate.GetGender(), -1);
  // Zero stands for no year. Taken as a real year it would give an age of some two thousand, so
  // the next step has to treat it as unknown.
  EXPECT_EQ(gate.GetYear(), 0);
  EXPECT_FALSE(gate.IsUnlock());
  // An unknown year of birth is no adult's.
  EXPECT_EQ(gate.EvaluateNextStep(), GateStep::ParentPermission);
  EXPECT_TRUE(gate.Initialize()->IsSuccess());

  gate.SaveYear(2001);
  // The first save creates the record and leaves the gender at -1; the second save below changes
  // the gender and keeps the year.
  EXPECT_EQ(Engine::Json::Serialize(*answers->Get()), R"({"yearOfBirth":2001,"gender":-1})");
  gate.SaveGender(2);
  EXPECT_EQ(Engine::Json::Serialize(*answers->Get()), R"({"yearOfBirth":2001,"gender":2})");
  gate.SetStep(GateStep::Policy);
  EXPECT_EQ(steps->Get()->Step, GateStep::Policy);
}

}  // namespace
