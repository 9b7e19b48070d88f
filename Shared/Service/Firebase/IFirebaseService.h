// The Firebase start-up service: the handler run with the default app after a successful start,
// and the analytics instance id once it has been retrieved.
#pragma once

#include <memory>
#include <string>

#include "Platform/Sdk/Firebase/FirebaseApp.h"
#include "Shared/Core/Handler/IHandler.h"
#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"

namespace Shared::Service::Firebase {

class IFirebaseService : public virtual Core::Handler::Routine::Initializable::IInitializable {
 public:
  using IPostInitHandler = Core::Handler::IHandler<const Sdk::Firebase::FirebaseApp&>;

  virtual std::shared_ptr<IPostInitHandler> PostInitHandler() const = 0;
  virtual void SetPostInitHandler(std::shared_ptr<IPostInitHandler> handler) = 0;
  // Empty until the analytics SDK has answered.
  virtual const std::string& AnalyticsInstanceId() const = 0;
};

}  // namespace Shared::Service::Firebase
