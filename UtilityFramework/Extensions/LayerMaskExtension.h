// Arithmetic on layer masks and their layers' names. A layer number n stands for bit n & 31.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Physics/LayerMask.h"

class LayerMaskExtension {
 public:
  static bool Contains(Engine::LayerMask mask, int layer);
  static Engine::LayerMask Inverse(Engine::LayerMask mask);
  static Engine::LayerMask AddToMask(Engine::LayerMask mask, const std::vector<std::string>& layerNames);
  static Engine::LayerMask RemoveFromMask(Engine::LayerMask mask, const std::vector<std::string>& layerNames);
  // The names of the layers in the mask, from layer 0 up; unnamed layers are left out.
  static std::vector<std::string> MaskToNames(Engine::LayerMask mask);
  // The layer numbers in the mask, ascending.
  static std::vector<int> MaskToNumbers(Engine::LayerMask mask);
  static std::string MaskToString(Engine::LayerMask mask) { return MaskToString(mask, ", "); }
  static std::string MaskToString(Engine::LayerMask mask, std::string_view delimiter);
};
