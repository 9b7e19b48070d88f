// The pre-match booster button's layout, for the selection popup's template: three faces (locked,
// not selected, selected) over one rectangle, the stock or condition text, the plus mark and the
// kind's first-unlock hint above it (hidden until the gift).
#pragma once

#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/Vector.h"
#include "Scripts/View/SaveGame/EPowerUpType.h"

namespace Game {
class BoosterSelectView;
}

namespace Content {

class BoosterButtonLayout {
 public:
  static constexpr const char* kConditionKey = "booster.unlock_condition";
  static constexpr const char* kFreeKey = "booster.free";

  // The button wakes when built under an active object, once it is wired.
  static Game::BoosterSelectView* Build(Engine::RectTransform& parent, EPowerUpType type, Engine::Vector2 offset);
};

}  // namespace Content
