/*
 * Checks when the start-up operation counts as complete: once the SDK and the remote configuration
 * have both started, or once the time-out has passed and the SDK has started.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Shared/SharedDevToDev/DevToDevInitAsyncOperation.h"
#include "Support/EngineFixture.h"

using Shared::SharedDevToDev::DevToDevInitAsyncOperation;

namespace {

class DevToDevInitAsyncOperationTest : public TestSupport::EngineTest {
 protected:
  DevToDevInitAsyncOperation op{5.0f};
  int completions = 0;
  void SetUp() override {
    op.SetOnCompleteEvent([this] { ++completions; });
  }
};

TEST_F(DevToDevInitAsyncOperationTest, ARemoteConfigurationThatNeverComesHoldsTheSdkForTheTimeOut) {
  op.StartInit();
  op.OnSdkInitialized();
  // 49 steps of 0.1 s make 4.9 s, just under the limit of 5; the next step reaches it.
  Step(49, 0.1f);
  EXPECT_FALSE(op.IsComplete());
  EXPECT_EQ(completions, 0);
  Step(1, 0.1f);
  EXPECT_TRUE(op.IsComplete());
  // Asked twice on purpose: a repeated query must not raise the completion event again.
  EXPECT_TRUE(op.IsComplete());
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(op.IsTimeoutAndSdkInitialized());
  EXPECT_FALSE(op.IsSuccess());
  // A time-out completes the operation without success and without a reason, so callers have to
  // ask IsTimeoutAndSdkInitialized() to tell why.
  EXPECT_FALSE(op.FailReason());
}

TEST_F(DevToDevInitAsyncOperationTest, WithoutStartInitOnlyBothStartsComplete) {
  op.OnSdkInitialized();
  // Ten seconds, twice the limit, yet no time-out: the clock runs only after StartInit().
  Step(100, 0.1f);
  EXPECT_FALSE(op.IsComplete());
  EXPECT_FALSE(op.IsTimeOut());
  op.OnRemoteConfigInitialized();
  EXPECT_TRUE(op.IsComplete());
  EXPECT_TRUE(op.IsAllInitSuccess());
  EXPECT_TRUE(op.IsSuccess());
  EXPECT_EQ(completions, 1);
}

TEST_F(DevToDevInitAsyncOperationTest, ATimeOutWithoutTheSdkIsNotComplete) {
  op.StartInit();
  Step(60, 0.1f);
  EXPECT_TRUE(op.IsTimeOut());
  EXPECT_FALSE(op.IsComplete());
  // The time is already up, so the SDK's start completes the operation at once, without another
  // step.
  op.OnSdkInitialized();
  EXPECT_TRUE(op.IsComplete());
}

TEST_F(DevToDevInitAsyncOperationTest, ASecondStartAndOutsideCompletionsAreRefused) {
  op.StartInit();
  try {
    op.StartInit();
    FAIL() << "a second StartInit was accepted";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "DevToDevAsyncOperation->StartTimer: ERROR: _isTimerEnable");
  }
  // Completion follows from the two starts and the timer alone, so the general setters throw.
  EXPECT_THROW(op.Success(), std::logic_error);
  EXPECT_THROW(op.Fail("x"), std::logic_error);
  EXPECT_THROW(op.Fail("x", {"k", 1}), std::logic_error);
}

}  // namespace
