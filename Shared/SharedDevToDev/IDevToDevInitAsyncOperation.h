// The start of the DevToDev SDK and its remote configuration, with a time-out that lets the SDK go
// ahead without the remote configuration.
#pragma once

#include "Shared/Core/Async/IAsyncOperation.h"

namespace Shared::SharedDevToDev {

class IDevToDevInitAsyncOperation : public virtual Core::Async::IAsyncOperation<> {
 public:
  // Starts the time-out; a second call throws.
  virtual void StartInit() = 0;
  virtual void OnSdkInitialized() = 0;
  virtual void OnRemoteConfigInitialized() = 0;
  virtual bool IsAllInitSuccess() const = 0;
  virtual bool IsTimeOut() const = 0;
  virtual bool IsTimeoutAndSdkInitialized() const = 0;
};

}  // namespace Shared::SharedDevToDev
