// The app's start-up with every bound service on the SDK stand-ins, run in-process over a fresh
// data folder at 60 frames a second and read back from events.jsonl, and once as the gulpora
// program itself. The task list and the expected events are each one table below; a start-up
// that gains tasks or events adds its rows there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "App/AppRun.h"
#include "App/StartUpReport.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Sdk/AppsFlyer/StandIn.h"
#include "Platform/Sdk/Firebase/StandIn.h"
#include "RunGulpora.h"
#include "Shared/Core/View/UIScene.h"
#include "Shared/Repository/Session/SessionCountRepository.h"
#include "Shared/Service/GameInterrupt/IGameInterruptService.h"
#include "Shared/Service/ParentControl/ParentControlService.h"
#include "Shared/Service/Ump/UmpFlag.h"
#include "Shared/View/ParentControl/ParentControlDialog.h"
#include "Support/TempFolders.h"

namespace {

using Shared::Service::Loading::LoadingService;
using TaskType = LoadingService::TaskType;

// ---------------------------------------------------------------- the tables

// The start-up's tasks in the order they run, and how each ends on the default stand-ins (the
// start of its outcome): AppsFlyer waits for consent on its own, Facebook, the ad SDK and ad
// quality answer later, and the consent run stops at its status check when no form is available.
struct ExpectedTask {
  const char* name;
  TaskType type;
  const char* defaultOutcome;
};
const ExpectedTask kTasks[] = {
    {"AudioService", TaskType::TimeOut, "success"},
    {"SharedAppsFlyerService", TaskType::Free, "pending"},
    {"MobileFirebaseService", TaskType::TimeOut, "success"},
    {"MobileFirebaseRemoteConfigService", TaskType::TimeOut, "success"},
    {"AppMetricaService", TaskType::TimeOut, "success"},
    {"MmpService", TaskType::TimeOut, "success"},
    {"GameInterruptService", TaskType::TimeOut, "success"},
    {"AndroidSessionService", TaskType::TimeOut, "success"},
    {"FirebaseMessagingService", TaskType::TimeOut, "success"},
    {"LoadingService", TaskType::TimeOut, "success"},
    {"ParentControlService", TaskType::Hard, "success"},
    {"SharedUmpService", TaskType::Hard, "failed: "},
    {"FacebookService", TaskType::Free, "pending"},
    {"LevelPlayAdService", TaskType::Free, "pending"},
    {"LevelPlayMrecAdService", TaskType::Free, "success"},
    {"AdQualityService", TaskType::Free, "pending"},
    {"ErrorTrackingService", TaskType::TimeOut, "success"},
    {"AudioMediator", TaskType::TimeOut, "success"},
    {"LevelPlayRewardAdService", TaskType::TimeOut, "success"},
    {"LevelPlayInterstitialAdService", TaskType::TimeOut, "success"},
    {"LevelPlayBannerAdService", TaskType::TimeOut, "success"},
};

// What an event carries besides its own parameters: nothing of the game's context (its context is
// restricted by design), the idle context the pre-init handler sets (level 1, "mode_game" "null",
// area "City"), or the forced close's ("mode_game" "normal" while it is sent).
enum class Context { Restricted, Idle, ForcedClose };

// Scenarios that add events to the default sequence.
enum Scenario : unsigned {
  kDefault = 0,
  kConsentForm = 1u << 0,  // a consent form is required and answered
  kForcedClose = 1u << 1,  // the last run left a match without an end
  kLateLoad = 1u << 2,     // loading ends late enough for the interstitial load pass to follow
};

// The tracked events of a start-up in order, ending with the quit's session pause; a row with a
// scenario appears only in it. Each reaches Firebase, then AppMetrica.
struct ExpectedEvent {
  const char* name;
  const char* screen;  // the "screen" parameter, or none
  Context context;
  unsigned onlyIn = kDefault;
};
const ExpectedEvent kEvents[] = {
    {"game_interupted", nullptr, Context::Restricted}, {"session_start_customs", nullptr, Context::Idle},
    {"game_screen", "loading", Context::Idle},         {"game_screen", "ump", Context::Idle, kConsentForm},
    {"loading_to_home", nullptr, Context::Restricted}, {"game_end", nullptr, Context::ForcedClose, kForcedClose},
    {"ad_load", nullptr, Context::Idle, kLateLoad},    {"ad_load_succeeded", nullptr, Context::Idle, kLateLoad},
    {"session_pause_customs", nullptr, Context::Idle},
};

// ---------------------------------------------------------------- helpers

struct Line {
  std::string sdk, name;
  Engine::JsonValue parameters;
};

std::vector<Line> ReadEvents(const std::filesystem::path& folder) {
  std::vector<Line> lines;
  const auto text = Engine::Files::ReadFileText(folder / "events.jsonl");
  if (!text) return lines;
  std::istringstream in(*text);
  for (std::string line; std::getline(in, line);) {
    auto event = Engine::Json::Parse(line);
    if (!event) {
      ADD_FAILURE() << "not JSON: " << line;
      continue;
    }
    lines.push_back({(*event)["sdk"].get<std::string>(), (*event)["name"].get<std::string>(), (*event)["parameters"]});
  }
  return lines;
}

std::string Describe(const std::string& sdk, const std::string& name, const std::string& screen) {
  return sdk + " " + name + (screen.empty() ? "" : " (" + screen + ")");
}

// The lines of `scenario`, each sent to every SDK of `sdks` in turn, with their context.
void ExpectEvents(const std::vector<Line>& lines, unsigned scenario, const std::vector<std::string>& sdks) {
  std::vector<std::string> expected, actual;
  std::vector<Context> contexts;
  for (const ExpectedEvent& e : kEvents) {
    if (e.onlyIn != kDefault && !(e.onlyIn & scenario)) continue;
    for (const std::string& sdk : sdks) {
      expected.push_back(Describe(sdk, e.name, e.screen ? e.screen : ""));
      contexts.push_back(e.context);
    }
  }
  for (const Line& l : lines) actual.push_back(Describe(l.sdk, l.name, l.parameters.value("screen", "")));
  ASSERT_EQ(actual, expected);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Engine::JsonValue& p = lines[i].parameters;
    SCOPED_TRACE(actual[i]);
    if (contexts[i] == Context::Restricted) {
      EXPECT_FALSE(p.contains("mode_game"));
      continue;
    }
    EXPECT_EQ(p.value("level", -1), 1);
    EXPECT_EQ(p.value("area", ""), "City");
    EXPECT_EQ(p.value("mode_game", ""), contexts[i] == Context::ForcedClose ? "normal" : "null");
    if (contexts[i] == Context::ForcedClose) {
      EXPECT_EQ(p.value("reason_to_die", ""), "force_close");
    }
  }
}

