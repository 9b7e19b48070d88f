// A handler that calls its handlers in order with the same arguments. A handler that throws
// stops the chain and the error reaches the caller.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/Handler/MarkerMembers.h"
#include "Shared/Core/IoC/IoCExtensions.h"

namespace Shared::Core::Handler {

template <class... Args>
class SequenceHandlerChain : public IHandler<Args...> {
 public:
  using Member = IHandler<Args...>;

  // Null handlers are left out.
  explicit SequenceHandlerChain(std::vector<Member*> handlers) : _handlers(std::move(handlers)) {
    std::erase(_handlers, nullptr);
  }

  void Handle(Args... args) override {
    for (Member* h : _handlers) h->Handle(args...);
  }

  const std::vector<Member*>& handlers() const { return _handlers; }

  // Every container object of the marker that is a Member, in binding order.
  template <class Marker>
  static SequenceHandlerChain CreateChainFromType() {
    return SequenceHandlerChain(MarkerMembers<Member, Marker>());
  }
  // The objects bound to each of Ts, in the order of Ts.
  template <class... Ts>
  static SequenceHandlerChain Create() {
    return SequenceHandlerChain({static_cast<Member*>(IoC::IoCExtensions::Resolve<Ts>())...});
  }

 private:
  std::vector<Member*> _handlers;
};

}  // namespace Shared::Core::Handler
