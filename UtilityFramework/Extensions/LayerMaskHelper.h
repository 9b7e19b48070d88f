// Layer masks from layer names or numbers. A layer number n stands for bit n & 31.
#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Physics/LayerMask.h"

class LayerMaskHelper {
 public:
  // A name that names no layer adds nothing (logged as a warning).
  static Engine::LayerMask NamesToMask(const std::vector<std::string>& layerNames);
  static Engine::LayerMask LayerNumbersToMask(const std::vector<int>& layerNumbers);
  // The mask of one layer.
  static Engine::LayerMask LayerToMask(int layer);
  static Engine::LayerMask Create(const std::vector<std::string>& layerNames) { return NamesToMask(layerNames); }
  static Engine::LayerMask Create(const std::vector<int>& layerNumbers) { return LayerNumbersToMask(layerNumbers); }
};
