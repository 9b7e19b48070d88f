/*
 * Saves before raising the events, so a listener that calls Get already reads the new value.
 */
#include "Shared/Core/Repository/IntPreferenceRepository.h"

#include "Platform/Engine/Prefs.h"
#include "Shared/Core/Repository/RepositoryEvents.h"

namespace Shared::Core::Repository {

int IntPreferenceRepository::Get() const { return Engine::Prefs::GetInt(Name(), DefaultValue()); }

void IntPreferenceRepository::Set(int newValue) {
  int old = Get();
  // An absent key reads as the default, so setting the default then stores nothing.
  if (newValue == old) return;
  Engine::Prefs::SetInt(Name(), newValue);
  Engine::Prefs::Save();
  onIntValueUpdated().Invoke(old, newValue);
  RepositoryEvents::OnIntValueChangedEvent().Invoke(this, old, newValue);
}

// Raises no event, even when the value read changes.
void IntPreferenceRepository::Delete() {
  Engine::Prefs::DeleteKey(Name());
  Engine::Prefs::Save();
}

}  // namespace Shared::Core::Repository
