// A short message (a toast) shown by the UI scene: a text label that rises and fades out.
#pragma once

#include <string>

#include "Platform/Engine/UI/Text.h"
#include "Shared/Core/IoC/SharedBehaviour.h"
#include "Shared/Core/View/UIViewRoles.h"

namespace Shared::Core::View::FloatingMessage {

class FloatingMessage : public IoC::SharedBehaviour, public IUIFloatingMessage {
  ENGINE_COMPONENT("Shared.Core.View.FloatingMessage.FloatingMessage")

 public:
  // Editor-set; when none is set, the label on the same object is found and kept on first use.
  Engine::Ref<Engine::Text> messageText;

  void SetText(std::string text) override;
};

}  // namespace Shared::Core::View::FloatingMessage
