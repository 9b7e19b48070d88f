// An operation completed with a result, with its own state (it is not a SharedAsyncOperation).
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "Shared/Core/Async/SharedAsyncOperation.h"

namespace Shared::Core::Async {

// Keeps the flags, fail reason, callback and result in one object. Each completing call writes its
// state first and then runs the callback synchronously, so the callback sees the final state. A
// second completion overwrites the flags and runs the callback again.
template <class T>
class ResultAsyncOperationImpl : public virtual IAsyncOperation<>, public virtual IResultAsyncOperation<T> {
 public:
  ResultAsyncOperationImpl() = default;

  const std::function<void()>& OnCompleteEvent() const override { return _onCompleteEvent; }
  void SetOnCompleteEvent(std::function<void()> callback) override { _onCompleteEvent = std::move(callback); }
  bool IsComplete() const override { return _isComplete; }
  bool IsSuccess() const override { return _isSuccess; }
  const std::optional<std::string>& FailReason() const override { return _failReason; }
  const T& Result() const override { return _result; }

  ResultAsyncOperationImpl& SuccessWithResult(T result) override {
    _isComplete = true;
    _isSuccess = true;
    _result = std::move(result);
    // The result must be stored by now, since the callback may read it.
    Detail::InvokeCallback(_onCompleteEvent);
    return *this;
  }
  // As SuccessWithResult, leaving Result as it is.
  ResultAsyncOperationImpl& Success() override {
    _isComplete = true;
    _isSuccess = true;
    Detail::InvokeCallback(_onCompleteEvent);
    return *this;
  }
  ResultAsyncOperationImpl& Fail(std::string reason) override {
    _failReason = std::move(reason);
    _isComplete = true;
    _isSuccess = false;
    Detail::InvokeCallback(_onCompleteEvent);
    return *this;
  }
  ResultAsyncOperationImpl& Fail(std::string reason, std::initializer_list<Utils::Boxed> p) override {
    // The text is built before Fail runs, so a null key throws while the operation is still
    // unchanged and its callback has not run.
    return Fail(Detail::WithDetails("ResultAsyncOperationImpl", std::move(reason), p));
  }

 private:
  std::function<void()> _onCompleteEvent;
  bool _isComplete = false;
  bool _isSuccess = false;
  // Success does not clear this, so after Fail and then Success it still holds the old reason;
  // IsSuccess tells the outcome.
  std::optional<std::string> _failReason;
  // Value-initialised, so T needs a default constructor, and Result reads 0 for an int until a
  // result is set.
  T _result{};
};

}  // namespace Shared::Core::Async
