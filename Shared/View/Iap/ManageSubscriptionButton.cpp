/*
 * Looks up the configured id when the button is tapped, not at start-up, and hands the result to
 * the purchase service.
 */
#include "Shared/View/Iap/ManageSubscriptionButton.h"

#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::View::Iap {

void ManageSubscriptionButton::Inject(Core::IoC::Resolver& resolver) {
  _itemRepository = resolver.Resolve<Repository::Iap::IIapItemRepository>();
  _iapService = resolver.Resolve<Service::Iap::IIapService>();
}

void ManageSubscriptionButton::Awake() {
  IoCBehaviour::Awake();
  Engine::Button* button = Utilities::SharedUtilities::GetOrAddComponent<Engine::Button>(sceneObject());
  Engine::Ref<ManageSubscriptionButton> self(this);
  // The handler resolves a Ref on each click instead of keeping a bare pointer, so a click that
  // outlives this component does nothing.
  button->onClick().Subscribe([self] {
    if (ManageSubscriptionButton* owner = self.Get()) owner->OnClick();
  });
}

void ManageSubscriptionButton::OnClick() {
  if (!_iapService) return;
  const Entity::Iap::IapItem* item = _itemRepository ? _itemRepository->GetById(productId) : nullptr;
  _iapService->RedirectingToSubscriptionManagementScreen(item ? item->ProductId : productId);
}

}  // namespace Shared::View::Iap
