/*
 * Start copies the stored choice into the toggle and then listens for changes, which go back to
 * the consent service. The service is optional, so both directions check for it.
 */
#include "Shared/View/Ump/DoNotSellToggleView.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

namespace Shared::View::Ump {

void DoNotSellToggleView::Inject(Core::IoC::Resolver& resolver) {
  _umpService = resolver.TryResolve<Service::Ump::IUmpService>();
}

void DoNotSellToggleView::Start() {
  if (!_toggleDoNotSell) _toggleDoNotSell = GetComponent<Engine::Toggle>();
  Engine::Toggle* toggle = _toggleDoNotSell.Get();
  if (!toggle) {
    Engine::Log::Error("DoNotSellToggleView->Start: no toggle on " + sceneObject().name());
    return;
  }
  // Set without notifying, so showing the stored choice is not taken for a change by the player.
  toggle->SetIsOnWithoutNotify(_umpService && _umpService->IsTurnOn());
  // The toggle may be on another object and outlive this view, hence the Ref.
  Engine::Ref<DoNotSellToggleView> self(this);
  toggle->onValueChanged().Subscribe([self](bool isOn) {
    if (DoNotSellToggleView* view = self.Get()) view->OnToggleChanged(isOn);
  });
}

void DoNotSellToggleView::OnToggleChanged(bool isOn) {
  if (Engine::Application::isEditor()) return;
  if (_umpService) _umpService->UpdateUsPrivacyValue(isOn);
}

}  // namespace Shared::View::Ump
