// UTF-8 text walked by code point, with the number of UTF-16 code units each one takes, for the
// helpers that count lengths and positions in code units. A byte that starts no well-formed
// sequence stands for one unit on its own, as a decoder's replacement character would.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Shared::Utils {

struct Utf8CodePoint {
  std::size_t bytes = 1;  // bytes it takes in the text
  int units = 1;          // UTF-16 code units: 2 outside the basic plane
  char32_t value = 0;     // the code point; the byte itself for a malformed one
  bool valid = false;
};

class Utf8Text {
 public:
  // The code point that starts at text[i] (i < text.size()).
  static Utf8CodePoint At(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    Utf8CodePoint out{1, 1, lead, lead < 0x80};
    std::size_t length = 1;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      value = lead & 0x07;
    }
    if (length == 1 || i + length > text.size()) return out;
    for (std::size_t k = i + 1; k < i + length; ++k) {
      if ((byte(k) & 0xC0) != 0x80) return out;
      value = (value << 6) | (byte(k) & 0x3F);
    }
    return {length, length == 4 ? 2 : 1, value, true};
  }

  // Number of UTF-16 code units of the text.
  static std::size_t Units(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
      Utf8CodePoint cp = At(text, i);
      units += static_cast<std::size_t>(cp.units);
      i += cp.bytes;
    }
    return units;
  }

  // The byte length of the longest prefix of at most `units` code units that ends between code
  // points (a pair that would be cut in half is left out).
  static std::size_t PrefixBytes(std::string_view text, std::size_t units) {
    std::size_t i = 0;
    std::size_t taken = 0;
    while (i < text.size()) {
      Utf8CodePoint cp = At(text, i);
      if (taken + static_cast<std::size_t>(cp.units) > units) break;
      taken += static_cast<std::size_t>(cp.units);
      i += cp.bytes;
    }
    return i;
  }

  static void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
};

}  // namespace Shared::Utils
