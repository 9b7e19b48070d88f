/*
 * Wraps two constants, the name and the plug-in version, in an entity and hands it to Completed,
 * with no Java call.
 */
#include "Shared/SharedReport/ApsVersionGetter.h"

#include <string>

namespace Shared::SharedReport {

std::shared_ptr<Core::Async::IResultAsyncOperation<VersionEntity>> ApsVersionGetter::Get() {
  VersionEntity entity{std::string(kName)};
  entity.AddEnginePluginVersion(std::string(kEnginePluginVersion));
  return Completed(std::move(entity));
}

}  // namespace Shared::SharedReport
