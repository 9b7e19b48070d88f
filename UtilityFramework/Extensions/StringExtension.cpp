/*
 * Changes, cuts, searches and parses UTF-8 text. Case mapping, reversal and camel-case splitting
 * decode code points through Utf8Text, while trimming, splitting and searching work on bytes. The
 * case functions share Mapped, which takes one mapping for the first code point and another for
 * the rest. Length limits are counted in Utf8Text::Units, not in bytes. The number and JSON
 * helpers turn a failed parse into false, an empty optional or a default.
 */
#include "UtilityFramework/Extensions/StringExtension.h"

#include <exception>
#include <iostream>
#include <nlohmann/json.hpp>

#include "Shared/Utils/NumberText.h"
#include "Shared/Utils/Utf8Text.h"

using Shared::Utils::Utf8CodePoint;
using Shared::Utils::Utf8Text;

namespace {

// Simple one-to-one mappings of ASCII and Latin-1.
char32_t UpperOf(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  // The gap at 0xF7 is the division sign, which has no case.
  if ((c >= 0xE0 && c <= 0xF6) || (c >= 0xF8 && c <= 0xFE)) return c - 0x20;
  // These two have their upper-case forms outside Latin-1, so the fixed distance of 0x20 does not
  // reach them.
  if (c == 0xFF) return 0x178;
  if (c == 0xB5) return 0x39C;
  return c;
}

// Not a full inverse of UpperOf: 0x39C is left alone, so 0xB5 does not come back after upper and
// then lower.
char32_t LowerOf(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if ((c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xDE)) return c + 0x20;
  if (c == 0x178) return 0xFF;
  return c;
}

// A lower-case letter (general category Ll) of ASCII or Latin-1.
bool IsLower(char32_t c) {
  return (c >= U'a' && c <= U'z') || c == 0xB5 || (c >= 0xDF && c <= 0xF6) || (c >= 0xF8 && c <= 0xFF);
}

// The bytes are a view into the caller's text, which must outlive the piece. Keeping them beside
// the decoded value lets malformed input be copied out exactly.
struct Piece {
  std::string_view bytes;
  Utf8CodePoint cp;
};

std::vector<Piece> CodePoints(std::string_view s) {
  std::vector<Piece> out;
  for (std::size_t i = 0; i < s.size();) {
    Utf8CodePoint cp = Utf8Text::At(s, i);
    out.push_back({s.substr(i, cp.bytes), cp});
    i += cp.bytes;
  }
  return out;
}

void AppendMapped(std::string& out, const Piece& p, char32_t (*map)(char32_t)) {
  if (!p.cp.valid) {
    out += p.bytes;
    return;
  }
  Utf8Text::Append(out, map(p.cp.value));
}

// A null rest copies everything after the first code point byte for byte. The first code point
// uses up the first mapping even if it is a blank or malformed.
std::string Mapped(std::string_view s, char32_t (*first)(char32_t), char32_t (*rest)(char32_t)) {
  std::string out;
  bool isFirst = true;
  for (std::size_t i = 0; i < s.size();) {
    Utf8CodePoint cp = Utf8Text::At(s, i);
    Piece p{s.substr(i, cp.bytes), cp};
    if (isFirst || rest)
      AppendMapped(out, p, isFirst ? first : rest);
    else
      out += p.bytes;
    isFirst = false;
    i += cp.bytes;
  }
  return out;
}

bool PieceIsLower(const Piece& p) { return p.cp.valid && IsLower(p.cp.value); }

}  // namespace

std::string_view StringExtension::Trim(std::string_view s) {
  // Only the ASCII space and the codes 9 to 13 count as white; other Unicode spaces stay.
  auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!s.empty() && white(s.front())) s.remove_prefix(1);
  while (!s.empty() && white(s.back())) s.remove_suffix(1);
  return s;
}

std::string StringExtension::ToUpper(std::string_view s) { return Mapped(s, UpperOf, UpperOf); }
std::string StringExtension::ToLower(std::string_view s) { return Mapped(s, LowerOf, LowerOf); }

bool StringExtension::NamesEqual(std::string_view a, std::string_view b, bool ignoreCase) {
  // Letters that LowerOf does not map, such as Greek or Cyrillic ones, still differ by case.
  return ignoreCase ? ToLower(a) == ToLower(b) : a == b;
}

// Whole code points are reversed, so multi-byte characters stay intact. A combining mark is a code
// point of its own and ends up before its letter.
std::string StringExtension::Reverse(std::string_view s) {
  std::vector<Piece> points = CodePoints(s);
  std::string out;
  out.reserve(s.size());
  for (auto it = points.rbegin(); it != points.rend(); ++it) out += it->bytes;
  return out;
}

