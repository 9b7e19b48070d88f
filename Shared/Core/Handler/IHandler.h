// Synchronous handler steps: IHandler<> takes no argument, IHandler<T> one, IHandler<T1, T2> two.
// A service that wants to be extended declares a marker interface; the classes that implement it
// and a handler interface make up its chain (see MarkerMembers.h).
#pragma once

#include <string>

namespace Shared::Core::Handler {

template <class... Args>
class IHandler {
 public:
  virtual ~IHandler() = default;
  virtual void Handle(Args... args) = 0;
};

// The key of a handler in a HandlerDictionary.
class IHandlerKey {
 public:
  virtual ~IHandlerKey() = default;
  virtual std::string Key() const = 0;
};

}  // namespace Shared::Core::Handler
