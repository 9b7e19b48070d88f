// The framework's base scene behaviour.
#pragma once

#include "Platform/Engine/Behaviour.h"

namespace Shared::Core::IoC {

class SharedBehaviour : public Engine::Behaviour {
  ENGINE_COMPONENT("Shared.Core.IoC.SharedBehaviour")

 public:
  // An editor hook that nothing overrides or calls.
  virtual void GUIEditor() {}
};

}  // namespace Shared::Core::IoC
