/*
 * Treats a layer mask as a set of bits: LayerMaskHelper turns names into a mask, and bit operators
 * join or cut it. The way back probes the layer numbers in ascending order through Contains.
 */
#include "UtilityFramework/Extensions/LayerMaskExtension.h"

#include <utility>

#include "UtilityFramework/Extensions/LayerMaskHelper.h"

using Engine::LayerMask;

bool LayerMaskExtension::Contains(LayerMask mask, int layer) {
  return (mask & LayerMaskHelper::LayerToMask(layer)) != 0;
}

LayerMask LayerMaskExtension::Inverse(LayerMask mask) { return ~mask.value; }

LayerMask LayerMaskExtension::AddToMask(LayerMask mask, const std::vector<std::string>& layerNames) {
  return mask | LayerMaskHelper::NamesToMask(layerNames);
}

LayerMask LayerMaskExtension::RemoveFromMask(LayerMask mask, const std::vector<std::string>& layerNames) {
  // With mask 0b0111 and names for layers 0 and 2, the inverse of 0b0101 leaves 0b0010. An unknown
  // name removes nothing.
  return mask & Inverse(LayerMaskHelper::NamesToMask(layerNames));
}

std::vector<std::string> LayerMaskExtension::MaskToNames(LayerMask mask) {
  std::vector<std::string> names;
  for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
    if (!Contains(mask, layer)) continue;
    std::string name = LayerMask::LayerToName(layer);
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

std::vector<int> LayerMaskExtension::MaskToNumbers(LayerMask mask) {
  std::vector<int> numbers;
  for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
    if (Contains(mask, layer)) numbers.push_back(layer);
  return numbers;
}

std::string LayerMaskExtension::MaskToString(LayerMask mask, std::string_view delimiter) {
  std::string text;
  for (const std::string& name : MaskToNames(mask)) {
    // MaskToNames drops empty names, so text is empty only before the first name.
    if (!text.empty()) text += delimiter;
    text += name;
  }
  return text;
}
