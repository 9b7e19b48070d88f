// A currency kind and amount of the earlier design.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/TypeName.h"

namespace Game {

enum class CurrencyType {
  Coins = 0,
  Gems = 1,
  Xp = 2,
  Crowns = 3,
  CandyCanes = 4,
  Stars = 5,
  Tickets = 6,
  IAP = 7,
  Energy = 8,
  Bricks = 9,
  Units = 10,
  Rockets = 11,
  // Negative, so it stays outside the run 0..11 of the real kinds.
  None = -1,
};

struct Currency_Data {
  CurrencyType currencyType = CurrencyType::Coins;
  int quantity = 0;

  // "[Currency: Gems, Amount: 3]"
  std::string ToString() const;
  // Both parts must hold: a default record (Coins, 0) is not valid, and neither is None with a
  // quantity of 5.
  bool IsValid() const { return currencyType != CurrencyType::None && quantity > 0; }
};

}  // namespace Game

ENGINE_ENUM_NAMES(Game::CurrencyType, Coins, Gems, Xp, Crowns, CandyCanes, Stars, Tickets, IAP, Energy, Bricks, Units,
                  Rockets, None)
