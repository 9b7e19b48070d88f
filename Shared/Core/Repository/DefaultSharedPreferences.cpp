/*
 * Asks the current Android bridge for the default shared preferences on each call.
 */
#include "Shared/Core/Repository/DefaultSharedPreferences.h"

namespace Shared::Core::Repository::Detail {

Sdk::Android::SharedPreferences DefaultSharedPreferences() {
  return Sdk::Android::Bridge::Current().GetDefaultSharedPreferences();
}

}  // namespace Shared::Core::Repository::Detail
