// A scene behaviour that takes its dependencies from the container when it wakes. A subclass that
// overrides Awake injects itself there as well (by calling IoCBehaviour::Awake or
// IoCExtensions::InjectDependencies).
#pragma once

#include "Shared/Core/IoC/IIoC.h"
#include "Shared/Core/IoC/IoCExtensions.h"
#include "Shared/Core/IoC/SharedBehaviour.h"

namespace Shared::Core::IoC {

class IoCBehaviour : public SharedBehaviour, public IIoC {
  ENGINE_COMPONENT("Shared.Core.IoC.IoCBehaviour")

 public:
  void Awake() override { IoCExtensions::InjectDependencies(*this); }
};

}  // namespace Shared::Core::IoC
