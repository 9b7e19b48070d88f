// Pixel lengths in the units of a UI scaled by a canvas scaler, by the screen's height against
// the scaler's reference height.
#pragma once

#include "Platform/Engine/UI/CanvasScaler.h"
#include "Shared/View/Ad/BannerType.h"

namespace Shared::View::Ad {

class UiScalerExtensions {
 public:
  // Unchanged without a scaler, or when the screen or the reference has no height.
  static float ConvertPixelsToCanvasUnits(const Engine::CanvasScaler* scaler, float pixelAmount);
  static float ConvertBannerTypeToCanvasUnits(const Engine::CanvasScaler* scaler, BannerType bannerType);
};

}  // namespace Shared::View::Ad
