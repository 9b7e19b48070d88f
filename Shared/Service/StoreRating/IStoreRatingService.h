// The store rating: the shared rule for when the rating prompt may be offered, the count of its
// showings, and the store's review flow.
#pragma once

#include <memory>
#include <string_view>

#include "Shared/Core/Async/IAsyncOperation.h"

namespace Shared::Service::StoreRating {

class IStoreRatingService {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.StoreRating.IStoreRatingService";

  virtual ~IStoreRatingService() = default;

  // Whether every bound store-rating rule passes (true when there is none).
  virtual bool Validate() = 0;
  virtual void IncreaseShownCountByOne() = 0;
  // Runs the store's review flow; while one runs, its operation. Success means only that the flow
  // ran: the store does not say whether the player rated.
  virtual std::shared_ptr<Core::Async::IAsyncOperation<>> Rate() = 0;
};

}  // namespace Shared::Service::StoreRating
