// Text helpers of the utility framework: shaping, splitting, case, tolerant parsing, a
// speech-bubble layout and a JSON syntax test. Texts are UTF-8; lengths, positions, cuts and
// reversal count UTF-16 code units, and no operation splits a code point (a cut that would halve a
// surrogate pair stops one unit short). Case changes map one code point to one, covering ASCII and
// Latin-1 (plus the upper case of 'ÿ' and 'µ'); other letters are left as they are. Parsing is
// culture-independent: "." is the decimal point and there are no thousands separators.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/TypeName.h"

class StringExtension {
 public:
  // The code points in reverse order (a surrogate pair stays a pair).
  static std::string Reverse(std::string_view s);
  // The pieces between occurrences of the separator, empty pieces included; an empty separator
  // does not split.
  static std::vector<std::string> Split(std::string_view strValue, std::string_view splitValue);
  // Longer than maxChars units: the first maxChars units and "..."; else the text. A negative
  // maxChars counts as 0.
  static std::string SplitStringByMaxChars(std::string_view strValue, int maxChars);
  // What follows the last `start`, then what precedes the first `end` in that; an empty marker
  // occurs nowhere.
  static std::string SplitStringByStartEnd(std::string_view strValue, std::string_view start, std::string_view end);
  static std::string UppercaseFirstLetter(std::string_view value);
  static std::string LowercaseFirstLetter(std::string_view value);
  // An empty text comes back unchanged.
  static std::string CapitalizeFirstChar(std::string_view input);
  // "playerScore" gives "Player Score", "HTMLParser" gives "HTML Parser".
  static std::string SplitCamelCase(std::string_view camelCaseString);
  // '<' and '>' become U+3008 and U+3009, so that rich text shows them instead of reading tags.
  static std::string ReplaceHtmlTags(std::string_view value);
  // Joined without separator in the one shared builder (main thread only).
  static std::string Concat(std::initializer_list<std::string_view> texts);
  static bool Contains(std::string_view str, std::string_view comparedString, bool ignoreCase);
  // At most maxLines lines of at most maxLineLength units, with the ellipsis where text is cut.
  static std::string PrepareTextForBubble(std::string_view text, int maxLines, int maxLineLength,
                                          std::string_view ellipsis);

  static std::string ToUpper(std::string_view s);
  static std::string ToLower(std::string_view s);

  // ---- tolerant parsing ----
  // A 32-bit integer with white space around and a leading sign.
  static int ParseToInt(std::string_view str, int defaultValue = 0);
  static bool TryParseToInt(std::string_view str, int& result);
  // A float with white space around, a leading sign, a decimal point and an exponent.
  static float ParseToFloat(std::string_view str, float defaultValue = 0.0f);
  static bool TryParseToFloat(std::string_view str, float& result);
  // A member name (case ignored with ignoreCase), member names separated by commas (their values
  // combined bit by bit), or any decimal integer of the enumeration's range.
  template <Engine::DescribedEnum T>
  static T ParseToEnum(std::string_view str, T defaultValue = T{}, bool ignoreCase = true) {
    if (str.empty()) return defaultValue;
    T result{};
    return TryParseToEnum(str, result, ignoreCase) ? result : defaultValue;
  }
  template <Engine::DescribedEnum T>
  static bool TryParseToEnum(std::string_view str, T& result, bool ignoreCase = true);

  // Trimmed, braced or bracketed, and well-formed JSON. A parse error's message goes to the
  // standard output.
  static bool IsValidJsonFormat(std::string_view strInput);

  // Without the white space around it.
  static std::string_view Trim(std::string_view s);

 private:
  static bool NamesEqual(std::string_view a, std::string_view b, bool ignoreCase);
  static std::optional<std::int64_t> ParseInteger(std::string_view s);
};

template <Engine::DescribedEnum T>
bool StringExtension::TryParseToEnum(std::string_view str, T& result, bool ignoreCase) {
  using U = std::underlying_type_t<T>;
  result = T{};
  std::string_view text = Trim(str);
  if (text.empty()) return false;
  if ((text[0] >= '0' && text[0] <= '9') || text[0] == '-' || text[0] == '+') {
    std::optional<std::int64_t> number = ParseInteger(text);
    if (number && std::in_range<U>(*number)) {
      result = static_cast<T>(static_cast<U>(*number));
      return true;
    }
  }
  using Bits = std::make_unsigned_t<U>;
  Bits combined = 0;
  std::size_t begin = 0;
  while (true) {
    std::size_t comma = text.find(',', begin);
    std::string_view name =
        Trim(text.substr(begin, comma == std::string_view::npos ? std::string_view::npos : comma - begin));
    bool found = false;
    for (const auto& [value, memberName] : Engine::Enum<T>::Entries()) {
      if (NamesEqual(name, memberName, ignoreCase)) {
        combined = static_cast<Bits>(combined | static_cast<Bits>(static_cast<U>(value)));
        found = true;
        break;
      }
    }
    if (!found) return false;
    if (comma == std::string_view::npos) break;
    begin = comma + 1;
  }
  result = static_cast<T>(static_cast<U>(combined));
  return true;
}
