/*
 * Each test scans the list afresh with one of three predicates and caches nothing, so an operation
 * that completes later shows in the next call.
 */
#include "Shared/Core/Async/MultiAsyncOperation.h"

#include <algorithm>

namespace Shared::Core::Async {

namespace {
bool Complete(const std::shared_ptr<IAsyncOperation<>>& op) { return op->IsComplete(); }
bool Succeeded(const std::shared_ptr<IAsyncOperation<>>& op) { return op->IsComplete() && op->IsSuccess(); }
// Completion is tested first because a pending operation may also report no success. With one
// succeeded, one failed and one pending, all three all-tests are false and all three any-tests
// true.
bool Failed(const std::shared_ptr<IAsyncOperation<>>& op) { return op->IsComplete() && !op->IsSuccess(); }
}  // namespace

void MultiAsyncOperation::AddOne(std::shared_ptr<IAsyncOperation<>> operation) {
  // Duplicates are found by pointer, so two distinct operations in the same state both stay.
  if (!operation || std::ranges::find(_operations, operation) != _operations.end()) return;
  _operations.push_back(std::move(operation));
}

bool MultiAsyncOperation::IsAllOperationComplete() const { return std::ranges::all_of(_operations, Complete); }
bool MultiAsyncOperation::IsAllOperationSuccess() const { return std::ranges::all_of(_operations, Succeeded); }
bool MultiAsyncOperation::IsAllOperationFailed() const { return std::ranges::all_of(_operations, Failed); }
bool MultiAsyncOperation::IsAnyOperationComplete() const { return std::ranges::any_of(_operations, Complete); }
bool MultiAsyncOperation::IsAnyOperationSuccess() const { return std::ranges::any_of(_operations, Succeeded); }
bool MultiAsyncOperation::IsAnyOperationFailed() const { return std::ranges::any_of(_operations, Failed); }

}  // namespace Shared::Core::Async