const LoadingService::Task* FindTask(const LoadingService& loading, const std::string& name) {
  for (const auto& task : loading.tasks())
    if (task.name == name) return &task;
  return nullptr;
}

long StartSdkCount() {
  const auto& calls = Sdk::AppsFlyer::StandIn::Current().calls();
  return std::count(calls.begin(), calls.end(), "startSDK()");
}

// A finger's tap on the centre of an element, and the frames it takes.
void Tap(App::AppRun& app, const Engine::Component& element) {
  auto c = Engine::RectTransform::Of(element.sceneObject()).GetWorldCorners();
  Engine::Input::Script().Tap({(c[0].x + c[2].x) / 2.0f, (c[0].y + c[2].y) / 2.0f});
  app.Frame();
  app.Frame();
}

class BootTest : public ::testing::Test {
 protected:
  // The frames a start-up may take: the Firebase-less one waits 5 s for remote configuration.
  static constexpr int kFrameLimit = 60 * 20;

  App::Options Options() const {
    App::Options options;
    options.dataDir = data.path().string();
    return options;
  }
  // A file of the test's own, outside the data folder.
  std::string Input(const std::string& name, const std::string& text) {
    inputs.Write(name, text);
    return (inputs.path() / name).string();
  }

  // Starts the app and steps frames until the load completes (calling `eachFrame` after every
  // frame), then a second more, then ends the run as the player quitting does. The run stays
  // alive for the test to look into.
  std::unique_ptr<App::AppRun> Boot(const App::Options& options,
                                    const std::function<void(App::AppRun&)>& eachFrame = {}) {
    auto app = std::make_unique<App::AppRun>(options, nullptr);
    if (app->Start()) {
      ADD_FAILURE() << "the run ended before loading";
      return app;
    }
    for (int frame = 0; frame < kFrameLimit && !app->load()->IsComplete(); ++frame) {
      app->Frame();
      if (eachFrame) eachFrame(*app);
    }
    EXPECT_TRUE(app->load()->IsComplete());
    outcomes.clear();
    for (const auto& task : app->loading().tasks()) outcomes[task.name] = App::StartUpReport::Outcome(task);
    for (int frame = 0; frame < 60; ++frame) app->Frame();
    EXPECT_EQ(app->End(), 0);
    return app;
  }

