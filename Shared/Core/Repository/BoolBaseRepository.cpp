/*
 * Settles a flag's key and default at construction and announces its changes. The derived
 * repositories store a new value before they call Notify, so a listener that calls Get already
 * sees it.
 */
#include "Shared/Core/Repository/BoolBaseRepository.h"

#include <algorithm>
#include <utility>

#include "Shared/Core/Repository/RepositoryEvents.h"

namespace Shared::Core::Repository {

BoolBaseRepository::BoolBaseRepository(RepositoryType type, std::string name, bool defaultValue)
    : _name(std::move(name)), _defaultValue(defaultValue) {
  // A given name keeps the given default too; an empty one replaces both with the class's entry.
  if (_name.empty()) {
    _name = DefaultRepositoryExtensions::GetRepositoryName(type.fullName);
    _defaultValue = DefaultRepositoryExtensions::GetRepositoryBool(type.fullName);
  }
  // Still needed after the lookup, because an entry may itself hold an empty name.
  DefaultRepositoryExtensions::RequireName(_name, type);
}

IBoolRepository& BoolBaseRepository::AddHandlers(
    std::initializer_list<std::shared_ptr<IValueChangedHandler>> handlers) {
  for (const auto& handler : handlers)
    if (handler && std::find(_handlers.begin(), _handlers.end(), handler) == _handlers.end())
      _handlers.push_back(handler);
  return *this;
}

void BoolBaseRepository::Notify(bool newValue) {
  _onValueChanged.Invoke(newValue);
  // A handler may add handlers; those hear the next change.
  for (const auto& handler : std::vector(_handlers)) handler->OnValueChanged(newValue);
  RepositoryEvents::OnBoolValueChangedEvent().Invoke(this, newValue);
}

}  // namespace Shared::Core::Repository
