// A handler step made of a callback.
#pragma once

#include <functional>
#include <utility>

#include "Shared/Core/Handler/IHandler.h"

namespace Shared::Core::Handler {

// Adapts a callable to IHandler, so a lambda can serve as a handler without its own class; with an
// empty function Handle does nothing.
template <class... Args>
class ActionHandler : public IHandler<Args...> {
 public:
  explicit ActionHandler(std::function<void(Args...)> action) : _action(std::move(action)) {}
  void Handle(Args... args) override {
    if (_action) _action(args...);
  }

 private:
  std::function<void(Args...)> _action;
};

}  // namespace Shared::Core::Handler
