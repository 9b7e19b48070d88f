/*
 * The setters write straight into the one dictionary that Build hands out by reference, so a
 * setter called after Build still changes what the caller holds. A setter never called leaves its
 * key absent.
 */
#include "Shared/Service/Tracking/NgEndGameParamsBuilder.h"

#include <utility>

namespace Shared::Service::Tracking {

INgEndGameParamsBuilder& NgEndGameParamsBuilder::SetResult(std::string result) {
  _params.Set("result", std::move(result));
  return *this;
}
INgEndGameParamsBuilder& NgEndGameParamsBuilder::SetLiveRemain(int liveRemain) {
  _params.Set("live_remain", liveRemain);
  return *this;
}
INgEndGameParamsBuilder& NgEndGameParamsBuilder::SetCountX(int countX) {
  _params.Set("count_x", countX);
  return *this;
}
INgEndGameParamsBuilder& NgEndGameParamsBuilder::SetContinueCount(int continueCount) {
  _params.Set("continue", continueCount);
  return *this;
}

}  // namespace Shared::Service::Tracking
