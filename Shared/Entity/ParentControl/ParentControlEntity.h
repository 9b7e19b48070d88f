// The age-gate answers: year of birth and gender, and the age derived from the year.
#pragma once

#include <string_view>
#include <tuple>

#include "Platform/Engine/Json.h"
#include "Platform/Engine/TypeName.h"

namespace Shared::Entity::ParentControl {

// Stored as its number.
enum class Gender : int { None = -1, Male = 0, Female = 1, Other = 2, Unknown = 3 };

struct ParentControlEntity {
  static constexpr std::string_view kFullName = "Shared.Entity.ParentControl.ParentControlEntity";

  int YearOfBirth = 0;
  ParentControl::Gender Gender{};

  // The current local calendar year minus YearOfBirth (no month or day), so an unknown year of
  // birth (0) gives the current year: ask HasYearOfBirth before trusting it.
  int Age() const;
  // Whether a year of birth was given.
  bool HasYearOfBirth() const { return YearOfBirth > 0; }
  // The engine clock's local calendar year.
  static int CurrentYear();

  static constexpr auto JsonFields() {
    return std::tuple{Engine::Json::Field("yearOfBirth", &ParentControlEntity::YearOfBirth),
                      Engine::Json::Field("gender", &ParentControlEntity::Gender)};
  }
};

}  // namespace Shared::Entity::ParentControl

ENGINE_ENUM_NAMES(Shared::Entity::ParentControl::Gender, None, Male, Female, Other, Unknown)
