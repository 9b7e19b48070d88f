/*
 * Checks how an Android process exit code becomes a crash reason, and when the code is asked for.
 * The resolver maps a number to a named reason, with "null" for numbers it does not know. The
 * service reads the API level and the editor flag first, then calls the Java reporter through the
 * bridge; a failure on that path is logged and also ends as "null".
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Application.h"
#include "Platform/Sdk/Android/Bridge.h"
#include "Shared/Service/Crash/AndroidCrashService.h"
#include "Support/EngineFixture.h"

using Shared::Service::Crash::AndroidCrashReasonResolver;
using Shared::Service::Crash::AndroidCrashService;
namespace JavaClass = Sdk::Android::JavaClass;

namespace {

class AndroidCrashServiceTest : public TestSupport::EngineTest {
 protected:
  Sdk::Android::Bridge& bridge() { return Sdk::Android::Bridge::Current(); }
  AndroidCrashService service;
};

TEST(AndroidCrashReasonResolverTest, NamesTheFourteenCodesAndNothingElse) {
  // -1 and 14 lie just outside the known range 0 to 13, and 99 lies far beyond it.
  const std::pair<int, const char*> cases[] = {
      {0, "unknown"},
      {1, "exit_self"},
      {2, "signaled"},
      {3, "low_memory"},
      {4, "crash"},
      {5, "crash_native"},
      {6, "anr"},
      {7, "initialization_failure"},
      {8, "permission_change"},
      {9, "excessive_resource_usage"},
      {10, "user_requested"},
      {11, "user_stopped"},
      {12, "dependency_died"},
      {13, "other"},
      {-1, "null"},
      {14, "null"},
      {99, "null"},
  };
  AndroidCrashReasonResolver resolver;
  for (const auto& [code, text] : cases) EXPECT_EQ(resolver.Resolve(code).Value(), text) << code;
}

TEST_F(AndroidCrashServiceTest, ExitRecordsAreReadFromApiLevelThirtyOutsideTheEditor) {
  struct Case {
    bool editor;
    int apiLevel;
    const char* reason;
  };
  // 30 and 29 stand on either side of the limit; the last case has a high enough level but is
  // refused for the editor.
  const Case cases[] = {{false, 34, "anr"}, {false, 30, "anr"}, {false, 29, "null"}, {true, 34, "null"}};
  bridge().facts().exitReason = AndroidCrashReasonResolver::ReasonAnr;
  for (const Case& c : cases) {
    Engine::Application::SetIsEditor(c.editor);
    bridge().SetStaticResult(JavaClass::kBuildVersion, "SDK_INT", c.apiLevel);
    // The bridge keeps its calls across the cases, so each case compares the count with the one
    // taken just before it.
    const std::size_t asked = bridge().CallsTo(JavaClass::kCrashReporter, "getExitReason").size();
    EXPECT_EQ(service.GetCrashReason().Value(), c.reason) << c.editor << " " << c.apiLevel;
    // Below 30 the Java side is not asked.
    EXPECT_EQ(bridge().CallsTo(JavaClass::kCrashReporter, "getExitReason").size() - asked,
              std::string(c.reason) == "null" ? 0u : 1u);
  }
}

TEST_F(AndroidCrashServiceTest, AFailingJavaCallIsLoggedAndGivesNone) {
  bridge().facts().exitReason = AndroidCrashReasonResolver::ReasonCrash;
  // Three failures in turn: the Java call throws, there is no current activity, and the API level
  // holds no value. The activity stays absent for the third. Three calls, three errors in the log.
  bridge().ThrowOn(JavaClass::kCrashReporter, "getExitReason", "java.lang.NoSuchMethodError: getExitReason");
  EXPECT_EQ(service.GetCrashReason().Value(), "null");
  bridge().StopThrowing(JavaClass::kCrashReporter, "getExitReason");
  bridge().facts().currentActivity.reset();
  EXPECT_EQ(service.GetCrashReason().Value(), "null");
  bridge().SetStaticResult(JavaClass::kBuildVersion, "SDK_INT", Sdk::Android::JavaValue{});
  EXPECT_EQ(service.GetCrashReason().Value(), "null");
  EXPECT_EQ(log().Count(Engine::LogType::Error), 3u);
}

}  // namespace
