// The dependency-injection container: single-instance bindings of a class to itself and to the
// interfaces it implements, created eagerly when installing ends or lazily at the first request.
// Creation has two phases (construct, then Inject), so services may refer to each other in cycles;
// the creation hook of a binding runs after injection.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/TypeName.h"
#include "Shared/Core/IoC/IContainerInitializable.h"

namespace Shared::Core::IoC {

using TypeKey = const void*;

template <class T>
TypeKey KeyOf() {
  static const char key = 0;
  return &key;
}

// The name of a contract for messages: its full name when it declares one.
template <class T>
std::string_view ContractName() {
  if constexpr (Engine::NamedType<T>)
    return T::kFullName;
  else
    return "(unnamed contract)";
}

// A contract asked for and not bound, or a cycle during construction.
class InjectionException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What an object's Inject receives.
class Resolver {
 public:
  virtual ~Resolver() = default;
  // The object bound to T; throws InjectionException when none is.
  template <class T>
  T* Resolve() {
    return static_cast<T*>(ResolveRaw(KeyOf<T>(), ContractName<T>(), true));
  }
  // The object bound to T, or null.
  template <class T>
  T* TryResolve() {
    return static_cast<T*>(ResolveRaw(KeyOf<T>(), ContractName<T>(), false));
  }
  // Every object bound to T, in binding order (lazy ones are created).
  template <class T>
  std::vector<T*> ResolveAll() {
    std::vector<T*> out;
    for (void* p : ResolveAllRaw(KeyOf<T>())) out.push_back(static_cast<T*>(p));
    return out;
  }

 protected:
  virtual void* ResolveRaw(TypeKey key, std::string_view name, bool required) = 0;
  virtual std::vector<void*> ResolveAllRaw(TypeKey key) = 0;
};

// A class whose members are filled from the container (Inject(Resolver&) is then called).
template <class T>
concept Injectable = requires(T& t, Resolver& r) {
  t.Inject(r);
};

// One binding: an implementation, the contracts it answers (itself first), how to create and
// fill it, and the hook run with each object the container creates for it.
struct Binding {
  std::string fullName;
  bool eager = false;
  std::vector<std::pair<TypeKey, void* (*)(void*)>> contracts;
  std::function<std::shared_ptr<void>()> create;  // phase 1; null for a given instance
  std::function<void(void*, Resolver&)> inject;   // phase 2; may be null
  std::function<void(void*)> onCreated;           // after injection; may be null
  // Set when the class is an IContainerInitializable: called once when installing ends.
  std::function<void(void*)> initialize;
  std::shared_ptr<void> instance;  // given or created
};

template <class Impl, class... Interfaces>
std::vector<std::pair<TypeKey, void* (*)(void*)>> ContractsOf() {
  static_assert((std::is_base_of_v<Interfaces, Impl> && ...), "a binding's contracts must be bases of it");
  return {{KeyOf<Impl>(), [](void* p) -> void* { return p; }},
          {KeyOf<Interfaces>(), [](void* p) -> void* { return static_cast<Interfaces*>(static_cast<Impl*>(p)); }}...};
}

// A binding of Impl (default-constructed) to itself and Interfaces.
template <class Impl, class... Interfaces>
Binding MakeBinding(std::string fullName, bool eager, std::function<void(Impl*)> onCreated = {}) {
  Binding b;
  b.fullName = std::move(fullName);
  b.eager = eager;
  b.contracts = ContractsOf<Impl, Interfaces...>();
  if constexpr (std::is_default_constructible_v<Impl>) {
    b.create = [] { return std::shared_ptr<void>(std::make_shared<Impl>()); };
  } else {
    // A class that needs constructor arguments is bound but cannot be made by the container.
    b.create = [name = b.fullName]() -> std::shared_ptr<void> {
      throw InjectionException("Container: " + name + " has no constructor without arguments");
    };
  }
  if constexpr (Injectable<Impl>) b.inject = [](void* p, Resolver& r) { static_cast<Impl*>(p)->Inject(r); };
  if (onCreated) b.onCreated = [hook = std::move(onCreated)](void* p) { hook(static_cast<Impl*>(p)); };
  if constexpr (std::is_base_of_v<IContainerInitializable, Impl>)
    b.initialize = [](void* p) { static_cast<IContainerInitializable*>(static_cast<Impl*>(p))->Initialize(); };
  return b;
}

class Container final : public Resolver {
 public:
  Container() = default;
  ~Container() override;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  // Adds a binding; bindings keep the order in which they are added.
  void Add(Binding binding);
  // Binds a given object (not created, not injected, no hook) to itself and Interfaces.
  template <class Impl, class... Interfaces>
  void BindInstance(std::shared_ptr<Impl> object, std::string fullName) {
    Binding b;
    b.fullName = std::move(fullName);
    b.contracts = ContractsOf<Impl, Interfaces...>();
    b.instance = std::move(object);
    Add(std::move(b));
  }
  // Ends installing: creates the eager bindings and those that are IContainerInitializable, in
  // binding order, then calls Initialize() once on each of the latter, in binding order.
  void FinishInstall();
  bool installed() const { return _installed; }
  // Runs `hook` when the container is destroyed, before any of its objects goes, so whoever keeps
  // raw pointers to them (the per-frame list) can let go first.
  void OnDisposing(std::function<void()> hook) { _disposing.push_back(std::move(hook)); }

  // Fills an object created elsewhere.
  template <class T>
  requires Injectable<T>
  void Inject(T& object) { object.Inject(*this); }

  // Whether any binding answers T.
  template <class T>
  bool HasBinding() const {
    return FindFirst(KeyOf<T>()) != nullptr;
  }
  std::size_t bindingCount() const { return _bindings.size(); }
  // Full names of the created objects, in creation order.
  std::vector<std::string> CreatedNames() const;

 protected:
  void* ResolveRaw(TypeKey key, std::string_view name, bool required) override;
  std::vector<void*> ResolveAllRaw(TypeKey key) override;

 private:
  struct Slot {
    Binding binding;
    enum class State { Unmade, Constructing, Ready } state = State::Unmade;
    bool initialized = false;
  };
  const Slot* FindFirst(TypeKey key) const;
  void* Obtain(Slot& slot, TypeKey key);
  void* Cast(const Slot& slot, TypeKey key) const;

  std::vector<std::unique_ptr<Slot>> _bindings;
  std::vector<std::shared_ptr<void>> _creationOrder;  // released in reverse
  std::vector<std::string> _createdNames;
  std::vector<const Slot*> _constructing;
  bool _installed = false;
  std::vector<std::function<void()>> _disposing;
};

}  // namespace Shared::Core::IoC
