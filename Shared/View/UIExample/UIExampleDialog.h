// The sample dialog of the UI bindings: its label shows the sample integer and follows it.
#pragma once

#include "Platform/Engine/UI/Text.h"
#include "Shared/Core/IoC/SharedBehaviour.h"
#include "Shared/Core/View/UIViewRoles.h"
#include "Shared/Utilities/ISharedUtility.h"

namespace Shared::View::UIExample {

class UIExampleDialog : public Core::IoC::SharedBehaviour,
                        public Core::View::IUIDialog,
                        public virtual Utilities::ISharedUtility {
  ENGINE_COMPONENT("Shared.View.UIExample.UIExampleDialog")

 public:
  // Editor-set.
  Engine::Ref<Engine::Text> textLabel;

  void Awake() override;
};

}  // namespace Shared::View::UIExample
