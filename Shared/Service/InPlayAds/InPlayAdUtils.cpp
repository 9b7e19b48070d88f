/*
 * Applies one change to a whole list of ads, skipping null entries, so callers can pass a list
 * with unfilled slots.
 */
#include "Shared/Service/InPlayAds/InPlayAdUtils.h"

#include "Shared/Service/InPlayAds/Adverty5InPlayAd.h"
#include "Shared/Service/InPlayAds/GadsmeInPlayAd.h"

namespace Shared::Service::InPlayAds {

void InPlayAdUtils::SetActive(const std::vector<AbstractInPlayAd*>& ads, bool active) {
  for (AbstractInPlayAd* ad : ads)
    if (ad) ad->SetActive(active);
}

// The provider is judged by the ad's C++ type, not its class name. With Gadsme, a list of
// Adverty5, null and Gadsme ads ends up hidden, skipped, shown; an ad of neither type is hidden
// for both providers.
void InPlayAdUtils::ActiveByProvider(const std::vector<AbstractInPlayAd*>& ads, InPlayAdProvider provider) {
  for (AbstractInPlayAd* ad : ads) {
    if (!ad) continue;
    switch (provider) {
      case InPlayAdProvider::Adverty:
        ad->SetActive(dynamic_cast<Adverty5InPlayAd*>(ad) != nullptr);
        break;
      case InPlayAdProvider::Gadsme:
        ad->SetActive(dynamic_cast<GadsmeInPlayAd*>(ad) != nullptr);
        break;
      case InPlayAdProvider::None:
        ad->SetActive(true);
        break;
    }
  }
}

void InPlayAdUtils::SetLocalPosition(const std::vector<AbstractInPlayAd*>& ads, Engine::Vector3 position) {
  for (AbstractInPlayAd* ad : ads)
    if (ad) ad->MyTransform().SetLocalPosition(position);
}

}  // namespace Shared::Service::InPlayAds
