// A debugging view that holds the sample integer and a sample dialog; it has no operations.
#pragma once

#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Core/Repository/IIntRepository.h"
#include "Shared/View/UIExample/UIExampleDialog.h"

namespace Shared::View::UIExample {

class UISystemDebugger : public Core::IoC::IoCBehaviour {
  ENGINE_COMPONENT("Shared.View.UIExample.UISystemDebugger")

 public:
  void Inject(Core::IoC::Resolver& resolver) override;

 private:
  Core::Repository::IIntRepository* _intRepository = nullptr;
  Engine::Ref<UIExampleDialog> _dialog;
};

}  // namespace Shared::View::UIExample
