// A record of type T stored as JSON text, with a default and an event that hears every saved value.
// Get returns a copy: nothing a caller does to it reaches the store or the default.
#pragma once

#include <optional>
#include <string>

#include "Platform/Engine/Event.h"

namespace Shared::Core::Repository {

template <class T>
class IJsonRepository {
 public:
  // (new value)
  using OnValueUpdated = Engine::Event<const T&>;

  virtual ~IJsonRepository() = default;

  virtual const std::string& Name() const = 0;
  // None when the repository has no default.
  virtual const std::optional<T>& DefaultValue() const = 0;
  virtual OnValueUpdated& onValueUpdated() = 0;
  // The stored record, or the default while nothing is stored.
  virtual std::optional<T> Get() const = 0;
  virtual void Save(const T& ob) = 0;
  virtual bool IsExisted() const = 0;
  virtual void Delete() = 0;
};

}  // namespace Shared::Core::Repository
