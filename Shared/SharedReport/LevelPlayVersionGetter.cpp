/*
 * Puts the plug-in version constant of the IronSource wrapper into an entity named by kName and
 * hands it to Completed.
 */
#include "Shared/SharedReport/LevelPlayVersionGetter.h"

#include <string>

#include "Platform/Sdk/Ads/IronSource.h"

namespace Shared::SharedReport {

std::shared_ptr<Core::Async::IResultAsyncOperation<VersionEntity>> LevelPlayVersionGetter::Get() {
  VersionEntity entity{std::string(kName)};
  entity.AddEnginePluginVersion(std::string(Sdk::Ads::IronSource::kPluginVersion));
  return Completed(std::move(entity));
}

}  // namespace Shared::SharedReport
