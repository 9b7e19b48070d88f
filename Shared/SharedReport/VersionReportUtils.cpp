/*
 * Gathers the request from the engine's application version, the Android package facts and the
 * collected versions, which are taken by value and moved in, so a caller can hand over its map
 * without a copy.
 */
#include "Shared/SharedReport/VersionReportUtils.h"

#include <string>
#include <utility>

#include "Platform/Engine/Application.h"
#include "Shared/AndroidUtils.h"

namespace Shared::SharedReport {

VersionVerifyRequest VersionReportUtils::NewInstance(SdkVersions versions) {
  VersionVerifyRequest request;
  request.VersionName = Engine::Application::version();
  request.VersionCode = std::to_string(AndroidUtils::GetVersionCode());
  request.PackageName = AndroidUtils::GetPackageName();
  request.Versions = std::move(versions);
  return request;
}

}  // namespace Shared::SharedReport
