// Firebase Analytics' consent settings from the TCF purposes, where GDPR applies. It does not
// test whether Firebase is usable: the consent service guards each receiver.
#pragma once

#include <string_view>

#include "Shared/Service/Ump/Handlers/IUmpValueSyncHandler.h"

namespace Shared::Service::Ump::Handlers {

class FirebaseUmpValueSyncHandler final : public IUmpValueSyncHandler {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ump.Handlers.FirebaseUmpValueSyncHandler";
  static constexpr int kPurposeCount = 11;

  void Handle(const Entity::Ump::UmpEntity& e) override;
};

}  // namespace Shared::Service::Ump::Handlers
