/*
 * Turns a requirement into a force in two steps: its clamped place in the requirement range, then
 * a blend between the two force bounds.
 */
#include "Scripts/View/Imported/MinMaxValueBasedOnRequirement.h"

#include "Platform/Engine/Mathf.h"

namespace Game {

float MinMaxValueBasedOnRequirement::GetPercent(float requirement) const {
  const float span = m_MinMaxRequirement.y - m_MinMaxRequirement.x;
  // A division by an empty range would give infinity or not-a-number.
  if (span == 0.0f) return requirement >= m_MinMaxRequirement.y ? 1.0f : 0.0f;
  return Engine::Mathf::Clamp01((requirement - m_MinMaxRequirement.x) / span);
}

float MinMaxValueBasedOnRequirement::GetForce(float requirement) const {
  const float percent = GetPercent(requirement);
  // Clamped again because a curve may leave 0..1; with forces 10 to 30, a shaped 0.25 gives 15.
  const float shaped = Engine::Mathf::Clamp01(m_Curve ? m_Curve(percent) : percent);
  return m_MinMaxForce.x + (m_MinMaxForce.y - m_MinMaxForce.x) * shaped;
}

}  // namespace Game
