// The store's in-app review as its callers see it: a review manager asks the store for a review
// flow (RequestReviewFlow, which gives the flow's info) and then shows it (LaunchReviewFlow). Both
// are operations that finish on a later frame; callers poll IsDone. The store never says whether
// the player rated: a launch that succeeded means only that the flow ran. The stand-in's controls
// are in ReviewStandIn.h.
#pragma once

#include <memory>

#include "Platform/Engine/TypeName.h"

namespace Sdk::Play {

enum class ReviewErrorCode { NoError = 0, PlayStoreNotFound = 1, ErrorRequestingFlow = 2, ErrorLaunchingFlow = 3 };

// What a launch needs from the request that came before it.
struct PlayReviewInfo {
  // The stand-in's count of granted flows; 0 for an info no request gave.
  int flowId = 0;
};

// A step of the review flow: done once the store has answered, successful when it answered
// without an error.
class ReviewOperation {
 public:
  virtual ~ReviewOperation() = default;

  bool IsDone() const { return _isDone; }
  bool IsSuccessful() const { return _isDone && _error == ReviewErrorCode::NoError; }
  // NoError until done.
  ReviewErrorCode Error() const { return _error; }

 private:
  friend class ReviewStandIn;
  bool _isDone = false;
  ReviewErrorCode _error = ReviewErrorCode::NoError;
};

class RequestReviewOperation final : public ReviewOperation {
 public:
  // The flow's info; an empty one unless the request succeeded.
  const PlayReviewInfo& GetResult() const { return _result; }

 private:
  friend class ReviewStandIn;
  PlayReviewInfo _result;
};

class ReviewManager {
 public:
  std::shared_ptr<RequestReviewOperation> RequestReviewFlow();
  // An info that no successful request gave fails with ErrorLaunchingFlow.
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const PlayReviewInfo& info);
};

}  // namespace Sdk::Play

ENGINE_ENUM_NAMES(Sdk::Play::ReviewErrorCode, NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow)
