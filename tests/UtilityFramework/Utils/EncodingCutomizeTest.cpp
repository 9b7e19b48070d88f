/*
 * Checks the conversion between UTF-8 text and UTF-16 bytes in little-endian order, in both
 * directions for valid text and one way for malformed input.
 */
#include "UtilityFramework/Utils/EncodingCutomize.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(EncodingCutomizeTest, TwoBytesPerCodeUnitLowByteFirst) {
  struct Case {
    std::string text;
    Bytes bytes;
  };
  // For U+1F600, subtracting 0x10000 leaves 0xF600. Its upper ten bits, 0x3D, give 0xD83D and its
  // lower ten, 0x200, give 0xDE00, each stored low byte first.
  const Case cases[] = {
      {"", {}},
      {"Ab", {0x41, 0x00, 0x62, 0x00}},
      {"\xC3\xA9", {0xE9, 0x00}},                    // U+00E9
      {"\xE2\x82\xAC", {0xAC, 0x20}},                // U+20AC
      {"\xF0\x9F\x98\x80", {0x3D, 0xD8, 0x00, 0xDE}},  // U+1F600, a surrogate pair
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EncodingCutomize::GetBytes(c.text), c.bytes);
    EXPECT_EQ(EncodingCutomize::GetString(c.bytes), c.text);
  }
}

// Bad input never throws here. Each invalid UTF-8 byte yields its own U+FFFD, stored as FD FF, so
// two bad bytes give two.
TEST(EncodingCutomizeTest, MalformedInputBecomesTheReplacementCharacter) {
  const std::string replacement = "\xEF\xBF\xBD";
  EXPECT_EQ(EncodingCutomize::GetBytes("a\xFF"), (Bytes{0x61, 0x00, 0xFD, 0xFF}));
  EXPECT_EQ(EncodingCutomize::GetBytes("\xC0\xAF"), (Bytes{0xFD, 0xFF, 0xFD, 0xFF}));  // overlong
  EXPECT_EQ(EncodingCutomize::GetBytes("\xE2\x82"), (Bytes{0xFD, 0xFF, 0xFD, 0xFF}));  // cut short
  EXPECT_EQ(EncodingCutomize::GetString({0x00, 0xD8, 0x41, 0x00}), replacement + "A");  // lone surrogate
  EXPECT_EQ(EncodingCutomize::GetString({0x41, 0x00, 0x42}), "A" + replacement);       // odd length
}

}  // namespace
