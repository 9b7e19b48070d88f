/*
 * Reads and writes numbers with explicit symbols, so the process locale has no influence. For
 * floating point, Normalise strips white space, signs and currency, ReadDigits rewrites the rest
 * in the form from_chars accepts, and ParseAs converts it and settles values out of range.
 * Integers take a shorter path of their own in ParseInteger. A failure travels up as an empty
 * optional, not an exception.
 */
#include "Shared/Utils/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Shared::Utils {

namespace {

constexpr NumberFormat kInvariant{"", ".", ",", "\u00A4"};

// Ordered by name, as the platform lists its cultures.
constexpr std::array kSpecificCultures{
    NumberFormat{"de-DE", ",", ".", "\u20AC"}, NumberFormat{"en-GB", ".", ",", "\u00A3"},
    NumberFormat{"en-IN", ".", ",", "\u20B9"}, NumberFormat{"en-US", ".", ",", "$"},
    NumberFormat{"es-ES", ",", ".", "\u20AC"}, NumberFormat{"fr-FR", ",", "\u202F", "\u20AC"},
    NumberFormat{"it-IT", ",", ".", "\u20AC"}, NumberFormat{"ja-JP", ".", ",", "\u00A5"},
    NumberFormat{"ko-KR", ".", ",", "\u20A9"}, NumberFormat{"pt-BR", ",", ".", "R$"},
    NumberFormat{"ru-RU", ",", "\u00A0", "\u20BD"}, NumberFormat{"tr-TR", ",", ".", "\u20BA"},
    NumberFormat{"vi-VN", ",", ".", "\u20AB"},
};

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
// Bytes of multi-byte characters, such as a no-break space, do not count as white.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimStart(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  return s;
}
std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

// An empty prefix counts as absent. Every text starts with one, so Normalise would otherwise take
// the currency branch on each pass and never reach the sign.
bool ConsumePrefix(std::string_view& s, std::string_view prefix) {
  if (prefix.empty() || !s.starts_with(prefix)) return false;
  s.remove_prefix(prefix.size());
  return true;
}
bool ConsumeSuffix(std::string_view& s, std::string_view suffix) {
  if (suffix.empty() || !s.ends_with(suffix)) return false;
  s.remove_suffix(suffix.size());
  return true;
}

// Folds ASCII letters only, which is enough for the words compared here.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The number in the plain form from_chars reads ("-1234.5e6"), with the decimal exponent of its
// leading digit, which tells an overflow from an underflow when from_chars refuses the range.
struct Plain {
  std::string text;
  // "1234.5" has 3, "0.05" has -2.
  long magnitude = 0;
};

// Fails unless the whole text is used up. Only the minus sign is copied, because from_chars
// refuses a leading plus.
std::optional<Plain> ReadDigits(std::string_view s, bool negative, const NumberFormat& format) {
  Plain out;
  if (negative) out.text += '-';
  std::size_t i = 0;
  int integerDigits = 0;
  int leadingFractionZeros = 0;
  bool anyDigit = false;
  bool nonZero = false;
  while (i < s.size()) {
    if (IsDigit(s[i])) {
      out.text += s[i];
      anyDigit = true;
      if (s[i] != '0') nonZero = true;
      // Leading zeros do not count, so "007" has one integer digit.
      if (nonZero) ++integerDigits;
      ++i;
    } else if (anyDigit && !format.groupSeparator.empty() && s.substr(i).starts_with(format.groupSeparator)) {
      // Separators are skipped, as from_chars does not know them. Group sizes are not checked:
      // "1,23" reads as 123 in the invariant format. One before the first digit is refused.
      i += format.groupSeparator.size();
    } else {
      break;
    }
  }
  if (s.substr(i).starts_with(format.decimalSeparator)) {
    i += format.decimalSeparator.size();
    out.text += '.';
    while (i < s.size() && IsDigit(s[i])) {
      if (s[i] != '0') nonZero = true;
      // Counts only zeros ahead of the first nonzero digit of the whole number: one in "0.05",
      // none in "10.05".
      if (!nonZero) ++leadingFractionZeros;
      out.text += s[i];
      anyDigit = true;
      ++i;
    }
  }
  // A digit on either side of the separator is enough: "5." and ".5" pass, "." does not.
  if (!anyDigit) return std::nullopt;
  long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    out.text += 'e';
    bool negativeExponent = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      negativeExponent = s[j] == '-';
      out.text += s[j];
      ++j;
    }
    std::size_t first = j;
    while (j < s.size() && IsDigit(s[j])) {
      out.text += s[j];
      // Stops growing after seven digits so that a long exponent cannot overflow the long; the
      // text still receives every digit.
      if (exponent < 1'000'000) exponent = exponent * 10 + (s[j] - '0');
      ++j;
    }
    // An exponent mark without digits, as in "1e" or "1e+", makes the whole text invalid.
    if (j == first) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
    i = j;
  }
  if (i != s.size()) return std::nullopt;
  // "12.5e3" gives 1 + 3 = 4; "0.05e-3" gives -2 - 3 = -5.
  out.magnitude = (integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1)) + exponent;
  return out;
}

