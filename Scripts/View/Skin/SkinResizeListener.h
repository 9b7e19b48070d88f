// A part of a skin model that follows the vortel's growth: the skin hands every listener the
// vortel's level ratio, 0 at the first level and 1 at the last.
#pragma once

#include <optional>

#include "Platform/Engine/Behaviour.h"

namespace Game {

class SkinResizeListener : public Engine::Behaviour {
  ENGINE_COMPONENT("Game.SkinResizeListener")

 public:
  virtual void OnSizeChanged(float ratio) = 0;

 protected:
  SkinResizeListener() = default;
  // min + t * (max - min) with t the ratio clamped to [0, 1]; none when the range is not positive,
  // so a listener with equal bounds leaves its part alone.
  static std::optional<float> ValueInRange(float min, float max, float ratio);
  // The same without the range check.
  static float Interpolate(float min, float max, float ratio);
};

}  // namespace Game
