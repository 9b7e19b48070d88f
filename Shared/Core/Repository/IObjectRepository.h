// A record of type T kept as a value, with a default and an event that hears the old and the new
// value of every change.
#pragma once

#include <any>
#include <optional>
#include <string>

#include "Platform/Engine/Event.h"

namespace Shared::Core::Repository {

template <class T>
class IObjectRepository {
 public:
  // (old value, none when there was none; new value)
  using OnValueUpdated = Engine::Event<const std::optional<T>&, const T&>;

  virtual ~IObjectRepository() = default;

  virtual const std::string& Name() const = 0;
  virtual const std::optional<T>& DefaultValue() const = 0;
  virtual OnValueUpdated& onValueUpdated() = 0;
  virtual std::optional<T> Get() const = 0;
  virtual void Save(const T& ob) = 0;
  // The typed Save when `ob` holds a T; anything else is ignored.
  virtual void Save(const std::any& ob) = 0;
  virtual bool IsExisted() const = 0;
  virtual void Delete() = 0;
};

}  // namespace Shared::Core::Repository
