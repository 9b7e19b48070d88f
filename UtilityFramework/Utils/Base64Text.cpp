/*
 * Converts between raw bytes and Base64 text with libcrypto's one-call block functions, sizing
 * each buffer for the largest result first and cutting it to the real length afterwards.
 */
#include "UtilityFramework/Utils/Base64Text.h"

#include <openssl/evp.h>

#include <climits>

std::string Base64Text::Encode(std::span<const std::uint8_t> bytes) {
  // Four characters for each started group of three bytes, plus one for the NUL the encoder writes
  // at the end: 16 bytes need 4 * 6 + 1 = 25, cut to 24 below.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::optional<std::vector<std::uint8_t>> Base64Text::Decode(std::string_view base64) {
  while (!base64.empty() && std::string_view(" \t\r\n").find(base64.back()) != std::string_view::npos)
    base64.remove_suffix(1);
  int decoded = -1;
  std::vector<std::uint8_t> bytes(3 * (base64.size() / 4 + 1));
  if (base64.size() % 4 == 0 && base64.size() <= INT_MAX / 2)
    decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                              static_cast<int>(base64.size()));
  if (decoded < 0) return std::nullopt;
  // The decoder counts the padding as zero bytes.
  std::size_t padding = 0;
  // "QQ==" decodes to 3 bytes with 2 counted as padding, which leaves 1.
  for (std::size_t i = base64.size(); i > 0 && padding < 2 && base64[i - 1] == '='; --i) ++padding;
  bytes.resize(static_cast<std::size_t>(decoded) - padding);
  return bytes;
}
