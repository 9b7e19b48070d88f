// Texts to raw UTF-16 bytes and back: two bytes per code unit, low byte first, no byte-order mark.
// Texts are UTF-8 on our side; malformed input becomes U+FFFD.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class EncodingCutomize {
 public:
  static std::vector<std::uint8_t> GetBytes(std::string_view text);
  // A trailing odd byte becomes U+FFFD.
  static std::string GetString(const std::vector<std::uint8_t>& bytes);
};
