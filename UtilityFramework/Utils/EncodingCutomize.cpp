/*
 * Converts between UTF-8 and UTF-16 bytes by way of single code points. GetBytes calls DecodeUtf8
 * in a loop that ends because each call advances the index by at least one byte, and AppendUnit
 * writes the resulting units. GetString joins surrogate pairs before it appends UTF-8.
 */
#include "UtilityFramework/Utils/EncodingCutomize.h"

#include "Shared/Utils/Utf8Text.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The code point at text[i], advancing i past it; malformed sequences give U+FFFD for one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
  auto lead = static_cast<unsigned char>(text[i]);
  // The high bits of the lead byte tell the length; 0 marks a byte that cannot start a sequence,
  // such as a stray continuation byte.
  int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
    ++i;
    return kReplacement;
  }
  // The shifted mask strips the length marker: for three bytes 0x7F >> 3 is 0x0F, so E2 82 AC
  // builds up 0x2, 0x82 and then 0x20AC.
  char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if (!IsContinuation(c)) {
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // A code point must need the length it was written with: C0 80 decodes to 0, below the 0x80
  // where two bytes begin, and is refused.
  bool overlong = cp < kSmallest[length];
  bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  if (overlong || surrogate || cp > 0x10FFFF) {
    ++i;
    return kReplacement;
  }
  i += static_cast<std::size_t>(length);
  return cp;
}

void AppendUnit(std::vector<std::uint8_t>& out, char32_t unit) {
  out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
  out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

}  // namespace

std::vector<std::uint8_t> EncodingCutomize::GetBytes(std::string_view text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = DecodeUtf8(text, i);
    if (cp < 0x10000) {
      AppendUnit(out, cp);
    } else {
      // U+1F600 leaves 0xF600 here; its upper bits 0x3D give D83D and its lower ten bits 0x200
      // give DE00.
      cp -= 0x10000;
      AppendUnit(out, 0xD800 + (cp >> 10));
      AppendUnit(out, 0xDC00 + (cp & 0x3FF));
    }
  }
  return out;
}

std::string EncodingCutomize::GetString(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  const std::size_t units = bytes.size() / 2;
  auto unit = [&](std::size_t k) { return static_cast<char32_t>(bytes[2 * k] | (bytes[2 * k + 1] << 8)); };
  for (std::size_t k = 0; k < units; ++k) {
    char32_t u = unit(k);
    // The bound on k + 1 is tested before unit reads there, so a high surrogate at the very end
    // falls through to the replacement branch.
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units && unit(k + 1) >= 0xDC00 && unit(k + 1) <= 0xDFFF) {
      Shared::Utils::Utf8Text::Append(out, 0x10000 + ((u - 0xD800) << 10) + (unit(k + 1) - 0xDC00));
      ++k;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      Shared::Utils::Utf8Text::Append(out, kReplacement);
    } else {
      Shared::Utils::Utf8Text::Append(out, u);
    }
  }
  if (bytes.size() % 2 != 0) Shared::Utils::Utf8Text::Append(out, kReplacement);
  return out;
}
