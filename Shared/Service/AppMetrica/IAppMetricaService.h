// The AppMetrica start-up service: the profile id it activated AppMetrica with.
#pragma once

#include <string>

namespace Shared::Service::AppMetrica {

class IAppMetricaService {
 public:
  virtual ~IAppMetricaService() = default;
  // Empty until the service has started.
  virtual const std::string& ProfileId() const = 0;
};

}  // namespace Shared::Service::AppMetrica
