// A force that grows with a requirement: the requirement's place in its range, shaped by an
// optional curve, picks the force within its range.
#pragma once

#include <functional>

#include "Platform/Engine/Vector.h"

namespace Game {

struct MinMaxValueBasedOnRequirement {
  // x is the minimum, y the maximum.
  Engine::Vector2 m_MinMaxForce;
  Engine::Vector2 m_MinMaxRequirement;
  // Maps the requirement's place (0..1) to the force's; none reads as the place itself.
  std::function<float(float)> m_Curve;

  // The requirement's place in its range, 0..1. An empty range is a step: 1 from its value on.
  float GetPercent(float requirement) const;
  float GetForce(float requirement) const;
  float GetMaxForce() const { return m_MinMaxForce.y; }
  float GetMaxRequirement() const { return m_MinMaxRequirement.y; }
};

}  // namespace Game
