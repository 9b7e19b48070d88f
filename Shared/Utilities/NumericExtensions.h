// Price texts. The platform's decimal is a double here: prices need no more than its 15 digits.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Utils/NumberText.h"

namespace Shared::Utilities {

class NumericExtensions {
 public:
  // The invariant text of the value.
  static std::string ToLocalizePriceString(double value);
  // Parses with every number style allowed (signs, white space, thousands separators, decimal
  // point, currency symbol, exponent) in the given culture, or the invariant one; failing that,
  // in each specific culture the platform knows, in order, taking the first that parses. Throws
  // std::invalid_argument when none does.
  static double ToLocalizePriceDecimal(std::string_view str, const Utils::NumberFormat* provider = nullptr);
};

}  // namespace Shared::Utilities
