/*
 * Walks the fetch operation through success and failure and checks the state that holders poll, as
 * the completion callback is never called.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Shared/Repository/FacebookInstant/Internal/FetchFacebookInstantDataOperation.h"

using Shared::Repository::FacebookInstant::Internal::FetchFacebookInstantDataOperation;

namespace {

TEST(FetchFacebookInstantDataOperationTest, CompletesWithDataOrAReasonAndCallsNoCallback) {
  int calls = 0;
  FetchFacebookInstantDataOperation ok;
  ok.SetOnCompleteEvent([&] { ++calls; });
  EXPECT_EQ(&ok.Success(R"({"a":1})"), &ok);
  EXPECT_TRUE(ok.IsComplete());
  EXPECT_TRUE(ok.IsSuccess());
  EXPECT_EQ(ok.JsonData(), R"({"a":1})");
  // A later Fail replaces an earlier Success: the operation no longer counts as successful, and
  // its data is dropped so that stale text cannot be read.
  ok.Fail("late");
  EXPECT_FALSE(ok.IsSuccess());
  EXPECT_EQ(ok.FailReason(), "late");
  EXPECT_FALSE(ok.JsonData().has_value());
  EXPECT_EQ(calls, 0) << "holders poll IsComplete";

  FetchFacebookInstantDataOperation unsupported;
  // Success without data and Fail with an extra pair are refused by throwing, and the operation
  // stays incomplete, so a holder that polls it would keep waiting.
  EXPECT_THROW(unsupported.Success(), std::logic_error);
  EXPECT_THROW(unsupported.Fail("x", {"k", 1}), std::logic_error);
  EXPECT_FALSE(unsupported.IsComplete());
}

}  // namespace
