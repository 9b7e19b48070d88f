/*
 * Completes the untyped operation and supplies the callback and message helpers that
 * ResultAsyncOperationImpl uses too. State is written before the callback runs, which happens
 * inside the completing call.
 */
#include "Shared/Core/Async/SharedAsyncOperation.h"

#include <stdexcept>

#include "Shared/StringUtils.h"

namespace Shared::Core::Async {

void Detail::InvokeCallback(const std::function<void()>& callback) {
  // Calling an empty std::function would throw, and an operation that is only polled has no
  // callback.
  if (!callback) return;
  std::function<void()> call = callback;
  call();
}

// Keys sit at even positions. With three elements only index 0 is checked, as index 2 has no
// partner; writing the bound as i + 1 also keeps an empty list from underflowing.
std::string Detail::WithDetails(std::string_view owner, std::string reason, std::initializer_list<Utils::Boxed> p) {
  // The pairs' keys must have a text form; the JSON conversion itself would skip a null one.
  for (std::size_t i = 0; i + 1 < p.size(); i += 2)
    if (p.begin()[i].IsNull()) throw std::invalid_argument(std::string(owner) + "->Fail. key == null");
  return std::move(reason) + " " + StringUtils::ToJsonString(p);
}

SharedAsyncOperation<void>& SharedAsyncOperation<void>::Success() {
  _isComplete = true;
  _isSuccess = true;
  Detail::InvokeCallback(_onCompleteEvent);
  return *this;
}

SharedAsyncOperation<void>& SharedAsyncOperation<void>::Fail(std::string reason) {
  _failReason = std::move(reason);
  _isComplete = true;
  _isSuccess = false;
  Detail::InvokeCallback(_onCompleteEvent);
  return *this;
}

SharedAsyncOperation<void>& SharedAsyncOperation<void>::Fail(std::string reason, std::initializer_list<Utils::Boxed> p) {
  return Fail(Detail::WithDetails("SharedAsyncOperation", std::move(reason), p));
}

}  // namespace Shared::Core::Async
