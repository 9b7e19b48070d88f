// The response codes of the Play install-referrer service.
#pragma once

namespace Shared::Service::InstallReferrer {

class InstallReferrerResponse {
 public:
  static constexpr int SERVICE_DISCONNECTED = -1;
  static constexpr int OK = 0;
  static constexpr int SERVICE_UNAVAILABLE = 1;
  static constexpr int FEATURE_NOT_SUPPORTED = 2;
  static constexpr int DEVELOPER_ERROR = 3;
  static constexpr int PERMISSION_ERROR = 4;
};

}  // namespace Shared::Service::InstallReferrer
