#include <gtest/gtest.h>

#include <string>

#include "Shared/Service/Firebase/FirebaseExtensions.h"

using Shared::Service::Firebase::FirebaseExtensions;
using Shared::Utils::LinqUtility;
using Shared::Utils::StringMap;

namespace {

// A faulted task has no result to read: its dictionary says so instead of raising.
TEST(FirebaseExtensionsTest, AFinishedTextTaskAsItsDiagnosticPairs) {
  Sdk::Firebase::Task<std::string> succeeded;
  succeeded.SetResult("install-1");
  Sdk::Firebase::Task<std::string> faulted;
  faulted.SetException("no network");
  EXPECT_EQ(LinqUtility::ToDictStringString(FirebaseExtensions::ToDict(succeeded)),
            (StringMap{{"idTask.IsFaulted", "False"}, {"idTask.Result", "install-1"}}));
  EXPECT_EQ(LinqUtility::ToDictStringString(FirebaseExtensions::ToDict(faulted)),
            (StringMap{{"idTask.IsFaulted", "True"}, {"idTask.Result", "null"}}));
}

}  // namespace
