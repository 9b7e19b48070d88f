// The AppsFlyer start-up service, as the container knows it: a marker with nothing to call.
#pragma once

namespace Shared::Service::SharedAppsFlyer {

class IAppsFlyerService {
 public:
  virtual ~IAppsFlyerService() = default;
};

}  // namespace Shared::Service::SharedAppsFlyer
