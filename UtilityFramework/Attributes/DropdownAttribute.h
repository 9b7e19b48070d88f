// Inspector annotation of a field: offer these values in a drop-down. Only holds its values here;
// the editor tooling that reads it is not part of the app.
#pragma once

#include <utility>
#include <vector>

#include "Shared/Utils/Boxed.h"

struct DropdownAttribute {
  std::vector<Shared::Utils::Boxed> dropdownValues;

  explicit DropdownAttribute(std::vector<Shared::Utils::Boxed> values) : dropdownValues(std::move(values)) {}
};
