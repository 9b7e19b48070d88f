// The members of a marker interface's chain: every container object bound to the marker that
// also implements the chain's handler interface, in binding order. Resolving creates the lazy
// ones; objects of the marker without the handler interface are passed over.
#pragma once

#include <vector>

#include "Platform/Engine/Log.h"
#include "Shared/Core/IoC/IoCExtensions.h"

namespace Shared::Core::Handler {

template <class HandlerInterface, class Marker>
std::vector<HandlerInterface*> MarkerMembers() {
  std::vector<HandlerInterface*> members;
  auto bound = IoC::IoCExtensions::ResolveAll<Marker>();
  if (!bound) {
    Engine::Log::Warning("MarkerMembers: no container yet, the chain is empty");
    return members;
  }
  for (Marker* m : *bound)
    if (auto* h = dynamic_cast<HandlerInterface*>(m)) members.push_back(h);
  return members;
}

}  // namespace Shared::Core::Handler
