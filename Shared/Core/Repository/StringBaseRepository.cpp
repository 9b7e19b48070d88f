/*
 * Settles the key and default once, while the repository is constructed.
 */
#include "Shared/Core/Repository/StringBaseRepository.h"

#include <utility>

namespace Shared::Core::Repository {

StringBaseRepository::StringBaseRepository(RepositoryType type, std::string name, std::string defaultValue)
    : _name(std::move(name)), _defaultValue(std::move(defaultValue)) {
  // An empty name takes both from the type's full name, so a default passed without a name is
  // replaced.
  if (_name.empty()) {
    _name = DefaultRepositoryExtensions::GetRepositoryName(type.fullName);
    _defaultValue = DefaultRepositoryExtensions::GetRepositoryString(type.fullName).value_or("");
  }
  DefaultRepositoryExtensions::RequireName(_name, type);
}

}  // namespace Shared::Core::Repository
