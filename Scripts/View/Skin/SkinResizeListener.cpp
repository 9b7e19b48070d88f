/*
 * Turns a level ratio into a value between two bounds; bounds of 2 and 40 at ratio 0.5 give 21.
 */
#include "Scripts/View/Skin/SkinResizeListener.h"

#include "Platform/Engine/Mathf.h"

namespace Game {

std::optional<float> SkinResizeListener::ValueInRange(float min, float max, float ratio) {
  if (!(max - min > 0.0f)) return std::nullopt;
  return Interpolate(min, max, ratio);
}

float SkinResizeListener::Interpolate(float min, float max, float ratio) {
  return min + Engine::Mathf::Clamp01(ratio) * (max - min);
}

}  // namespace Game
