// Marker of an ad partner's receiver of the age-gate answers: the service's partner chain is every
// container object that implements it, in binding order.
#pragma once

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Entity/ParentControl/ParentControlEntity.h"

namespace Shared::Service::ParentControl {

class IParentControlSyncHandler
    : public virtual Core::Handler::IHandler<const Entity::ParentControl::ParentControlEntity&> {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.ParentControl.IParentControlSyncHandler";
};

}  // namespace Shared::Service::ParentControl
