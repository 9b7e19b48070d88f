#include "Shared/View/Ad/UiScalerExtensions.h"

#include "Platform/Engine/Screen.h"
#include "Shared/View/Ad/BannerTypeExtensions.h"

namespace Shared::View::Ad {

float UiScalerExtensions::ConvertPixelsToCanvasUnits(const Engine::CanvasScaler* scaler, float pixelAmount) {
  if (!scaler) return pixelAmount;
  const float referenceHeight = scaler->referenceResolution().y;
  const auto screenHeight = static_cast<float>(Engine::Screen::height());
  // Without a height on either side the factor would give no length or an infinite one.
  if (!(referenceHeight > 0.0f) || !(screenHeight > 0.0f)) return pixelAmount;
  const float pixelsPerUnit = screenHeight / referenceHeight;
  return pixelAmount / pixelsPerUnit;
}

float UiScalerExtensions::ConvertBannerTypeToCanvasUnits(const Engine::CanvasScaler* scaler, BannerType bannerType) {
  return ConvertPixelsToCanvasUnits(scaler, BannerTypeExtensions::ToPixel(bannerType));
}

}  // namespace Shared::View::Ad