// Signs, parentheses, white space and currency around the digits, as the style allows them.
std::optional<Plain> Normalise(std::string_view text, NumberStyle style, const NumberFormat& format, bool& special,
                               double& specialValue) {
  const bool any = style == NumberStyle::Any;
  std::string_view s = TrimEnd(TrimStart(text));
  bool negative = false;
  bool hasSign = false;
  // Parentheses count as the sign, so a second one inside is left for ReadDigits to refuse: "(5)"
  // is -5, "(-5)" is no number.
  if (any && s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    negative = true;
    hasSign = true;
    s = TrimEnd(TrimStart(s.substr(1, s.size() - 2)));
  }
  // Two passes accept sign and currency in either order, "-$5" as well as "$-5" in en-US. White
  // space is trimmed after a currency symbol but not after a sign, so "- 5" is refused.
  for (int pass = 0; pass < 2; ++pass) {
    if (any && ConsumePrefix(s, format.currencySymbol)) {
      s = TrimStart(s);
    } else if (!hasSign && !s.empty() && (s.front() == '-' || s.front() == '+')) {
      negative = s.front() == '-';
      hasSign = true;
      s.remove_prefix(1);
    }
  }
  if (any) {
    // The same from the end, for "5-" or "5 $-"; hasSign keeps a number from having a sign at both
    // ends.
    for (int pass = 0; pass < 2; ++pass) {
      if (ConsumeSuffix(s, format.currencySymbol)) {
        s = TrimEnd(s);
      } else if (!hasSign && !s.empty() && (s.back() == '-' || s.back() == '+')) {
        negative = s.back() == '-';
        hasSign = true;
        s.remove_suffix(1);
        s = TrimEnd(s);
      }
    }
  }
  // The sign is already stripped here, so "-infinity" works. The empty Plain returned with special
  // set is no number text; the caller must check special first.
  if (style == NumberStyle::Float) {
    if (EqualsIgnoreCase(s, "Infinity")) {
      special = true;
      specialValue = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
      return Plain{};
    }
    if (EqualsIgnoreCase(s, "NaN")) {
      special = true;
      specialValue = std::numeric_limits<double>::quiet_NaN();
      return Plain{};
    }
  }
  return ReadDigits(s, negative, format);
}

template <class T>
std::optional<T> ParseAs(std::string_view text, NumberStyle style, const NumberFormat& format) {
  bool special = false;
  double specialValue = 0.0;
  std::optional<Plain> plain = Normalise(text, style, format, special, specialValue);
  if (!plain) return std::nullopt;
  if (special) return static_cast<T>(specialValue);
  T value{};
  const char* begin = plain->text.data();
  const char* end = begin + plain->text.size();
  // Parsing straight into T applies that type's own range and rounding: "1e39" is finite as a
  // double but out of range as a float.
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves value untouched on a range error and does not tell which end was passed,
    // so magnitude decides. As doubles, "1e400" becomes infinity and "-1e-400" becomes -0.
    const bool negative = plain->text.front() == '-';
    value = plain->magnitude > 0 ? std::numeric_limits<T>::infinity() : T(0);
    return negative ? -value : value;
  }
  // Text left over after the number is a failure too.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

template <class T>
std::string FormatShortest(T value) {
  // NaN and the infinities are handled first because to_chars would write "nan" and "inf".
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
  char text[64];
  auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

}  // namespace

const NumberFormat& NumberFormat::Invariant() { return kInvariant; }

std::span<const NumberFormat> NumberFormat::SpecificCultures() { return kSpecificCultures; }

std::optional<double> NumberText::Parse(std::string_view text, NumberStyle style, const NumberFormat& format) {
  return ParseAs<double>(text, style, format);
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
  return ParseAs<float>(text, NumberStyle::Float, NumberFormat::Invariant());
}

std::optional<std::int64_t> NumberText::ParseInteger(std::string_view text) {
  std::string_view s = TrimEnd(TrimStart(text));
  // from_chars takes a minus sign but no plus sign.
  const bool plus = s.starts_with('+');
  if (plus) s.remove_prefix(1);
  const std::size_t firstDigit = !plus && s.starts_with('-') ? 1 : 0;
  // Refuses a lone sign and, since a stripped plus leaves firstDigit at 0, a second sign as in
  // "+-5".
  if (s.size() <= firstDigit || !IsDigit(s[firstDigit])) return std::nullopt;
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Out of range is a failure here, not a limit value: 9223372036854775808 gives none.
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::string NumberText::Format(double value) { return FormatShortest(value); }
// Must not go through double: 0.1f would then print as "0.10000000149011612".
std::string NumberText::Format(float value) { return FormatShortest(value); }

}  // namespace Shared::Utils
