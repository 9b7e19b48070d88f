// Fyber's GDPR consent, consent string and US-privacy string, where GDPR applies.
#pragma once

#include <string_view>

#include "Shared/Service/Ump/Handlers/Android/AndroidFyber.h"
#include "Shared/Service/Ump/Handlers/IUmpValueSyncHandler.h"

namespace Shared::Service::Ump::Handlers::Android {

class FyberUmpValueSyncHandler final : public IUmpValueSyncHandler {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.Ump.Handlers.Android.FyberUmpValueSyncHandler";

  void Handle(const Entity::Ump::UmpEntity& e) override;

 private:
  AndroidFyber _fyber;
};

}  // namespace Shared::Service::Ump::Handlers::Android
