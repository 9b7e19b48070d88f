// An in-play ad object as the placements see it, and the marker of the ones shown in the world.
#pragma once

#include <string>

namespace Shared::Service::InPlayAds {

class IInPlayAd {
 public:
  virtual ~IInPlayAd() = default;
  virtual bool IsReady() const = 0;
  virtual std::string ForPlacementName() const = 0;
  virtual void ResetReadyState() = 0;
};

class IWorldInPlayAd {
 public:
  virtual ~IWorldInPlayAd() = default;
};

}  // namespace Shared::Service::InPlayAds
