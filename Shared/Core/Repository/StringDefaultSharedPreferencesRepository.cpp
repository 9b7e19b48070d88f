/*
 * Writes a text through the preferences object taken at construction, using the key that the base
 * class settled. An empty name makes the base derive key and default from kFullName.
 */
#include "Shared/Core/Repository/StringDefaultSharedPreferencesRepository.h"

#include <stdexcept>
#include <utility>

#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::Core::Repository {

StringDefaultSharedPreferencesRepository::StringDefaultSharedPreferencesRepository(std::string name,
                                                                                   std::string defaultValue)
    : StringBaseRepository(RepositoryType(kFullName), std::move(name), std::move(defaultValue)),
      _sharedPreferences(Utilities::SharedUtilities::GetDefaultSharedPreferences()) {}

bool StringDefaultSharedPreferencesRepository::Set(const std::string& diffValue) {
  Sdk::Android::SharedPreferencesEditor editor = _sharedPreferences.edit();
  // putString only stages the value in this editor; nothing is stored until commit, which writes
  // synchronously and reports the outcome.
  editor.putString(Name(), diffValue);
  return editor.commit();
}

void StringDefaultSharedPreferencesRepository::Delete() {
  throw std::logic_error("StringDefaultSharedPreferencesRepository->Delete: not implemented");
}

}  // namespace Shared::Core::Repository
