// The age-gate step reached, kept across runs.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/TypeName.h"

namespace Shared::Entity::ParentControl {

// Stored as its number; the gaps are the stored values as they are.
enum class Step : int { NotStarted = -1, AskUserInfo = 1, Policy = 4, ParentPermission = 6, Granted = 7 };

struct ParentControlStepEntity {
  static constexpr std::string_view kFullName = "Shared.Entity.ParentControl.ParentControlStepEntity";

  // 0, a value of no step, until set.
  ParentControl::Step Step{};

  ParentControlStepEntity() = default;
  explicit ParentControlStepEntity(ParentControl::Step step) : Step(step) {}

  std::string ToString() const { return Engine::Json::Serialize(*this); }

  static constexpr auto JsonFields() { return std::tuple{Engine::Json::Field("step", &ParentControlStepEntity::Step)}; }
};

}  // namespace Shared::Entity::ParentControl

ENGINE_ENUM_NAMES(Shared::Entity::ParentControl::Step, NotStarted, AskUserInfo, Policy, ParentPermission, Granted)
