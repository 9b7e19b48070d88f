/*
 * Converts between the value and its stored decimal text, so 42 is kept as "42". Set compares
 * numbers rather than texts, and saves before notifying the own event and then the hub.
 */
#include "Shared/Core/Repository/LongPreferenceRepository.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Prefs.h"
#include "Shared/Core/Repository/RepositoryEvents.h"
#include "Shared/Utils/NumberText.h"

namespace Shared::Core::Repository {

std::int64_t LongPreferenceRepository::Get() const {
  std::string text = Engine::Prefs::GetString(Name());
  // An absent key and an empty stored text both give the default, with nothing logged.
  if (text.empty()) return DefaultValue();
  if (std::optional<std::int64_t> value = Utils::NumberText::ParseInteger(text)) return *value;
  Engine::Log::Error("LongPreferenceRepository->Get: the stored '" + text + "' of " + Name() +
                     " is not a 64-bit integer; the default is used");
  return DefaultValue();
}

void LongPreferenceRepository::Set(std::int64_t newValue) {
  std::int64_t old = Get();
  if (newValue == old) return;
  Engine::Prefs::SetString(Name(), std::to_string(newValue));
  Engine::Prefs::Save();
  onValueUpdated().Invoke(old, newValue);
  RepositoryEvents::OnLongValueChangedEvent().Invoke(this, old, newValue);
}

// Later reads fall back to the default, but listeners are not told.
void LongPreferenceRepository::Delete() {
  Engine::Prefs::DeleteKey(Name());
  Engine::Prefs::Save();
}

}  // namespace Shared::Core::Repository
