/*
 * Reads one SDK's versions through its access points, all within the call.
 */
#include "Shared/SharedReport/AndroidSdkVersionGetter.h"

#include "Shared/SharedReport/AndroidVersionUtils.h"

namespace Shared::SharedReport {

std::shared_ptr<Core::Async::IResultAsyncOperation<VersionEntity>> AndroidSdkVersionGetter::Get() {
  VersionEntity entity(_name);
  // With no access points the operation still completes, its entity given only the name.
  for (const auto& [kind, accessPoint] : _accessPoints)
    entity.AddVersion(kind, AndroidVersionUtils::GetVersionViaAccessPoint(accessPoint));
  // Already complete on return, so a caller has no frames to wait.
  return Completed(std::move(entity));
}

}  // namespace Shared::SharedReport
