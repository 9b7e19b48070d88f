/*
 * Builds the already failed operation that a refused show returns, and turns a run of failed loads
 * into the earliest time for the next one.
 */
#include "Shared/Service/Ads/SharedLevelPlay/FullScreenAdUnits.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Platform/Engine/Time.h"
#include "Shared/Core/Async/SharedAsyncOperation.h"

namespace Shared::Service::Ads::SharedLevelPlay {

std::shared_ptr<Core::Async::IAsyncOperation<>> FullScreenAdUnits::Refused(std::string reason) {
  auto operation = std::make_shared<Core::Async::SharedAsyncOperation<>>();
  operation->Fail(std::move(reason));
  return operation;
}

void LoadBackOff::Failed() {
  // The third failure in a row sets the retry 2^3 = 8 s from now; the sixth and later ones 64 s.
  if (_retryCount < static_cast<int>(MaxRetryCountValue)) ++_retryCount;
  const float exponent = std::min(static_cast<float>(_retryCount), MaxRetryCountValue);
  _nextRetryTimestamp = Engine::Time::time() + std::pow(RetryPowerValue, exponent);
}

bool LoadBackOff::CouldRetry() const { return Engine::Time::time() >= _nextRetryTimestamp; }

}  // namespace Shared::Service::Ads::SharedLevelPlay
