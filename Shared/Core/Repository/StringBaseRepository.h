// The shared part of the string repositories: key and default fixed at construction and the
// change event.
#pragma once

#include <string>

#include "Shared/Core/Repository/DefaultRepository.h"
#include "Shared/Core/Repository/IStringRepository.h"

namespace Shared::Core::Repository {

class StringBaseRepository : public IStringRepository, public virtual IDefaultRepositoryExtensions {
 public:
  const std::string& Name() const override { return _name; }
  const std::string& DefaultValue() const override { return _defaultValue; }
  OnValueUpdated& onValueUpdated() override { return _onValueUpdated; }

 protected:
  explicit StringBaseRepository(RepositoryType type, std::string name = {}, std::string defaultValue = {});

 private:
  std::string _name;
  std::string _defaultValue;
  OnValueUpdated _onValueUpdated;
};

}  // namespace Shared::Core::Repository
