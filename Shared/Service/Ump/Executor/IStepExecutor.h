// One step of a consent run. Each step object holds its own operation: a second Execute returns
// the same one.
#pragma once

#include <memory>
#include <string_view>

#include "Shared/Core/Async/IAsyncOperation.h"
#include "Shared/Service/Ump/UmpProcessInfo.h"

namespace Shared::Service::Ump::Executor {

class IStepExecutor {
 public:
  virtual ~IStepExecutor() = default;
  virtual std::shared_ptr<Core::Async::IAsyncOperation<>> Execute(const std::shared_ptr<UmpProcessInfo>& info) = 0;
  // The class's full name, which a failed run puts in front of the step's reason.
  virtual std::string_view GetTypeFullName() const = 0;
};

}  // namespace Shared::Service::Ump::Executor
