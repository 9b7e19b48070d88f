/*
 * Compares, stores, flushes and then announces, in that order, so a handler that calls Get already
 * reads the new text.
 */
#include "Shared/Core/Repository/StringPreferenceRepository.h"

#include "Platform/Engine/Prefs.h"
#include "Shared/Core/Repository/RepositoryEvents.h"

namespace Shared::Core::Repository {

std::string StringPreferenceRepository::Get() const { return Engine::Prefs::GetString(Name(), DefaultValue()); }

bool StringPreferenceRepository::Set(const std::string& diffValue) {
  std::string old = Get();
  // False means unchanged, not failed: setting a missing key to its default value writes nothing
  // and raises no event.
  if (diffValue == old) return false;
  Engine::Prefs::SetString(Name(), diffValue);
  Engine::Prefs::Save();
  onValueUpdated().Invoke(old, diffValue);
  RepositoryEvents::OnStringValueChangedEvent().Invoke(this, old, diffValue);
  return true;
}

void StringPreferenceRepository::Delete() {
  Engine::Prefs::DeleteKey(Name());
  Engine::Prefs::Save();
}

}  // namespace Shared::Core::Repository