  TestSupport::TempDataDir data;
  TestSupport::TempFolder inputs;
  // Each task's outcome when the load completed, by name.
  std::map<std::string, std::string> outcomes;
};

// ---------------------------------------------------------------- the scenarios

TEST_F(BootTest, TheDefaultStartUpRunsItsTasksInOrderAndTracksTheDefaultSequence) {
  int consentFrame = 0, startFrame = 0, frame = 0;
  auto app = Boot(Options(), [&](App::AppRun&) {
    ++frame;
    if (!consentFrame && Shared::Service::Ump::UmpFlag::IsUmpReady()) consentFrame = frame;
    if (!startFrame && StartSdkCount() > 0) startFrame = frame;
  });

  const auto& tasks = app->loading().tasks();
  ASSERT_EQ(tasks.size(), std::size(kTasks));
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    SCOPED_TRACE(kTasks[i].name);
    EXPECT_EQ(tasks[i].name, kTasks[i].name);
    EXPECT_EQ(tasks[i].type, kTasks[i].type);
    EXPECT_TRUE(outcomes[kTasks[i].name].starts_with(kTasks[i].defaultOutcome)) << outcomes[kTasks[i].name];
  }
  // AppsFlyer starts once, and only after consent.
  EXPECT_TRUE(Shared::Service::Ump::UmpFlag::IsUmpReady());
  ASSERT_GT(consentFrame, 0);
  EXPECT_GE(startFrame, consentFrame);
  EXPECT_EQ(StartSdkCount(), 1);
  ExpectEvents(ReadEvents(data.path()), kDefault, {"firebase", "appmetrica"});
}

// The last run's match ended without its end being tracked: the post-init handler reports it once
// per analytics SDK, after the loading time.
TEST_F(BootTest, AMatchTheLastRunLeftOpenIsReportedAsAForcedClose) {
  std::ofstream(data.path() / "prefs.json") << R"({"game_end_tracked": 0})";
  Boot(Options());
  ExpectEvents(ReadEvents(data.path()), kForcedClose, {"firebase", "appmetrica"});
}

TEST_F(BootTest, ARequiredConsentFormShowsBetweenLoadingAndHomeAndReachesFirebase) {
  App::Options options = Options();
  options.sdkScenario = Input("sdk.json", R"({"ump": {"consentStatus": "Required", "formAvailable": true,
                                                        "gdprApplies": 1}})");
  auto app = Boot(options);
  EXPECT_EQ(outcomes["SharedUmpService"], "success");
  ExpectEvents(ReadEvents(data.path()), kConsentForm, {"firebase", "appmetrica"});
  auto* interrupt = app->container().Resolve<Shared::Service::GameInterrupt::IGameInterruptService>();
  EXPECT_EQ(interrupt->GetGameInterruptedData().value("screen", ""), "ump");
  const auto& firebase = Sdk::Firebase::StandIn::Current().calls();
  EXPECT_TRUE(std::any_of(firebase.begin(), firebase.end(),
                          [](const std::string& call) { return call.starts_with("FirebaseAnalytics.SetConsent"); }));
}

TEST_F(BootTest, WithoutFirebaseTheStartUpStopsWaitingForRemoteConfigurationAfterFiveSeconds) {
  App::Options options = Options();
  options.sdkScenario = Input("sdk.json", R"({"firebase": {"dependencyStatus": "UnavailableOther"}})");
  auto app = Boot(options);
  const float* waited = app->loading().taskTimes().Find(std::string("MobileFirebaseRemoteConfigService"));
  ASSERT_NE(waited, nullptr);
  EXPECT_NEAR(*waited, 5.0f, 0.05f);
  EXPECT_EQ(outcomes["MobileFirebaseRemoteConfigService"], "timed out");
  // Loading ends after the 300th frame, so the interstitial loop's pass at frame 360 comes before the quit.
  ExpectEvents(ReadEvents(data.path()), kLateLoad, {"appmetrica"});
}

