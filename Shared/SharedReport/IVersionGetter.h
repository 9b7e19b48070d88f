// A source of one SDK's versions.
#pragma once

#include <memory>

#include "Shared/Core/Async/IAsyncOperation.h"
#include "Shared/SharedReport/VersionEntity.h"

namespace Shared::SharedReport {

class IVersionGetter {
 public:
  virtual ~IVersionGetter() = default;
  virtual std::shared_ptr<Core::Async::IResultAsyncOperation<VersionEntity>> Get() = 0;
};

}  // namespace Shared::SharedReport
