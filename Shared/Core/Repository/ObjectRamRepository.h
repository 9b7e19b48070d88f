// Records kept in memory only. The base fixes key and default at construction as the JSON
// repositories do; the in-memory form starts from the default at every app start.
#pragma once

#include <any>
#include <concepts>
#include <optional>
#include <string>
#include <utility>

#include "Shared/Core/Repository/DefaultRepository.h"
#include "Shared/Core/Repository/IObjectRepository.h"

namespace Shared::Core::Repository {

template <class T>
class ObjectBaseRepository : public IObjectRepository<T>, public virtual IDefaultRepositoryExtensions {
 public:
  using typename IObjectRepository<T>::OnValueUpdated;

  const std::string& Name() const override { return _name; }
  const std::optional<T>& DefaultValue() const override { return _defaultValue; }
  OnValueUpdated& onValueUpdated() override { return _onValueUpdated; }

  void Save(const std::any& ob) override {
    if (const T* value = std::any_cast<T>(&ob)) Save(*value);
  }
  using IObjectRepository<T>::Save;

 protected:
  explicit ObjectBaseRepository(RepositoryType type, std::string name = {}, std::optional<T> defaultValue = {})
      : _name(std::move(name)), _defaultValue(std::move(defaultValue)) {
    if (_name.empty()) {
      _name = DefaultRepositoryExtensions::GetRepositoryName(type.fullName);
      _defaultValue = DefaultRepositoryExtensions::GetRepositoryObject<T>(type.fullName);
    }
    DefaultRepositoryExtensions::RequireName(_name, type);
  }

 private:
  std::string _name;
  std::optional<T> _defaultValue;
  OnValueUpdated _onValueUpdated;
};

// Values have no identity here: saving a value equal to the current one (for types that compare)
// is no change, as saving the same object again; a type without == counts every save as a change.
template <class T>
class ObjectRamRepository : public ObjectBaseRepository<T> {
 public:
  static constexpr std::string_view kFullName = "Shared.Core.Repository.ObjectRamRepository";
  static constexpr std::string_view Tag = "ObjectRamRepository";

  ObjectRamRepository(std::string name, std::optional<T> defaultValue)
      : ObjectRamRepository(RepositoryType(kFullName), std::move(name), std::move(defaultValue)) {}

  std::optional<T> Get() const override { return _value; }
  void Save(const T& ob) override {
    if constexpr (std::equality_comparable<T>)
      if (_value && *_value == ob) return;
    std::optional<T> old = std::exchange(_value, ob);
    this->onValueUpdated().Invoke(old, ob);
  }
  using ObjectBaseRepository<T>::Save;
  bool IsExisted() const override { return _value.has_value(); }
  // Back to the default, without an event.
  void Delete() override { _value = this->DefaultValue(); }

 protected:
  explicit ObjectRamRepository(RepositoryType type, std::string name = {}, std::optional<T> defaultValue = {})
      : ObjectBaseRepository<T>(type, std::move(name), std::move(defaultValue)), _value(this->DefaultValue()) {}

 private:
  std::optional<T> _value;
};

}  // namespace Shared::Core::Repository
