// Text encryption with AES-128 in cipher block chaining mode with PKCS#7 padding, keyed by the
// UTF-8 bytes of a text cut or zero-padded to 16 bytes. The initialisation vector is one fixed
// value, so the same text and key always give the same cipher text: this hides text from a casual
// reader, it does not protect it from an attacker.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class AESUtils {
 public:
  // A failure of the cipher (a wrong key, damaged data, a key of an invalid size).
  class CryptographicException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Base64 of the encrypted UTF-8 bytes of data. An empty key throws std::invalid_argument
  // ("Key cannot be empty."); a cipher failure is logged and thrown on.
  static std::string EncryptAES(std::string_view data, std::string_view key);
  // The text of the decrypted Base64 input. Text that is not Base64 is logged and throws
  // std::invalid_argument; a cipher failure is logged and thrown on.
  static std::string DecryptAES(std::string_view encryptedData, std::string_view key);
  // The raw transforms, with a key of 16, 24 or 32 bytes.
  static std::vector<std::uint8_t> EncryptAES(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key);
  static std::vector<std::uint8_t> DecryptAES(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key);
  // The first desiredLength bytes of the key, or the key followed by zero bytes.
  static std::vector<std::uint8_t> TruncateOrPadKey(std::span<const std::uint8_t> keyBytes, std::size_t desiredLength);
};
