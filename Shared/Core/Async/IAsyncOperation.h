// The framework's promise: every step that finishes later than the call that starts it returns an
// operation, shared as std::shared_ptr (identity is pointer identity), and the worker completes it
// with Success() or Fail(reason). Callers poll IsComplete once per frame; a completion callback
// exists as well.
//
// IAsyncOperation<> is the untyped operation, IAsyncOperation<T> one that carries a value and
// IResultAsyncOperation<T> one completed with a result. Every interface of this family inherits
// its interface bases virtually, and every implementation inherits its interfaces virtually, so
// that a class reaching IAsyncOperation<> along two paths (SharedAsyncOperation<T>,
// ResultAsyncOperationImpl<T>) holds it once. The completing calls return the operation itself,
// typed as the class they are called on (covariant references).
//
// Operations are plain single-threaded objects of the main thread: code that completes one from
// another thread (an SDK callback) posts the completion to Engine::MainThread first.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "Shared/Utils/Boxed.h"

namespace Shared::Core::Async {

template <class T = void>
class IAsyncOperation;

template <>
class IAsyncOperation<void> {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Async.IAsyncOperation";

  virtual ~IAsyncOperation() = default;

  virtual const std::function<void()>& OnCompleteEvent() const = 0;
  virtual void SetOnCompleteEvent(std::function<void()> callback) = 0;
  virtual bool IsComplete() const = 0;
  virtual bool IsSuccess() const = 0;
  // None until a failure.
  virtual const std::optional<std::string>& FailReason() const = 0;

  virtual IAsyncOperation& Success() = 0;
  virtual IAsyncOperation& Fail(std::string reason) = 0;
  // Fails with reason + " " + the JSON object of the pairs p[0]: p[1], p[2]: p[3], ... (a trailing
  // odd element is ignored); a null key throws std::invalid_argument.
  virtual IAsyncOperation& Fail(std::string reason, std::initializer_list<Utils::Boxed> p) = 0;

 protected:
  IAsyncOperation() = default;
  IAsyncOperation(const IAsyncOperation&) = default;
  IAsyncOperation& operator=(const IAsyncOperation&) = default;
};

template <class T>
class IAsyncOperation : public virtual IAsyncOperation<void> {
 public:
  virtual const T& Data() const = 0;
  virtual T& Data() = 0;
  virtual void SetData(T data) = 0;
};

template <class T>
class IResultAsyncOperation : public virtual IAsyncOperation<void> {
 public:
  virtual const T& Result() const = 0;
  virtual IResultAsyncOperation& SuccessWithResult(T result) = 0;
};

}  // namespace Shared::Core::Async
