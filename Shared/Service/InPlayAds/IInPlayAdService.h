// The in-play ad service the placements wait for: whether a placement may show an ad now, and the
// removal of every in-play ad. Nothing in this system implements it, so the placements stay idle.
#pragma once

#include <string>

#include "Shared/Core/Handler/Routine/Initializable/IInitializable.h"

namespace Shared::Service::InPlayAds {

class IInPlayAdService : public virtual Core::Handler::Routine::Initializable::IInitializable {
 public:
  virtual bool ValidateByValidators(const std::string& placementName) = 0;
  virtual void RemoveAds() = 0;
};

// Marker of the rules an in-play ad service would gather into its validator chain.
class IInPlayAdValidator {
 public:
  virtual ~IInPlayAdValidator() = default;
};

}  // namespace Shared::Service::InPlayAds
