// A set of operations (each at most once) and tests over all or any of them, taken at the moment
// of the call. Not itself an operation. Over an empty set every all-test is true and every
// any-test false; IsSuccess counts only for a completed operation.
#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "Shared/Core/Async/IAsyncOperation.h"

namespace Shared::Core::Async {

class MultiAsyncOperation {
 public:
  // Adds each operation not already present (null ones are ignored).
  template <class... Operations>
    requires(std::convertible_to<const Operations&, std::shared_ptr<IAsyncOperation<>>> && ...)
  MultiAsyncOperation& Add(const Operations&... operations) {
    (AddOne(operations), ...);
    return *this;
  }

  bool IsAllOperationComplete() const;
  bool IsAllOperationSuccess() const;
  bool IsAllOperationFailed() const;
  bool IsAnyOperationComplete() const;
  bool IsAnyOperationSuccess() const;
  bool IsAnyOperationFailed() const;

 private:
  void AddOne(std::shared_ptr<IAsyncOperation<>> operation);

  std::vector<std::shared_ptr<IAsyncOperation<>>> _operations;
};

}  // namespace Shared::Core::Async
