// The operation that workers create: SharedAsyncOperation<> completes without a value,
// SharedAsyncOperation<T> carries Data. Only the operation sets its state; anyone may set the
// callback. Completing again is not guarded against (see Success and Fail).
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Shared/Core/Async/IAsyncOperation.h"

namespace Shared::Core::Async {

namespace Detail {
// Calls a copy of the callback, so that a callback which replaces itself does not destroy the
// function that is running.
void InvokeCallback(const std::function<void()>& callback);
// reason + " " + the JSON object of the pairs; throws std::invalid_argument on a null key.
std::string WithDetails(std::string_view owner, std::string reason, std::initializer_list<Utils::Boxed> p);
}  // namespace Detail

template <class T = void>
class SharedAsyncOperation;

template <>
class SharedAsyncOperation<void> : public virtual IAsyncOperation<> {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Async.SharedAsyncOperation";

  SharedAsyncOperation() = default;

  const std::function<void()>& OnCompleteEvent() const override { return _onCompleteEvent; }
  void SetOnCompleteEvent(std::function<void()> callback) override { _onCompleteEvent = std::move(callback); }
  bool IsComplete() const override { return _isComplete; }
  bool IsSuccess() const override { return _isSuccess; }
  const std::optional<std::string>& FailReason() const override { return _failReason; }

  // Complete and successful, then the callback attached at this moment. A fail reason from an
  // earlier Fail stays.
  SharedAsyncOperation& Success() override;
  // Complete and failed with the reason, then the callback attached at this moment.
  SharedAsyncOperation& Fail(std::string reason) override;
  SharedAsyncOperation& Fail(std::string reason, std::initializer_list<Utils::Boxed> p) override;

 private:
  std::function<void()> _onCompleteEvent;
  bool _isComplete = false;
  bool _isSuccess = false;
  std::optional<std::string> _failReason;
};

template <class T>
class SharedAsyncOperation : public SharedAsyncOperation<void>, public virtual IAsyncOperation<T> {
 public:
  explicit SharedAsyncOperation(T data) : _data(std::move(data)) {}

  const T& Data() const override { return _data; }
  T& Data() override { return _data; }
  void SetData(T data) override { _data = std::move(data); }

  SharedAsyncOperation& Success() override {
    SharedAsyncOperation<void>::Success();
    return *this;
  }
  SharedAsyncOperation& Fail(std::string reason) override {
    SharedAsyncOperation<void>::Fail(std::move(reason));
    return *this;
  }
  // The list form returns the untyped operation, as the base's.
  using SharedAsyncOperation<void>::Fail;

 private:
  T _data;
};

}  // namespace Shared::Core::Async
