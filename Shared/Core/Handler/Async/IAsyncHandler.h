// Asynchronous handler steps: Handle returns an operation that completes later. IAsyncHandler<>
// takes no argument, IAsyncHandler<T> one; IAsyncHandler<T1, T2> takes a T1 and returns an
// operation carrying a T2.
#pragma once

#include <memory>

#include "Shared/Core/Async/IAsyncOperation.h"

namespace Shared::Core::Handler::Async {

template <class... Args>
class IAsyncHandler;

template <>
class IAsyncHandler<> {
 public:
  virtual ~IAsyncHandler() = default;
  virtual std::shared_ptr<Core::Async::IAsyncOperation<>> Handle() = 0;
};

template <class T>
class IAsyncHandler<T> {
 public:
  virtual ~IAsyncHandler() = default;
  virtual std::shared_ptr<Core::Async::IAsyncOperation<>> Handle(T t) = 0;
};

template <class T1, class T2>
class IAsyncHandler<T1, T2> {
 public:
  virtual ~IAsyncHandler() = default;
  virtual std::shared_ptr<Core::Async::IAsyncOperation<T2>> Handle(T1 t) = 0;
};

}  // namespace Shared::Core::Handler::Async
