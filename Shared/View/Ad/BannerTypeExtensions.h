// The banner height of each banner type, taken as pixels by the layout views.
#pragma once

#include <functional>
#include <map>

#include "Shared/View/Ad/BannerType.h"

namespace Shared::View::Ad {

class BannerTypeExtensions {
 public:
  // Adaptive is asked of the SDK at every call (90 in the editor); when the SDK has no height,
  // 90 on a tablet and 50 elsewhere. A value outside the enumeration throws std::out_of_range.
  static float ToPixel(BannerType bannerType);

 private:
  static const std::map<BannerType, std::function<float()>>& AdHeightResolver();
};

}  // namespace Shared::View::Ad
