// Registration marks: which classes the installer binds and whether the container creates them
// eagerly. The marks are tried in the order component, repository, service.
#pragma once

namespace Shared::Core::IoC {

enum class MarkKind { Component, Repository, Service, SignalEvent };

// A mark is read-only once made: which mark it is, and whether its class may wait for its first use.
class BaseAttribute {
 public:
  constexpr MarkKind kind() const { return _kind; }
  constexpr bool Lazy() const { return _lazy; }

 protected:
  constexpr BaseAttribute(MarkKind kind, bool lazy) : _kind(kind), _lazy(lazy) {}

 private:
  MarkKind _kind;
  bool _lazy;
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
