// The shared part of the JSON repositories: key and default fixed at construction (the default
// from the JSON text of the class's entry) and the change event.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Shared/Core/Repository/DefaultRepository.h"
#include "Shared/Core/Repository/IJsonRepository.h"

namespace Shared::Core::Repository {

template <class T>
class JsonBaseRepository : public IJsonRepository<T>, public virtual IDefaultRepositoryExtensions {
 public:
  using ValueType = T;
  using typename IJsonRepository<T>::OnValueUpdated;

  const std::string& Name() const override { return _name; }
  const std::optional<T>& DefaultValue() const override { return _defaultValue; }
  OnValueUpdated& onValueUpdated() override { return _onValueUpdated; }

 protected:
  explicit JsonBaseRepository(RepositoryType type, std::string name = {}, std::optional<T> defaultValue = {})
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

}  // namespace Shared::Core::Repository
