// Run once Firebase has started: asks for the app's installation id, for diagnostics only. A
// failed request is logged and otherwise ignored.
#pragma once

#include <string_view>

#include "Shared/Service/Firebase/IFirebaseService.h"

namespace Shared::Service::Firebase {

class MobileFirebaseInstallationIdPostInitHandler final : public IFirebaseService::IPostInitHandler {
 public:
  static constexpr std::string_view Tag = "FirebaseInstallationIdPostInitHandler";

  void Handle(const Sdk::Firebase::FirebaseApp& app) override;
};

}  // namespace Shared::Service::Firebase
