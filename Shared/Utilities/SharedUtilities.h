// The framework's shared helpers. The installer publishes the persistent holder object here.
#pragma once

#include "Platform/Engine/SceneObject.h"

namespace Shared::Utilities {

class SharedUtilities {
 public:
  static Engine::SceneObject* Holder();
  static void SetHolder(Engine::SceneObject* holder);
};

}  // namespace Shared::Utilities
