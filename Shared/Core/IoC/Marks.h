// Registration marks: which classes the installer binds and whether the container creates them
// eagerly. The marks are tried in the order component, repository, service.
#pragma once

namespace Shared::Core::IoC {

enum class MarkKind { Component, Repository, Service, SignalEvent };

struct BaseAttribute {
  MarkKind kind;
  bool Lazy = true;

 protected:
  constexpr BaseAttribute(MarkKind k, bool lazy) : kind(k), Lazy(lazy) {}
};

struct ComponentAttribute : BaseAttribute {
  constexpr explicit ComponentAttribute(bool lazy = true) : BaseAttribute(MarkKind::Component, lazy) {}
};
struct RepositoryAttribute : BaseAttribute {
  constexpr explicit RepositoryAttribute(bool lazy = true) : BaseAttribute(MarkKind::Repository, lazy) {}
};
struct ServiceAttribute : BaseAttribute {
  constexpr explicit ServiceAttribute(bool lazy = true) : BaseAttribute(MarkKind::Service, lazy) {}
};
// For signal classes; no class of this system carries it.
struct SignalEventAttribute : BaseAttribute {
  constexpr explicit SignalEventAttribute(bool lazy = true) : BaseAttribute(MarkKind::SignalEvent, lazy) {}
};

}  // namespace Shared::Core::IoC
