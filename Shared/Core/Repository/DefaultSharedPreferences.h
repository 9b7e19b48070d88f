// The Android default shared preferences, where other libraries on the device (the consent SDK)
// keep values the app reads.
#pragma once

#include "Platform/Sdk/Android/Bridge.h"

namespace Shared::Core::Repository::Detail {

Sdk::Android::SharedPreferences DefaultSharedPreferences();

}  // namespace Shared::Core::Repository::Detail
