// The swallowing feel of a vortel: an asset each vortel template makes and holds. Only the pull's
// strength and spin are read; the other two are kept for the authors.
#pragma once

#include <tuple>

#include "Platform/Engine/Json.h"

namespace Game {

struct BetterEatingData {
  // How fast swallowed objects follow the vortel's movement across the ground.
  float FollowMovementSpeed = 0.0f;
  // Strength of the pull toward the vortel's centre.
  float AttractionMagnitude = 0.0f;
  // Height below which the pull no longer acts.
  float AttractionEndHeight = 0.0f;
  // Strength of the spin about the world up axis.
  float AttractionTorque = 0.0f;

  static constexpr auto JsonFields() {
    using B = BetterEatingData;
    return std::tuple{Engine::Json::Field("FollowMovementSpeed", &B::FollowMovementSpeed),
                      Engine::Json::Field("AttractionMagnitude", &B::AttractionMagnitude),
                      Engine::Json::Field("AttractionEndHeight", &B::AttractionEndHeight),
                      Engine::Json::Field("AttractionTorque", &B::AttractionTorque)};
  }
};

}  // namespace Game
