// Opens the store's subscription management for a product: `productId` may be an item id of the
// catalogue (its store product id is used) or a store product id (used as it is). The button on
// the same object, added when missing.
#pragma once

#include <string>

#include "Platform/Engine/UI/Button.h"
#include "Shared/Core/IoC/IoCBehaviour.h"
#include "Shared/Repository/Iap/IIapItemRepository.h"
#include "Shared/Service/Iap/IIapService.h"

namespace Shared::View::Iap {

class ManageSubscriptionButton : public Core::IoC::IoCBehaviour {
  ENGINE_COMPONENT("Shared.View.Iap.ManageSubscriptionButton")

 public:
  // Editor-set.
  std::string productId;

  void Inject(Core::IoC::Resolver& resolver) override;
  void Awake() override;

 private:
  void OnClick();

  Repository::Iap::IIapItemRepository* _itemRepository = nullptr;
  Service::Iap::IIapService* _iapService = nullptr;
};

}  // namespace Shared::View::Iap
