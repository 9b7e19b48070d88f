// Rules that need time: Validate returns an operation that completes later, successful when the
// rule passes. IAsyncValidator<> takes no argument, IAsyncValidator<T> one.
#pragma once

#include <memory>

#include "Shared/Core/Async/IAsyncOperation.h"

namespace Shared::Core::Validator {

template <class... Args>
class IAsyncValidator {
 public:
  virtual ~IAsyncValidator() = default;
  virtual std::shared_ptr<Async::IAsyncOperation<>> Validate(Args... args) = 0;
};

}  // namespace Shared::Core::Validator
