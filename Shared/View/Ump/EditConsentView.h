// The settings screen's button that shows the consent form again. It is offered only when a
// consent service is bound and consent is Required or Obtained (checked each time the view
// becomes active); after an edit, whatever its outcome, the screen the player returns to is
// tracked.
#pragma once

#include <string>

#include "Platform/Engine/Routine.h"
#include "Platform/Engine/UI/Button.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Service/Ump/IUmpService.h"

namespace Shared::View::Ump {

class EditConsentView : public Core::IoC::IoCBehaviour {
  ENGINE_COMPONENT("Shared.View.Ump.EditConsentView")

 public:
  // Editor-set; the root is not used by the code.
  Engine::Ref<Engine::SceneObject> rootObject;
  Engine::Ref<Engine::Button> editButton;
  std::string trackingScreenAfterCloseEditConsent = "settings";

  void Inject(Core::IoC::Resolver& resolver) override;
  void OnEnable() override;
  void Start() override;

 private:
  // The routine stops with the view's object, so `self` outlives it.
  static Engine::Routine CREditConsent(EditConsentView* self);

  Service::Ump::IUmpService* _umpService = nullptr;
};

}  // namespace Shared::View::Ump
