// A service with asynchronous start-up work, run by the start-up chain.
#pragma once

#include <memory>

#include "Shared/Core/Async/IAsyncOperation.h"

namespace Shared::Core::Handler::Routine::Initializable {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual bool IsInitialized() const = 0;
  // Starts the start-up work; the operation completes when it is done.
  virtual std::shared_ptr<Core::Async::IAsyncOperation<>> Initialize() = 0;
};

}  // namespace Shared::Core::Handler::Routine::Initializable
