#include "Shared/Entity/ParentControl/ParentControlEntity.h"

#include <chrono>

#include "Platform/Engine/Clock.h"

namespace Shared::Entity::ParentControl {

int ParentControlEntity::Age() const {
  std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(Engine::Clock::LocalNow())};
  return static_cast<int>(today.year()) - YearOfBirth;
}

}  // namespace Shared::Entity::ParentControl
