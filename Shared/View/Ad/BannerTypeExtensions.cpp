/*
 * Finds a banner type's height through a table of functions instead of plain numbers, because the
 * adaptive height depends on the device and the SDK's current answer while the others are
 * constants.
 */
#include "Shared/View/Ad/BannerTypeExtensions.h"

#include "Platform/Engine/Application.h"
#include "Platform/Sdk/Ads/IronSource.h"
#include "Shared/Utilities/SharedUtilities.h"

namespace Shared::View::Ad {

namespace {

float AdaptiveHeight() {
  if (Engine::Application::isEditor()) return 90.0f;
  Sdk::Ads::IronSourceAgent& agent = Sdk::Ads::IronSource::Agent();
  const float height = agent.getMaximalAdaptiveHeight(agent.getDeviceScreenWidth());
  if (height > 0.0f) return height;
  return Utilities::SharedUtilities::IsTabletDevice() ? 90.0f : 50.0f;
}

}  // namespace

const std::map<BannerType, std::function<float()>>& BannerTypeExtensions::AdHeightResolver() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. A new banner type needs an entry here.
  static const std::map<BannerType, std::function<float()>> kResolver = {
      {BannerType::None, [] { return 0.0f; }},
      {BannerType::B50, [] { return 50.0f; }},
      {BannerType::B90, [] { return 90.0f; }},
      {BannerType::Adaptive, AdaptiveHeight},
  };
  return kResolver;
}

float BannerTypeExtensions::ToPixel(BannerType bannerType) { return AdHeightResolver().at(bannerType)(); }

}  // namespace Shared::View::Ad
