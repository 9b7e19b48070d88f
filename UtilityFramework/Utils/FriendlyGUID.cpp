/*
 * Makes identifier texts from the clock, from bounded random draws or from sixteen random bytes.
 * The byte-based functions all start from NewGuid and differ in how they write its result, two of
 * them keeping only the first 15 characters.
 */
#include "UtilityFramework/Utils/FriendlyGUID.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>

#include "Platform/Engine/Random.h"
#include "UtilityFramework/Utils/Base64Text.h"
#include "UtilityFramework/Utils/TimeUtils.h"

namespace {

using GuidBytes = std::array<std::uint8_t, 16>;

GuidBytes NewGuid() {
  GuidBytes bytes{};
  for (int half = 0; half < 2; ++half) {
    std::uint64_t bits = Engine::Random::NextBits();
    for (int k = 0; k < 8; ++k)
      bytes[static_cast<std::size_t>(half * 8 + k)] = static_cast<std::uint8_t>(bits >> (8 * k));
  }
  // Version 4 and the standard variant, in the byte order the identifier is stored in (its first
  // three groups little-endian).
  bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);
  // The top two bits become 10, so this byte's first digit is 8, 9, a or b.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  return bytes;
}

std::string Hex(const GuidBytes& b, bool hyphens) {
  // Reverses the bytes within the first three groups, which are stored low byte first: stored 33
  // 22 11 00 prints as 00112233. Byte 7 is thus printed before byte 6, which puts the version
  // digit 4 at the front of the third group.
  constexpr std::array<int, 16> kOrder{3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
  std::string out;
  for (std::size_t i = 0; i < kOrder.size(); ++i) {
    if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
    out += fmt::format("{:02x}", b[static_cast<std::size_t>(kOrder[i])]);
  }
  return out;
}

// Without zero padding the length varies from 1 to 8 digits: a draw of 255 gives "ff".
std::string RandomHex() { return fmt::format("{:x}", Engine::Random::Range(0, 0x7fffffff)); }

}  // namespace

std::string FriendlyGUID::NewId_FromTicks() { return fmt::format("{:x}", TimeUtils::GetCurrentTime(false).Ticks()); }

std::string FriendlyGUID::NewId_FromGuid() { return Hex(NewGuid(), true); }

std::string FriendlyGUID::NewId_FromGuidBase64() {
  std::string text = Base64Text::Encode(NewGuid());
  for (char& c : text) {
    if (c == '/')
      c = '_';
    else if (c == '+')
      c = '-';
  }
  // Sixteen bytes encode to 24 characters ending in "==", so the first 15 never reach the padding.
  return text.substr(0, 15);
}

std::string FriendlyGUID::NewId_FromGuidShorted() { return Hex(NewGuid(), false).substr(0, 15); }

std::string FriendlyGUID::NewId_FromRandomInt() { return RandomHex(); }
std::string FriendlyGUID::NewId_FromRandomLong() { return RandomHex(); }
std::string FriendlyGUID::NewId_FromRandomDoubleLong() { return RandomHex() + RandomHex(); }
