// The ad mediation SDK's "do_not_sell" metadata from the US-privacy string, where GDPR applies.
#pragma once

#include <string_view>

#include "Shared/Service/Ump/Handlers/IUmpValueSyncHandler.h"

namespace Shared::Service::Ump::Handlers {

class LevelPlayUmpValueSyncHandler final : public IUmpValueSyncHandler {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ump.Handlers.LevelPlayUmpValueSyncHandler";

  void Handle(const Entity::Ump::UmpEntity& e) override;
};

}  // namespace Shared::Service::Ump::Handlers
