// Writes the IAB US-privacy string where the consent SDK keeps it: the Android default shared
// preferences.
#pragma once

#include <string>

#include "Platform/Sdk/Android/Bridge.h"

namespace AdsTesting {

inline void StoreUsPrivacy(const std::string& value) {
  Sdk::Android::Bridge::Current().GetDefaultSharedPreferences().edit().putString("IABUSPrivacy_String", value).commit();
}

}  // namespace AdsTesting
