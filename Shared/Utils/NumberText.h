// Numbers to and from text without the process locale: the managed code parses and prints with
// the invariant culture (or a given one), never the device's. Built on from_chars/to_chars.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Shared::Utils {

// The number symbols of a culture.
struct NumberFormat {
  std::string_view name;
  std::string_view decimalSeparator;
  std::string_view groupSeparator;
  std::string_view currencySymbol;

  // "." decimal point, "," thousands, "¤" currency.
  static const NumberFormat& Invariant();
  // The specific cultures this platform knows, by name.
  static std::span<const NumberFormat> SpecificCultures();
};

enum class NumberStyle {
  // White space around, a leading sign, thousands separators, a decimal point, an exponent, and
  // the words Infinity and NaN: what the platform's float parsing accepts.
  Float,
  // Also a trailing sign, parentheses for a negative value and the currency symbol.
  Any,
};

class NumberText {
 public:
  // None when the text is not a number in that style and format. A value beyond the double range
  // is an infinity, one below it zero, as the platform parses them.
  static std::optional<double> Parse(std::string_view text, NumberStyle style,
                                     const NumberFormat& format = NumberFormat::Invariant());
  // The same read as a float; beyond the float range it is an infinity.
  static std::optional<float> ParseFloat(std::string_view text);
  // A decimal integer with white space around and one leading sign, as the platform's integer
  // parsing reads it; none when it is no such number or lies outside the 64-bit range.
  static std::optional<std::int64_t> ParseInteger(std::string_view text);

  // Shortest text that reads back as the same value: 0.1f is "0.1", 1e20 is "1e+20"; "NaN",
  // "Infinity" and "-Infinity" as the platform writes them.
  static std::string Format(double value);
  static std::string Format(float value);
};

}  // namespace Shared::Utils
