// A currency's description from an older build: names, pictures and its pictures per store grade,
// none of which it hands out.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/TypeName.h"
#include "Scripts/View/Legacy/Currency_Data.h"

namespace Game {

enum class StoreRewardGrade {
  None = 0,
  Smallest = 1,
  Smaller = 2,
  Small = 3,
  Medium = 4,
  Big = 5,
  Bigger = 6,
  Biggest = 7
};

struct StoreGradeVisualInfo {
  StoreRewardGrade grade = StoreRewardGrade::None;
  std::shared_ptr<Engine::Sprite> icon;
};

class CurrencyData {
 public:
  static constexpr std::string_view kFullName = "Game.CurrencyData";

  std::string id;
  CurrencyType currencyType = CurrencyType::Coins;
  std::string currencyName;
  int initialAmount = 0;
  std::shared_ptr<Engine::Sprite> sprite;
  std::shared_ptr<Engine::Sprite> spriteBig;
  std::string spriteIconKey;
  std::vector<StoreGradeVisualInfo> storeGradeVisualInfos;

  std::shared_ptr<Engine::Sprite> GetGradeIcon(StoreRewardGrade /*grade*/) const { return nullptr; }
};

}  // namespace Game

ENGINE_ENUM_NAMES(Game::StoreRewardGrade, None, Smallest, Smaller, Small, Medium, Big, Bigger, Biggest)
