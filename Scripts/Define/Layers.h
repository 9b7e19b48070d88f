// The project's physics and rendering layers. Vortel index i (0 the player, 1 to 6 the bots) owns
// three layers: VORTEL{i} = 9 + 3i (props being swallowed and the vortel's triggers),
// ALTERNATE_VORTEL{i} = 10 + 3i (the colliders that shape its opening) and IN_VORTEL{i} = 11 + 3i.
// The content sets the names and the collision matrix at start-up.
#pragma once

#include <cstdint>

namespace Game {

// Fixes the number of each layer and, in a second class, the bit mask built from it. LayerBit
// turns a number into a mask, so the masks follow when a number changes, and the static_assert
// stops the build if the last vortel's block leaves the 9 + 3i pattern. Use the plain numbers
// where one layer is assigned and the masks where a set of layers is tested or combined with a
// bitwise or. The 32 numbers from 0 to 31 are all taken, which is as many as a 32-bit mask can
// hold.
class Layers {
 public:
  static constexpr int DEFAULT = 0;
  static constexpr int TRANSPARENT_FX = 1;
  static constexpr int IGNORE_RAYCAST = 2;
  static constexpr int X4_MAP = 3;
  static constexpr int WATER = 4;
  static constexpr int UI = 5;
  static constexpr int CARBODY = 6;
  static constexpr int MASK = 7;
  // Swallowable props at rest.
  static constexpr int ON_GROUND = 8;
  // First of seven blocks of three, one per vortel, matching Define::Level::MAX_BOSS. For vortel 2
  // the formula gives 9 + 6 = 15, then 16 and 17. An eighth vortel would need layers 30 to 32, of
  // which two are in use and the last does not fit the mask.
  static constexpr int VORTEL0 = 9;
  static constexpr int ALTERNATE_VORTEL0 = 10;
  static constexpr int IN_VORTEL0 = 11;
  static constexpr int VORTEL1 = 12;
  static constexpr int ALTERNATE_VORTEL1 = 13;
  static constexpr int IN_VORTEL1 = 14;
  static constexpr int VORTEL2 = 15;
  static constexpr int ALTERNATE_VORTEL2 = 16;
  static constexpr int IN_VORTEL2 = 17;
  static constexpr int VORTEL3 = 18;
  static constexpr int ALTERNATE_VORTEL3 = 19;
  static constexpr int IN_VORTEL3 = 20;
  static constexpr int VORTEL4 = 21;
  static constexpr int ALTERNATE_VORTEL4 = 22;
  static constexpr int IN_VORTEL4 = 23;
  static constexpr int VORTEL5 = 24;
  static constexpr int ALTERNATE_VORTEL5 = 25;
  static constexpr int IN_VORTEL5 = 26;
  static constexpr int VORTEL6 = 27;
  static constexpr int ALTERNATE_VORTEL6 = 28;
  static constexpr int IN_VORTEL6 = 29;
  static constexpr int IN_GAME_ADS = 30;
  // The highest layer a 32-bit mask can express.
  static constexpr int INVISIBLE_WALL = 31;
};

// Compares the last block with the first: 9 + 3 * 6 = 27, then 28 and 29. The blocks between are
// not part of the condition, so keep their numbers in step by hand.
static_assert(Layers::VORTEL6 == Layers::VORTEL0 + 3 * 6 && Layers::ALTERNATE_VORTEL6 == Layers::VORTEL6 + 1 &&
                  Layers::IN_VORTEL6 == Layers::VORTEL6 + 2,
              "vortel i owns the layers 9 + 3i, 10 + 3i and 11 + 3i");

// The mask of one layer, formed unsigned: layer 31's is the sign bit.
constexpr int LayerBit(int layer) { return static_cast<int>(std::uint32_t{1} << layer); }

// One mask per layer, 1 shifted left by the layer's number.
class LayersMask {
 public:
  // Layer 0 gives mask 1, not 0; a mask of 0 selects no layer.
  static constexpr int DEFAULT = LayerBit(Layers::DEFAULT);
  static constexpr int TRANSPARENT_FX = LayerBit(Layers::TRANSPARENT_FX);
  static constexpr int IGNORE_RAYCAST = LayerBit(Layers::IGNORE_RAYCAST);
  static constexpr int X4_MAP = LayerBit(Layers::X4_MAP);
  static constexpr int WATER = LayerBit(Layers::WATER);
  static constexpr int UI = LayerBit(Layers::UI);
  static constexpr int CARBODY = LayerBit(Layers::CARBODY);
  static constexpr int MASK = LayerBit(Layers::MASK);
  // Layer 8 gives 256. Passing the layer number 8 where a mask is wanted would select layer 3
  // instead, since 8 is bit 3.
  static constexpr int ON_GROUND = LayerBit(Layers::ON_GROUND);
  static constexpr int VORTEL0 = LayerBit(Layers::VORTEL0);
  static constexpr int ALTERNATE_VORTEL0 = LayerBit(Layers::ALTERNATE_VORTEL0);
  static constexpr int IN_VORTEL0 = LayerBit(Layers::IN_VORTEL0);
  static constexpr int VORTEL1 = LayerBit(Layers::VORTEL1);
  static constexpr int ALTERNATE_VORTEL1 = LayerBit(Layers::ALTERNATE_VORTEL1);
  static constexpr int IN_VORTEL1 = LayerBit(Layers::IN_VORTEL1);
  static constexpr int VORTEL2 = LayerBit(Layers::VORTEL2);
  static constexpr int ALTERNATE_VORTEL2 = LayerBit(Layers::ALTERNATE_VORTEL2);
  static constexpr int IN_VORTEL2 = LayerBit(Layers::IN_VORTEL2);
  static constexpr int VORTEL3 = LayerBit(Layers::VORTEL3);
  static constexpr int ALTERNATE_VORTEL3 = LayerBit(Layers::ALTERNATE_VORTEL3);
  static constexpr int IN_VORTEL3 = LayerBit(Layers::IN_VORTEL3);
  static constexpr int VORTEL4 = LayerBit(Layers::VORTEL4);
  static constexpr int ALTERNATE_VORTEL4 = LayerBit(Layers::ALTERNATE_VORTEL4);
  static constexpr int IN_VORTEL4 = LayerBit(Layers::IN_VORTEL4);
  static constexpr int VORTEL5 = LayerBit(Layers::VORTEL5);
  static constexpr int ALTERNATE_VORTEL5 = LayerBit(Layers::ALTERNATE_VORTEL5);
  static constexpr int IN_VORTEL5 = LayerBit(Layers::IN_VORTEL5);
  static constexpr int VORTEL6 = LayerBit(Layers::VORTEL6);
  static constexpr int ALTERNATE_VORTEL6 = LayerBit(Layers::ALTERNATE_VORTEL6);
  static constexpr int IN_VORTEL6 = LayerBit(Layers::IN_VORTEL6);
  static constexpr int IN_GAME_ADS = LayerBit(Layers::IN_GAME_ADS);
  // Negative as an int, because bit 31 is the sign bit. Test a combined mask with != 0, as > 0
  // fails once this layer is included.
  static constexpr int INVISIBLE_WALL = LayerBit(Layers::INVISIBLE_WALL);
};

}  // namespace Game
