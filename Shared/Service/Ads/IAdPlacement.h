// The named place in the game that asks for an ad; passed with every show request.
#pragma once

#include <string>

namespace Shared::Service::Ads {

class IAdPlacement {
 public:
  virtual ~IAdPlacement() = default;
  virtual std::string Name() const = 0;
};

}  // namespace Shared::Service::Ads
