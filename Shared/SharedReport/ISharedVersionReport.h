// Collects the versions of the app and its SDKs and posts them to the version service.
#pragma once

#include <memory>

#include "Shared/SharedReport/IVersionGetter.h"

namespace Shared::SharedReport {

class ISharedVersionReport {
 public:
  virtual ~ISharedVersionReport() = default;
  // Appends a source; the report asks the sources in the order added.
  virtual void Add(std::shared_ptr<IVersionGetter> getter) = 0;
  // Starts the report as a routine on the host behaviour.
  virtual void Report() = 0;
};

}  // namespace Shared::SharedReport
