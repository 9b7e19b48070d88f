// Marker of a consent receiver: the consent service's receiver chain is every container object
// that implements it, in binding order.
#pragma once

#include <string_view>

#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Entity/Ump/UmpEntity.h"

namespace Shared::Service::Ump::Handlers {

class IUmpValueSyncHandler : public virtual Core::Handler::IHandler<const Entity::Ump::UmpEntity&> {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ump.Handlers.IUmpValueSyncHandler";
};

}  // namespace Shared::Service::Ump::Handlers
