// InMobi's GDPR consent and US-privacy string, whether GDPR applies or not.
#pragma once

#include <string_view>

#include "Shared/Service/Ump/Handlers/ISharedInMobi.h"
#include "Shared/Service/Ump/Handlers/IUmpValueSyncHandler.h"

namespace Shared::Service::Ump::Handlers {

class InMobiUmpValueSyncHandler final : public IUmpValueSyncHandler {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ump.Handlers.InMobiUmpValueSyncHandler";

  void Handle(const Entity::Ump::UmpEntity& e) override;

 private:
  // One bridge for every receiver of the process.
  static ISharedInMobi& InMobi();
};

}  // namespace Shared::Service::Ump::Handlers
