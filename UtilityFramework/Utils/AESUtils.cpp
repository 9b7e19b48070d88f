/*
 * Encrypts and decrypts with AES in CBC mode through OpenSSL, whose default padding lets plain
 * data be of any length. The byte overloads take the key as it is; the text overloads first fit it
 * to 16 bytes and carry the ciphertext as Base64. Both meet in one transform, steered by a
 * direction flag. Cipher failures are logged and thrown on.
 */
#include "UtilityFramework/Utils/AESUtils.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <optional>

#include "Platform/Engine/Log.h"
#include "UtilityFramework/Utils/Base64Text.h"

namespace {

constexpr std::size_t kKeyLength = 16;
// Any fixed value serves, so long as both directions use the same one.
constexpr std::array<std::uint8_t, 16> kIV{0x47, 0x75, 0x6c, 0x70, 0x6f, 0x72, 0x61, 0x2d,
                                           0x41, 0x45, 0x53, 0x2d, 0x49, 0x56, 0x31, 0x36};

// Reports the earliest queued error and empties the queue, so that a later failure does not pick
// up a stale one.
std::string OpenSslError(std::string_view fallback) {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return std::string(fallback);
  std::array<char, 256> text{};
  ERR_error_string_n(code, text.data(), text.size());
  return text.data();
}

const EVP_CIPHER* CipherFor(std::size_t keyLength) {
  switch (keyLength) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
    default:
      return nullptr;
  }
}

std::vector<std::uint8_t> Transform(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                                    bool encrypt) {
  const EVP_CIPHER* cipher = CipherFor(key.size());
  if (!cipher) throw AESUtils::CryptographicException("Specified key is not a valid size for this algorithm.");
  // OpenSSL takes the length as an int; the margin of 32 keeps the sum of the two output counts
  // within an int as well.
  if (data.size() > static_cast<std::size_t>(INT_MAX) - 32)
    throw AESUtils::CryptographicException("The data is too long.");
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), kIV.data(), encrypt ? 1 : 0) != 1)
    throw AESUtils::CryptographicException(OpenSslError("The cipher could not be set up."));
  // Padding adds 1 to 16 bytes: 20 bytes become 32 and 16 also become 32, so one extra block is
  // enough. The final resize drops the unused rest.
  std::vector<std::uint8_t> out(data.size() + 16);
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1)
    throw AESUtils::CryptographicException(OpenSslError("The data could not be transformed."));
  int last = 0;
  // Encrypting writes the padded last block here; decrypting checks and strips its padding. A
  // wrong key usually fails at this point but can pass by chance, so success does not prove the
  // key right.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
    throw AESUtils::CryptographicException(
        OpenSslError(encrypt ? "The data could not be encrypted." : "Padding is invalid and cannot be removed."));
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

// Only cipher errors are logged here; the empty-key error is thrown by TextKey before this is
// reached.
std::vector<std::uint8_t> LoggedTransform(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                                          bool encrypt) {
  try {
    return Transform(data, key, encrypt);
  } catch (const AESUtils::CryptographicException& e) {
    Engine::Log::Error(std::string(encrypt ? "Encryption failed: " : "Decryption failed: ") + e.what());
    throw;
  }
}

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<std::uint8_t> TextKey(std::string_view key) {
  if (key.empty()) throw std::invalid_argument("Key cannot be empty.");
  // Text keys always select AES-128: a 3-byte key gets 13 zero bytes, a 20-byte key loses its last
  // 4.
  return AESUtils::TruncateOrPadKey(Bytes(key), kKeyLength);
}

}  // namespace

std::vector<std::uint8_t> AESUtils::EncryptAES(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key) {
  return LoggedTransform(data, key, true);
}

std::vector<std::uint8_t> AESUtils::DecryptAES(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key) {
  return LoggedTransform(data, key, false);
}

std::string AESUtils::EncryptAES(std::string_view data, std::string_view key) {
  const std::vector<std::uint8_t> keyBytes = TextKey(key);
  // Bytes gives a span, which selects the byte overload rather than this one.
  return Base64Text::Encode(EncryptAES(Bytes(data), keyBytes));
}

std::string AESUtils::DecryptAES(std::string_view encryptedData, std::string_view key) {
  const std::vector<std::uint8_t> keyBytes = TextKey(key);
  std::optional<std::vector<std::uint8_t>> bytes = Base64Text::Decode(encryptedData);
  if (!bytes) {
    const std::string message = "The input is not a valid Base-64 string.";
    Engine::Log::Error("Invalid Base64 string: " + message);
    throw std::invalid_argument(message);
  }
  const std::vector<std::uint8_t> plain = DecryptAES(*bytes, keyBytes);
  return std::string(plain.begin(), plain.end());
}

std::vector<std::uint8_t> AESUtils::TruncateOrPadKey(std::span<const std::uint8_t> keyBytes,
                                                     std::size_t desiredLength) {
  std::vector<std::uint8_t> out(desiredLength, 0);
  std::copy_n(keyBytes.begin(), std::min(desiredLength, keyBytes.size()), out.begin());
  return out;
}
