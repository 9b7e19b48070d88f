// The offer of a newer store version of the app. One operation at a time carries the update's
// steps; it never succeeds: it fails with the reason, or stays pending while the store installs
// the update and restarts the app.
#pragma once

#include <memory>
#include <string_view>

#include "Shared/Core/Async/IAsyncOperation.h"
#include "Shared/Service/InAppUpdate/UpdateProcess.h"

namespace Shared::Service::InAppUpdate {

class IInAppUpdateService {
 public:
  static constexpr std::string_view kFullName = "Shared.Service.InAppUpdate.IInAppUpdateService";

  virtual ~IInAppUpdateService() = default;
  // Starts a check, or returns the operation already under way.
  virtual std::shared_ptr<Core::Async::IAsyncOperation<UpdateProcess>> HandleNewVersionIfExisted() = 0;
  // Records the player's consent to install, honoured as soon as the install is offered; false
  // without an operation under way.
  virtual bool ConfirmUpdateByUser() = 0;
};

}  // namespace Shared::Service::InAppUpdate
