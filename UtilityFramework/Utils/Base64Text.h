// Standard Base64 (with "+", "/" and "=" padding) over libcrypto.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Base64Text {
 public:
  static std::string Encode(std::span<const std::uint8_t> bytes);
  // None when the text is not Base64 (white space at its ends is allowed).
  static std::optional<std::vector<std::uint8_t>> Decode(std::string_view base64);
};
