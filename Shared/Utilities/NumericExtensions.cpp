/*
 * Formats prices through NumberText and parses them by trying one preferred culture before the
 * others.
 */
#include "Shared/Utilities/NumericExtensions.h"

#include <stdexcept>

namespace Shared::Utilities {

using Utils::NumberFormat;
using Utils::NumberStyle;
using Utils::NumberText;

std::string NumericExtensions::ToLocalizePriceString(double value) { return NumberText::Format(value); }

double NumericExtensions::ToLocalizePriceDecimal(std::string_view str, const NumberFormat* provider) {
  // A null provider means the invariant culture.
  if (auto value = NumberText::Parse(str, NumberStyle::Any, provider ? *provider : NumberFormat::Invariant())) return *value;
  // Order matters: a text that several cultures read differently takes the first one's value.
  for (const NumberFormat& culture : NumberFormat::SpecificCultures())
    if (auto value = NumberText::Parse(str, NumberStyle::Any, culture)) return *value;
  throw std::invalid_argument("Unable to parse the string '" + std::string(str) + "' to a decimal with any culture.");
}

}  // namespace Shared::Utilities
