#include "UtilityFramework/Extensions/LayerMaskHelper.h"

#include <cstdint>

#include "Platform/Engine/Log.h"

using Engine::LayerMask;

LayerMask LayerMaskHelper::NamesToMask(const std::vector<std::string>& layerNames) {
  int mask = 0;
  for (const std::string& name : layerNames) {
    const int layer = LayerMask::NameToLayer(name);
    // An unknown name is layer -1, which would wrap round to layer 31.
    if (layer < 0) {
      Engine::Log::Warning("LayerMaskHelper->NamesToMask. no layer named '" + name + "'");
      continue;
    }
    mask |= LayerToMask(layer);
  }
  return mask;
}

LayerMask LayerMaskHelper::LayerNumbersToMask(const std::vector<int>& layerNumbers) {
  int mask = 0;
  for (int layer : layerNumbers) mask |= LayerToMask(layer);
  return mask;
}

LayerMask LayerMaskHelper::LayerToMask(int layer) {
  // Unsigned, so that layer 31 sets the sign bit without a signed overflow.
  return static_cast<int>(std::uint32_t{1} << (static_cast<unsigned>(layer) & 31u));
}
