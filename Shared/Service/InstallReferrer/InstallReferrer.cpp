/*
 * Turns raw referrer text into campaign fields in three steps: HTML entities are decoded, the
 * result is split into pairs, and names and values are then URL-decoded. The order matters,
 * because an escaped "&amp;" has to become a separator before the split, while an encoded "%26"
 * must stay data until after it. Malformed escapes are copied through, not rejected, and
 * NewInstance ignores names it does not look for.
 */
#include "Shared/Service/InstallReferrer/InstallReferrer.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "Shared/Utils/OrderedMap.h"
#include "Shared/Utils/Utf8Text.h"

namespace Shared::Service::InstallReferrer {

namespace {

// An entity longer than this is not one: the text is kept as it is.
constexpr std::size_t kLongestEntity = 12;

// The text an entity's name (between "&" and ";") stands for; false when it names nothing known.
bool DecodeEntity(std::string_view name, std::string& out) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kNamed{
      {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}}};
  // A numeric reference is hexadecimal after "#x" or "#X" and decimal otherwise: "#x41" and "#65"
  // both give code point 65, the letter A.
  if (name.size() >= 2 && name[0] == '#') {
    const bool hex = name[1] == 'x' || name[1] == 'X';
    std::string_view digits = name.substr(hex ? 2 : 1);
    std::uint32_t cp = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
    // from_chars stops at the first character that is no digit of the base, so the end test
    // rejects "#12z"; a number too big for 32 bits comes back as an error.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return false;
    // Zero, values past the Unicode range and surrogate halves are refused before they reach the
    // UTF-8 encoder.
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    Utils::Utf8Text::Append(out, static_cast<char32_t>(cp));
    return true;
  }
  for (const auto& [entity, text] : kNamed) {
    if (entity == name) {
      out += text;
      return true;
    }
  }
  return false;
}

std::string HtmlDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      const std::size_t semicolon = text.find(';', i + 1);
      if (semicolon != std::string_view::npos && semicolon - i - 1 <= kLongestEntity &&
          DecodeEntity(text.substr(i + 1, semicolon - i - 1), out)) {
        // Decoded text is not scanned again: "&amp;lt;" becomes "&lt;" and not "<".
        i = semicolon;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Form decoding: "+" is a space and "%XY" its byte; a "%" without two hex digits stays as it is.
std::string UrlDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      // Steps over both digits: "%2B" gives 2 * 16 + 11 = 43, a plus sign that stays one.
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// Names to values; a part without "=" names nothing.
Utils::OrderedMap<std::string, std::string> ParseQuery(std::string_view query) {
  Utils::OrderedMap<std::string, std::string> pairs;
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    // Splitting at the first "=" lets a value hold more of them: "a=b=c" gives "b=c".
    const std::size_t eq = part.find('=');
    if (eq == std::string_view::npos) continue;
    pairs.TryAdd(UrlDecode(part.substr(0, eq)), UrlDecode(part.substr(eq + 1)));
  }
  return pairs;
}

// An empty value still counts: "utm_term=" gives an empty string, an absent name gives none.
std::optional<std::string> Value(const Utils::OrderedMap<std::string, std::string>& pairs, std::string_view name) {
  if (const std::string* value = pairs.Find(name)) return *value;
  return std::nullopt;
}

}  // namespace

InstallReferrer InstallReferrer::NewInstance(std::string_view referrer) {
  const auto pairs = ParseQuery(HtmlDecode(referrer));
  InstallReferrer r;
  r.UtmSource = Value(pairs, "utm_source");
  r.UtmMedium = Value(pairs, "utm_medium");
  r.UtmTerm = Value(pairs, "utm_term");
  r.UtmContent = Value(pairs, "utm_content");
  r.UtmCampaign = Value(pairs, "utm_campaign");
  r.Anid = Value(pairs, "anid");
  return r;
}

}  // namespace Shared::Service::InstallReferrer