std::vector<std::string> StringExtension::Split(std::string_view strValue, std::string_view splitValue) {
  std::vector<std::string> pieces;
  // An empty separator would be found again at the same position each time, and the loop below
  // would never end.
  if (splitValue.empty()) {
    pieces.emplace_back(strValue);
    return pieces;
  }
  // Empty pieces are kept: "a,,b" split by "," gives "a", "" and "b".
  std::size_t start = 0;
  for (std::size_t at = strValue.find(splitValue); at != std::string_view::npos;
       at = strValue.find(splitValue, start)) {
    pieces.emplace_back(strValue.substr(start, at - start));
    start = at + splitValue.size();
  }
  pieces.emplace_back(strValue.substr(start));
  return pieces;
}

std::string StringExtension::SplitStringByMaxChars(std::string_view strValue, int maxChars) {
  const std::size_t limit = maxChars < 0 ? 0 : static_cast<std::size_t>(maxChars);
  if (Utf8Text::Units(strValue) <= limit) return std::string(strValue);
  // The dots come on top of the limit: "abcdef" with maxChars 4 gives "abcd...".
  return std::string(strValue.substr(0, Utf8Text::PrefixBytes(strValue, limit))) + "...";
}

std::string StringExtension::SplitStringByStartEnd(std::string_view strValue, std::string_view start,
                                                   std::string_view end) {
  // Cuts after the last start, then before the first end that follows: "a[b[c]d]" with "[" and "]"
  // gives "c". A marker that is empty or not found cuts nothing.
  if (!start.empty()) {
    if (std::size_t at = strValue.rfind(start); at != std::string_view::npos)
      strValue = strValue.substr(at + start.size());
  }
  if (!end.empty()) {
    if (std::size_t at = strValue.find(end); at != std::string_view::npos) strValue = strValue.substr(0, at);
  }
  return std::string(strValue);
}

// The rest is lowered as well: "hELLO" becomes "Hello", where CapitalizeFirstChar gives "HELLO".
std::string StringExtension::UppercaseFirstLetter(std::string_view value) { return Mapped(value, UpperOf, LowerOf); }

std::string StringExtension::LowercaseFirstLetter(std::string_view value) { return Mapped(value, LowerOf, nullptr); }

std::string StringExtension::CapitalizeFirstChar(std::string_view input) { return Mapped(input, UpperOf, nullptr); }

std::string StringExtension::SplitCamelCase(std::string_view camelCaseString) {
  if (camelCaseString.empty()) return {};
  std::vector<Piece> points = CodePoints(camelCaseString);
  // A non-lower-case letter between a non-lower-case one and a lower-case one starts a word.
  std::vector<Piece> spaced;
  const Piece blank{" ", Utf8Text::At(" ", 0)};
  std::size_t i = 0;
  while (i < points.size()) {
    // This pass parts a run of capitals from the word after it: "myXMLFile" becomes "myXML File".
    // The second pass then gives "my XML File", and the first letter is raised at the end.
    if (i + 2 < points.size() && !PieceIsLower(points[i]) && !PieceIsLower(points[i + 1]) &&
        PieceIsLower(points[i + 2])) {
      spaced.insert(spaced.end(), {points[i], blank, points[i + 1], points[i + 2]});
      i += 3;
    } else {
      spaced.push_back(points[i++]);
    }
  }
  // A lower-case letter followed by anything else ends a word.
  std::vector<Piece> words;
  i = 0;
  while (i < spaced.size()) {
    // Digits are not lower-case either, so "item2" becomes "Item 2".
    if (i + 1 < spaced.size() && PieceIsLower(spaced[i]) && !PieceIsLower(spaced[i + 1])) {
      words.insert(words.end(), {spaced[i], blank, spaced[i + 1]});
      i += 2;
    } else {
      words.push_back(spaced[i++]);
    }
  }
  std::string out;
  // words has a first element because empty input has already returned.
  AppendMapped(out, words[0], UpperOf);
  if (Utf8Text::Units(camelCaseString) < 2) return out;
  for (std::size_t k = 1; k < words.size(); ++k) out += words[k].bytes;
  return out;
}

std::string StringExtension::ReplaceHtmlTags(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  // Single bytes can be compared because UTF-8 uses only values from 0x80 up inside multi-byte
  // characters.
  for (char c : value) {
    if (c == '<')
      out += "\u3008";
    else if (c == '>')
      out += "\u3009";
    else
      out += c;
  }
  return out;
}

std::string StringExtension::Concat(std::initializer_list<std::string_view> texts) {
  // The buffer keeps its capacity between calls; the return copies it, so a later call does not
  // change an earlier result.
  static std::string builder;
  builder.clear();
  for (std::string_view t : texts) builder += t;
  return builder;
}

// An empty comparedString is found in every text.
bool StringExtension::Contains(std::string_view str, std::string_view comparedString, bool ignoreCase) {
  if (ignoreCase) return ToLower(str).find(ToLower(comparedString)) != std::string::npos;
  return str.find(comparedString) != std::string_view::npos;
}

