/*
 * Takes the year from the engine clock's local date and derives an age from it.
 */
#include "Shared/Entity/ParentControl/ParentControlEntity.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "Platform/Engine/Clock.h"

namespace Shared::Entity::ParentControl {

int ParentControlEntity::CurrentYear() {
  std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(Engine::Clock::LocalNow())};
  return static_cast<int>(today.year());
}

int ParentControlEntity::Age() const {
  // A stored year far out of range must not overflow.
  const long long age = static_cast<long long>(CurrentYear()) - YearOfBirth;
  // Clamped before narrowing: in 2024 a YearOfBirth of -2147483648 gives 2147485672, which is cut
  // to 2147483647.
  return static_cast<int>(std::clamp<long long>(age, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Shared::Entity::ParentControl
