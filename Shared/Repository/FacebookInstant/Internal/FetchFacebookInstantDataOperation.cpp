/*
 * Records how a fetch ended: Success with data keeps the JSON text, Fail with a reason keeps the
 * reason, and both mark the operation complete and return it for chaining. The other two overloads
 * throw std::logic_error and leave the state untouched.
 */
#include "Shared/Repository/FacebookInstant/Internal/FetchFacebookInstantDataOperation.h"

#include <stdexcept>
#include <utility>

namespace Shared::Repository::FacebookInstant::Internal {

FetchFacebookInstantDataOperation& FetchFacebookInstantDataOperation::Success(std::string jsonData) {
  _jsonData = std::move(jsonData);
  _isComplete = true;
  _isSuccess = true;
  return *this;
}

FetchFacebookInstantDataOperation& FetchFacebookInstantDataOperation::Success() {
  throw std::logic_error("FetchFacebookInstantDataOperation->Success: not implemented, the data is required");
}

FetchFacebookInstantDataOperation& FetchFacebookInstantDataOperation::Fail(std::string reason) {
  _isComplete = true;
  _isSuccess = false;
  _failReason = std::move(reason);
  // Discards data from an earlier Success, so an operation that ends in failure holds no JSON
  // text.
  _jsonData.reset();
  return *this;
}

FetchFacebookInstantDataOperation& FetchFacebookInstantDataOperation::Fail(std::string,
                                                                           std::initializer_list<Utils::Boxed>) {
  throw std::logic_error("FetchFacebookInstantDataOperation->Fail: not implemented with details");
}

}  // namespace Shared::Repository::FacebookInstant::Internal
