// Helpers over the ad objects of a placement.
#pragma once

#include <vector>

#include "Platform/Engine/Vector.h"
#include "Shared/Service/InPlayAds/AbstractInPlayAd.h"
#include "Shared/Service/InPlayAds/InPlayAdProvider.h"

namespace Shared::Service::InPlayAds {

class InPlayAdUtils {
 public:
  // Each ad's own SetActive (hiding takes readiness away); nulls passed over.
  static void SetActive(const std::vector<AbstractInPlayAd*>& ads, bool active);
  // Shows the ads of the provider and hides the others; every ad for None.
  static void ActiveByProvider(const std::vector<AbstractInPlayAd*>& ads, InPlayAdProvider provider);
  // The local position of each ad's moved object.
  static void SetLocalPosition(const std::vector<AbstractInPlayAd*>& ads, Engine::Vector3 position);
};

}  // namespace Shared::Service::InPlayAds
