// The stand-in behind the store's in-app review: each request and each launch answers after its
// scripted delivery, with its scripted error (by default both succeed on the next frame), and
// every call is recorded in order.
#pragma once

#include <memory>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "Platform/Sdk/DelayedCalls.h"
#include "Platform/Sdk/Play/ReviewManager.h"
#include "Platform/Sdk/StandInModule.h"

namespace Sdk::Play {

// How one review call answers: when, and with which error.
struct ReviewAnswer : Delivery {
  ReviewErrorCode error = ReviewErrorCode::NoError;

  static constexpr auto JsonFields() {
    return std::tuple_cat(Delivery::JsonFields(), std::tuple{Engine::Json::Field("error", &ReviewAnswer::error)});
  }
};

// What the store answers; the "playreview" section of an SDK scenario file.
struct ReviewScript {
  ReviewAnswer request;
  ReviewAnswer launch;

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("request", &ReviewScript::request),
                      Engine::Json::Field("launch", &ReviewScript::launch)};
  }
};

class ReviewStandIn final : public StandInModule<ReviewStandIn, ReviewScript> {
 public:
  // Its calls read "RequestReviewFlow()" and "LaunchReviewFlow(<flowId>)".
  explicit ReviewStandIn(Engine::Runtime&) : StandInModule("PlayReview") {}

  void Reset();

 private:
  friend class ReviewManager;

  std::shared_ptr<RequestReviewOperation> Request();
  std::shared_ptr<ReviewOperation> Launch(const PlayReviewInfo& info);
  static void Finish(ReviewOperation& operation, ReviewErrorCode error);

  int _grantedFlows = 0;
};

}  // namespace Sdk::Play
