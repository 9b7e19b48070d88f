/*
 * Translates between layer numbers and names by reading and writing one name table, held by the
 * current runtime's Bullet world. A layer's number is its index in that table, so the lookups
 * search or index it directly and nothing is cached here.
 */
#include "Platform/Engine/Physics/LayerMask.h"

#include <algorithm>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Physics/BulletWorld.h"
#include "Platform/Engine/Physics/PhysicsWorld.h"

namespace Engine {

namespace {
auto& Names() { return PhysicsWorld::Current().bullet().layerNames; }
bool BuiltIn(int layer) { return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5; }
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so a search for "" would otherwise find the first of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return "";
  return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  // Built unsigned so that layer 31 can set the top bit. Layers 4 and 5 give 16 | 32 = 48.
  std::uint32_t mask = 0;
  for (std::string_view name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error("LayerMask.SetLayerName: layer " + std::to_string(layer) + " is outside 0..31");
    return;
  }
  if (BuiltIn(layer)) {
    Log::Error("LayerMask.SetLayerName: layer " + std::to_string(layer) + " is a built-in layer and keeps its name");
    return;
  }
  Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace Engine
