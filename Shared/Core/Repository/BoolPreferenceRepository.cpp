/*
 * Maps a flag to a stored int; setting an unstored flag to the default it reads as writes nothing
 * and notifies nobody.
 */
#include "Shared/Core/Repository/BoolPreferenceRepository.h"

#include "Platform/Engine/Prefs.h"

namespace Shared::Core::Repository {

bool BoolPreferenceRepository::Get() const {
  return Engine::Prefs::GetInt(Name(), _realDefaultValue ? True : False) == True;
}

void BoolPreferenceRepository::Set(bool newValue) {
  if (newValue == Get()) return;
  Engine::Prefs::SetInt(Name(), newValue ? True : False);
  Engine::Prefs::Save();
  Notify(newValue);
}

}  // namespace Shared::Core::Repository