// The gate unlocked remotely holds the start-up on its dialog until the player answers it.
TEST_F(BootTest, AnUnlockedAgeGateAnsweredByTapsLetsTheStartUpGoOnToConsent) {
  App::Options options = Options();
  options.remoteConfig = Input("remote.json", R"({"parent_control_config": {"Unlocked": true}})");
  using Shared::View::ParentControl::ParentControlDialog;
  bool answered = false;
  int shownFor = 0;
  auto app = Boot(options, [&](App::AppRun& run) {
    auto* dialog = dynamic_cast<ParentControlDialog*>(run.uiScene()->CurrentDialog());
    // Consent waits for the gate.
    if (dialog) {
      EXPECT_FALSE(FindTask(run.loading(), "SharedUmpService")->handler->started());
    }
    // Let the dialog's show animation end first.
    if (!dialog || answered || ++shownFor < 40) return;
    answered = true;
    Tap(run, *dialog->userInfoGroup.genderToggles.at(1).Get());
    // The run's clock starts on 1 January 2026.
    const int year = 2026 - 20;
    Engine::Scroller& list = *dialog->userInfoGroup.yearScroller.Get();
    const int index = year - Shared::Service::ParentControl::ParentControlService::kFirstYear;
    if (!list.GetCellViewAtDataIndex(index)) list.JumpToDataIndex(index);
    ASSERT_NE(list.GetCellViewAtDataIndex(index), nullptr);
    Tap(run, *list.GetCellViewAtDataIndex(index));
    Tap(run, *dialog->userInfoGroup.okButton.Get());
    Tap(run, *dialog->policyGroup.acceptButton.Get());
  });
  EXPECT_TRUE(answered);
  EXPECT_EQ(outcomes["ParentControlService"], "success");
  EXPECT_TRUE(FindTask(app->loading(), "SharedUmpService")->handler->started());
  auto* gate = app->container().Resolve<Shared::Service::ParentControl::ParentControlService>();
  EXPECT_EQ(gate->GetYear(), 2006);
  EXPECT_EQ(gate->GetGender(), 1);
}

TEST_F(BootTest, ASecondRunReportsTheFirstRunsInterruptAndCountsASecondSession) {
  Boot(Options()).reset();
  const std::vector<Line> first = ReadEvents(data.path());
  ASSERT_GT(first.size(), 2u);
  const auto firstSession = first[2].parameters.at("session_id");
  ASSERT_EQ(first[2].name, "session_start_customs");

  auto second = Boot(Options());
  const std::vector<Line> all = ReadEvents(data.path());
  const std::vector<Line> lines(all.begin() + static_cast<std::ptrdiff_t>(first.size()), all.end());
  ExpectEvents(lines, kDefault, {"firebase", "appmetrica"});
  EXPECT_EQ(lines[0].parameters.value("session_id", Engine::JsonValue()), firstSession);
  EXPECT_EQ(second->container().Resolve<Shared::Repository::Session::SessionCountRepository>()->Get(), 2);
}

// ---------------------------------------------------------------- the program

using AppTesting::Outcome;
using AppTesting::RunGulpora;

TEST(BootProgramTest, StopAfterLoadEndsOnceTheStartUpCompletesAndReportsEachTask) {
  TestSupport::TempFolder folder;
  const Outcome run = RunGulpora("--stop-after-load --data-dir " + folder.path().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("gulpora: start-up complete in"), std::string::npos) << run.output;
  std::size_t at = 0;
  for (const ExpectedTask& task : kTasks) {
    at = run.output.find(std::string("  ") + task.name + " ", at);
    ASSERT_NE(at, std::string::npos) << task.name << " in order in\n" << run.output;
    const std::size_t end = run.output.find('\n', at);
    EXPECT_NE(run.output.substr(at, end - at).find(std::string(" s  ") + task.defaultOutcome), std::string::npos)
        << run.output.substr(at, end - at);
  }
  // It stopped with the load, long before the 600 frames of a plain run.
  const std::size_t ran = run.output.find("gulpora: ran ");
  ASSERT_NE(ran, std::string::npos) << run.output;
  EXPECT_LT(std::stoi(run.output.substr(ran + 13)), 60) << run.output.substr(ran);
  ExpectEvents(ReadEvents(folder.path()), kDefault, {"firebase", "appmetrica"});

  // Frames that run out before the load completes fail the run, which still saves.
  TestSupport::TempFolder short_;
  const Outcome cut = RunGulpora("--stop-after-load --frames 1 --data-dir " + short_.path().string());
  EXPECT_EQ(cut.exitCode, 1) << cut.output;
  EXPECT_NE(cut.output.find("gulpora: start-up incomplete at"), std::string::npos) << cut.output;
  EXPECT_TRUE(std::filesystem::exists(short_.path() / "mwovjtpamcjaytifnhyqlbprths"));
}

}  // namespace
