// Layers: the table of 32 layer names and masks of layers (bit i set = layer i) for queries.
// The table belongs to the runtime's physics world: the engine's built-in names are there from the
// start and the game names its own layers at start-up.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}          // NOLINT: masks and ints convert freely
  constexpr operator int() const { return value; }  // NOLINT

  static constexpr int kLayerCount = 32;

  // The lowest layer of that name, or -1 (also for "").
  static int NameToLayer(std::string_view name);
  // The name of a layer, or "" for an unnamed layer or an index outside 0..31.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Names a layer; "" clears the name. The built-in names (0 "Default", 1 "TransparentFX",
  // 2 "Ignore Raycast", 4 "Water", 5 "UI") cannot be changed: such calls are refused with an error.
  static void SetLayerName(int layer, std::string name);
};

}  // namespace Engine