// Fills up to maxLines lines greedily with words and adds the ellipsis when text is left over.
// Words, blanks and line breaks are kept as separate pieces, so the last line can be shortened
// word by word. "one two three four" with one line of 10 and "..." first takes "one two", then
// drops "two" and gives "one ...".
std::string StringExtension::PrepareTextForBubble(std::string_view text, int maxLines, int maxLineLength,
                                                  std::string_view ellipsis) {
  if (maxLines <= 0) return {};
  const std::vector<std::string> words = Split(text, " ");
  const long long lineLength = maxLineLength;
  const long long ellipsisLength = static_cast<long long>(Utf8Text::Units(ellipsis));
  auto units = [](std::string_view s) { return static_cast<long long>(Utf8Text::Units(s)); };
  auto join = [](const std::vector<std::string>& pieces) {
    std::string out;
    for (const std::string& p : pieces) out += p;
    return out;
  };

  std::vector<std::string> pieces;
  std::size_t next = 0;
  std::size_t lineStart = 0;  // the first piece of the current line
  long long len = 0;
  bool lastLineCut = false;
  for (int line = 0; line < maxLines && next < words.size(); ++line) {
    if (line > 0) pieces.emplace_back("\n");
    lineStart = pieces.size();
    len = 0;
    lastLineCut = false;
    while (next < words.size()) {
      const std::string& w = words[next];
      // Doubled blanks yield empty words, which take no separator, so a run of blanks between
      // words shrinks to one.
      const long long sep = len >= 1 && !w.empty() ? 1 : 0;
      if (len + sep + units(w) > lineLength) break;
      if (sep == 1) pieces.emplace_back(" ");
      pieces.push_back(w);
      len += sep + units(w);
      ++next;
    }
    if (len == 0 && next < words.size()) {
      // A word longer than a line: as much of it as leaves room for the ellipsis, at least one unit.
      const std::string& w = words[next];
      const long long keep = std::max(1LL, lineLength - ellipsisLength);
      pieces.emplace_back(w.substr(0, Utf8Text::PrefixBytes(w, static_cast<std::size_t>(keep))));
      pieces.emplace_back(ellipsis);
      // The rest of the cut word is dropped, and the next line continues with the following word.
      ++next;
      lastLineCut = true;
    }
    if (next >= words.size()) return join(pieces);
  }
  // A cut line already ends in the ellipsis, so a second one must not follow.
  if (lastLineCut) return join(pieces);
  // Words are left over: drop words from the end of the last line until the ellipsis fits.
  pieces.emplace_back(" ");
  // Length of the last line including the blank just added.
  long long k = len + 1;
  // Each round removes a word and its blank. The size test stops it from reaching the line break
  // before lineStart.
  while (k > 0 && k + ellipsisLength > lineLength && pieces.size() >= lineStart + 2) {
    const long long word = units(pieces[pieces.size() - 2]);
    pieces.resize(pieces.size() - 2);
    k -= word + 1;
  }
  pieces.emplace_back(ellipsis);
  return join(pieces);
}

std::optional<std::int64_t> StringExtension::ParseInteger(std::string_view s) {
  return Shared::Utils::NumberText::ParseInteger(s);
}

bool StringExtension::TryParseToInt(std::string_view str, int& result) {
  result = 0;
  std::optional<std::int64_t> value = ParseInteger(str);
  // The range test refuses a value such as 3000000000, which the cast to a 32-bit int would
  // change.
  if (!value || !std::in_range<int>(*value)) return false;
  result = static_cast<int>(*value);
  return true;
}

int StringExtension::ParseToInt(std::string_view str, int defaultValue) {
  int result = 0;
  // A parsed 0 is returned as 0; the default is used only when parsing fails.
  return TryParseToInt(str, result) ? result : defaultValue;
}

bool StringExtension::TryParseToFloat(std::string_view str, float& result) {
  result = 0.0f;
  // The invariant float reader would take "," as a thousands separator, which this form refuses.
  if (str.find(',') != std::string_view::npos) return false;
  std::optional<float> value = Shared::Utils::NumberText::ParseFloat(str);
  if (!value) return false;
  result = *value;
  return true;
}

float StringExtension::ParseToFloat(std::string_view str, float defaultValue) {
  float result = 0.0f;
  return TryParseToFloat(str, result) ? result : defaultValue;
}

bool StringExtension::IsValidJsonFormat(std::string_view strInput) {
  std::string_view s = Trim(strInput);
  if (s.empty()) return false;
  // Only an object or array is accepted, so a bare number or string is refused although it is
  // valid JSON.
  if (!((s.front() == '{' && s.back() == '}') || (s.front() == '[' && s.back() == ']'))) return false;
  // parse throws on malformed text; both handlers print the message and fall through to the final
  // false.
  try {
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(s);
    return !parsed.is_discarded();
  } catch (const nlohmann::json::exception& e) {
    std::cout << e.what() << std::endl;
  } catch (const std::exception& e) {
    std::cout << "std::exception: " << e.what() << std::endl;
  }
  return false;
}
