// Kinds of rewards; the half-time spin hands out COIN and POWER_UP.
#pragma once

#include "Platform/Engine/TypeName.h"

namespace Game {

enum class ERewardType : int {
  COIN = 0,
  GEM = 1,
  SKIN = 2,
  MAP = 3,
  ENERGY = 4,
  STICKER = 5,
  KEY = 6,
  POWER_UP = 7,
  VIP = 8
};

}  // namespace Game

ENGINE_ENUM_NAMES(Game::ERewardType, COIN, GEM, SKIN, MAP, ENERGY, STICKER, KEY, POWER_UP, VIP)
