#include "Shared/Core/IoC/Container.h"

#include <algorithm>
#include <exception>

#include "Platform/Engine/Log.h"

namespace Shared::Core::IoC {

Container::~Container() {
  for (auto& hook : _disposing) {
    try {
      hook();
    } catch (const std::exception& e) {
      Engine::Log::Exception(e, "Container.OnDisposing");
    }
  }
  // Objects go in the reverse order of their creation, so each outlives those made after it (a
  // later one may hold a link to an earlier one). The bindings let go first, leaving the creation
  // list the last owner; given objects, which were there before any was made, go last.
  std::vector<std::shared_ptr<void>> given;
  for (auto& slot : _bindings) {
    if (slot->binding.create)
      slot->binding.instance.reset();
    else
      given.push_back(std::move(slot->binding.instance));
  }
  while (!_creationOrder.empty()) _creationOrder.pop_back();
  while (!given.empty()) given.pop_back();
}

void Container::Add(Binding binding) {
  auto slot = std::make_unique<Slot>();
  slot->binding = std::move(binding);
  if (slot->binding.instance) slot->state = Slot::State::Ready;
  _bindings.push_back(std::move(slot));
}

void Container::FinishInstall() {
  _installed = true;
  // Index-based: creating one object may not add bindings, but keep it safe if it does.
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    Slot& slot = *_bindings[i];
    if ((slot.binding.eager || slot.binding.initialize) && slot.state == Slot::State::Unmade)
      Obtain(slot, slot.binding.contracts.front().first);
  }
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    Slot& slot = *_bindings[i];
    if (!slot.binding.initialize || slot.initialized || slot.state != Slot::State::Ready) continue;
    slot.initialized = true;
    // As with the creation hook, one failing object does not stop the others.
    try {
      slot.binding.initialize(slot.binding.instance.get());
    } catch (const std::exception& e) {
      Engine::Log::Error("Container: initialising " + slot.binding.fullName + " failed: " + e.what());
    }
  }
}

std::vector<std::string> Container::CreatedNames() const { return _createdNames; }

const Container::Slot* Container::FindFirst(TypeKey key) const {
  for (const auto& slot : _bindings)
    for (const auto& [k, cast] : slot->binding.contracts)
      if (k == key) return slot.get();
  return nullptr;
}

void* Container::Cast(const Slot& slot, TypeKey key) const {
  for (const auto& [k, cast] : slot.binding.contracts)
    if (k == key) return cast(slot.binding.instance.get());
  return nullptr;
}

void* Container::Obtain(Slot& slot, TypeKey key) {
  if (slot.state == Slot::State::Constructing) {
    std::string chain;
    for (const Slot* s : _constructing) chain += s->binding.fullName + " -> ";
    chain += slot.binding.fullName;
    throw InjectionException("Container: cycle while constructing " + chain);
  }
  if (slot.state == Slot::State::Unmade) {
    slot.state = Slot::State::Constructing;
    _constructing.push_back(&slot);
    try {
      slot.binding.instance = slot.binding.create();
    } catch (...) {
      _constructing.pop_back();
      slot.state = Slot::State::Unmade;
      throw;
    }
    _constructing.pop_back();
    // Ready before injection: an object that another one needs back during its own injection
    // is handed out as it is (two-phase creation).
    slot.state = Slot::State::Ready;
    _creationOrder.push_back(slot.binding.instance);
    _createdNames.push_back(slot.binding.fullName);
    void* self = slot.binding.instance.get();
    // A failed injection or hook leaves the object as far as it got; start-up goes on.
    try {
      if (slot.binding.inject) slot.binding.inject(self, *this);
    } catch (const std::exception& e) {
      Engine::Log::Error("Container: injecting " + slot.binding.fullName + " failed: " + e.what());
    } catch (...) {
      Engine::Log::Error("Container: injecting " + slot.binding.fullName + " failed");
    }
    try {
      if (slot.binding.onCreated) slot.binding.onCreated(self);
    } catch (const std::exception& e) {
      Engine::Log::Error("Container: the creation hook of " + slot.binding.fullName + " failed: " + e.what());
    } catch (...) {
      Engine::Log::Error("Container: the creation hook of " + slot.binding.fullName + " failed");
    }
  }
  return Cast(slot, key);
}

void* Container::ResolveRaw(TypeKey key, std::string_view name, bool required) {
  for (auto& slot : _bindings)
    for (const auto& [k, cast] : slot->binding.contracts)
      if (k == key) return Obtain(*slot, key);
  if (required) throw InjectionException("Container: nothing is bound to " + std::string(name));
  return nullptr;
}

std::vector<void*> Container::ResolveAllRaw(TypeKey key) {
  std::vector<void*> out;
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    Slot& slot = *_bindings[i];
    for (const auto& [k, cast] : slot.binding.contracts)
      if (k == key) {
        out.push_back(Obtain(slot, key));
        break;
      }
  }
  return out;
}

}  // namespace Shared::Core::IoC
