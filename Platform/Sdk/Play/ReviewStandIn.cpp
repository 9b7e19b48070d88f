/*
 * Each call records itself, copies its scripted answer and returns an unfinished operation that a
 * delayed callback completes. _grantedFlows links the two steps: successful requests raise it, and
 * launches are checked against it.
 */
#include "Platform/Sdk/Play/ReviewStandIn.h"

namespace Sdk::Play {

void ReviewStandIn::Reset() {
  ResetModule();
  _grantedFlows = 0;
}

void ReviewStandIn::Finish(ReviewOperation& operation, ReviewErrorCode error) {
  operation._error = error;
  operation._isDone = true;
}

std::shared_ptr<RequestReviewOperation> ReviewStandIn::Request() {
  _calls.Record("RequestReviewFlow");
  auto operation = std::make_shared<RequestReviewOperation>();
  const ReviewAnswer answer = _script.request;
  _delayed.After(static_cast<const Delivery&>(answer), [this, operation, error = answer.error] {
    // The id is given when the answer runs, not at the request: after a reset the first success
    // gets 1, the next 2. A failed request leaves 0, which Launch refuses.
    if (error == ReviewErrorCode::NoError) operation->_result.flowId = ++_grantedFlows;
    Finish(*operation, error);
  });
  return operation;
}

std::shared_ptr<ReviewOperation> ReviewStandIn::Launch(const PlayReviewInfo& info) {
  _calls.Record("LaunchReviewFlow", info.flowId);
  auto operation = std::make_shared<ReviewOperation>();
  const ReviewAnswer answer = _script.launch;
  // Only an info that a request granted can be shown.
  const bool granted = info.flowId > 0 && info.flowId <= _grantedFlows;
  // With two flows granted, ids 1 and 2 get the scripted error and 3 gets ErrorLaunchingFlow,
  // after the same scripted delivery.
  const ReviewErrorCode error = granted ? answer.error : ReviewErrorCode::ErrorLaunchingFlow;
  _delayed.After(static_cast<const Delivery&>(answer), [operation, error] { Finish(*operation, error); });
  return operation;
}

}  // namespace Sdk::Play
