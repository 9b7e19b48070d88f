// The Facebook start-up service, as the container knows it: a marker with nothing to call.
#pragma once

namespace Shared::Service::Facebook {

class IFacebookService {
 public:
  virtual ~IFacebookService() = default;
};

}  // namespace Shared::Service::Facebook
