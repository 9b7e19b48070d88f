/*
 * Pins down text helpers that take UTF-8 strings but count lengths in UTF-16 units: cutting,
 * splitting, case changes, wrapping for a speech bubble, number and enum parsing, and a JSON
 * check. Most tests walk a table of inputs and expected results, and print the input on failure.
 * The parsing tests use fallback values that differ from zero, so a fallback can be told from a
 * value that was merely cleared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/TypeName.h"
#include "UtilityFramework/Extensions/StringExtension.h"

namespace StringExtensionTestTypes {
// Powers of two, so any combination has a value of its own; 3 can only be A with B.
enum class EFlags { None = 0, A = 1, B = 2, C = 4 };
// High lies above 127 and fits only because the underlying type is unsigned.
enum class ESmall : std::uint8_t { Low = 1, High = 200 };
enum class ESigned : int { Minus = -1, Zero = 0 };
}  // namespace StringExtensionTestTypes

ENGINE_ENUM_NAMES(StringExtensionTestTypes::EFlags, None, A, B, C)
ENGINE_ENUM_NAMES(StringExtensionTestTypes::ESmall, Low, High)
ENGINE_ENUM_NAMES(StringExtensionTestTypes::ESigned, Minus, Zero)

namespace {

using namespace StringExtensionTestTypes;

// Four bytes in UTF-8, so counts of bytes, code points and UTF-16 units all differ for it.
const std::string kEmoji = "\U0001F600";  // one code point, two UTF-16 units

TEST(StringExtensionTest, CutsCountUtf16UnitsAndNeverHalveACodePoint) {
  struct Case {
    std::string text;
    int maxChars;
    std::string expected;
  };
  // The limit covers the kept text alone: a limit of 4 yields four letters plus the dots, seven in
  // all. Text that fits gets no dots, and a negative limit acts like 0.
  const std::vector<Case> cases{
      {"abcdefghij", 10, "abcdefghij"},     {"abcdefghij", 4, "abcd..."}, {"abc", -2, "..."}, {kEmoji, 2, kEmoji},
      {kEmoji + kEmoji, 3, kEmoji + "..."},  // the second pair would be cut in half
      {"\u00E9t\u00E9", 2, "\u00E9t..."},    // Latin-1 letters take one unit each
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringExtension::SplitStringByMaxChars(c.text, c.maxChars), c.expected) << c.text << " " << c.maxChars;

  // Reversal goes by code point; turning the bytes round would produce invalid UTF-8.
  EXPECT_EQ(StringExtension::Reverse("ab" + kEmoji + "\u00E9"), "\u00E9" + kEmoji + "ba");
}

TEST(StringExtensionTest, SplitsAndCutsBetweenMarkers) {
  EXPECT_EQ(StringExtension::Split("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(StringExtension::Split("a--b--", "--"), (std::vector<std::string>{"a", "b", ""}));
  // An empty separator matches nowhere, so the text comes back as a single piece.
  EXPECT_EQ(StringExtension::Split("ab", ""), (std::vector<std::string>{"ab"}));

  struct Case {
    std::string text, expected;
  };
  // What follows the last start marker counts, up to the next end marker: "[a][b]" gives "b". With
  // no end marker after it the rest is taken, and text without markers is returned whole.
  for (const Case& c : std::vector<Case>{{"a[b]c", "b"}, {"x]y[z", "z"}, {"[a][b]", "b"}, {"plain", "plain"}})
    EXPECT_EQ(StringExtension::SplitStringByStartEnd(c.text, "[", "]"), c.expected) << c.text;
}

TEST(StringExtensionTest, CaseHelpers) {
  EXPECT_EQ(StringExtension::UppercaseFirstLetter("hELLO"), "Hello");
  EXPECT_EQ(StringExtension::UppercaseFirstLetter("x"), "X");
  EXPECT_EQ(StringExtension::UppercaseFirstLetter(""), "");
  EXPECT_EQ(StringExtension::UppercaseFirstLetter("\u00E9COLE"), "\u00C9cole");
  // Only the first letter changes here and in CapitalizeFirstChar, while UppercaseFirstLetter also
  // lowers the rest.
  EXPECT_EQ(StringExtension::LowercaseFirstLetter("HELLO"), "hELLO");
  EXPECT_EQ(StringExtension::CapitalizeFirstChar(""), "");
  EXPECT_EQ(StringExtension::CapitalizeFirstChar("abc DEF"), "Abc DEF");
  // The sharp s has no single capital and stays as it is. The capital of U+00FF is U+0178, outside
  // Latin-1, so a fixed offset between the cases would not do.
  EXPECT_EQ(StringExtension::ToUpper("stra\u00DFe \u00FF\u00E6"), "STRA\u00DFE \u0178\u00C6");
  EXPECT_EQ(StringExtension::ToLower("\u00C0B\u00D7"), "\u00E0b\u00D7");  // the multiplication sign is no letter
  EXPECT_TRUE(StringExtension::Contains("Hello World", "WORLD", true));
  EXPECT_FALSE(StringExtension::Contains("Hello World", "WORLD", false));
  EXPECT_TRUE(StringExtension::Contains("Hello", "", false));
}

TEST(StringExtensionTest, SplitCamelCaseFollowsItsTwoReplacements) {
  struct Case {
    std::string text, expected;
  };
  // The results fit two passes. The first puts a blank before a capital that starts a word, as in
  // "HTML Parser"; the second puts one after a lower-case letter that meets anything else, as in
  // "player Score". In "already Spaced" each pass adds a blank to the existing one, which makes
  // three. The first letter is raised as well.
  const std::vector<Case> cases{
      {"playerScore", "Player Score"},
      {"HTMLParser", "HTML Parser"},
      {"myHTTPServer2Go", "My HTTP Server 2 Go"},
      {"ABC", "ABC"},
      {"aB", "A B"},
      {"already Spaced", "Already   Spaced"},  // a blank is no lower-case letter either
      {"x", "X"},
      {"", ""},
      {"\u00E9t\u00E9Chaud", "\u00C9t\u00E9 Chaud"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringExtension::SplitCamelCase(c.text), c.expected) << c.text;
}

TEST(StringExtensionTest, ShapesTextForDisplay) {
  EXPECT_EQ(StringExtension::ReplaceHtmlTags("<b>x</b>"), "\u3008b\u3009x\u3008/b\u3009");
  EXPECT_EQ(StringExtension::Concat({"a", "b", "c"}), "abc");
  EXPECT_EQ(StringExtension::Concat({"d"}), "d");  // the shared builder starts empty each time
}

TEST(StringExtensionTest, PrepareTextForBubble) {
  struct Case {
    std::string text;
    int maxLines, maxLineLength;
    std::string ellipsis, expected;
  };
  // Words are packed line by line. With two lines of 9, "one two" takes 7 units and "three" would
  // make it 13, so a new line starts. There "three four" needs 10, so the word is dropped and
  // "three ..." fills exactly 9. A single long word keeps the limit less the ellipsis, 6 - 3 = 3
  // units. Since at least one code point stays, a very small limit can be exceeded: "a..." for 2.
  const std::vector<Case> cases{
      // "one two ..." would need 11 units, so "two" is dropped.
      {"one two three four", 1, 9, "...", "one ..."},
      {"one two three four", 2, 9, "...", "one two\nthree ..."},
      {"one two", 2, 9, "...", "one two"},
      {"one   two", 1, 9, "...", "one two"},  // runs of blanks collapse
      // A first word longer than a line keeps what leaves room for the ellipsis, at least one unit.
      {"abcdefghijkl", 1, 6, "...", "abc..."},
      {"abcdefghijkl xy", 2, 6, "...", "abc...\nxy"},
      {"abcdefgh", 1, 2, "...", "a..."},
      {kEmoji + kEmoji + kEmoji, 1, 5, ".", kEmoji + kEmoji + "."},
      {kEmoji + kEmoji + kEmoji, 1, 4, ".", kEmoji + "."},  // three units would halve the second pair
      {"anything", 0, 9, "...", ""},
      {"anything", -1, 9, "...", ""},
      {"a b", 1, -1, "...", "a..."},  // no line can hold anything: the first unit stays
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringExtension::PrepareTextForBubble(c.text, c.maxLines, c.maxLineLength, c.ellipsis), c.expected)
        << c.text << " lines " << c.maxLines << " length " << c.maxLineLength;
}

TEST(StringExtensionTest, ParsesNumbersCultureIndependently) {
  struct IntCase {
    std::string text;
    int expected;
  };
  // The fallback 9 marks failure. Blanks around the number and a sign are accepted, but the whole
  // text must be a decimal integer within range: 2147483648 is one too large, while the lowest int
  // still passes.
  for (const IntCase& c : std::vector<IntCase>{{"12.5", 9},
                                               {" -7 ", -7},
                                               {"+3", 3},
                                               {"", 9},
                                               {"2147483648", 9},
                                               {"-2147483648", -2147483647 - 1},
                                               {"1,000", 9},
                                               {"0x10", 9}})
    EXPECT_EQ(StringExtension::ParseToInt(c.text, 9), c.expected) << c.text;

  struct FloatCase {
    std::string text;
    float expected;
  };
  // A comma is not a decimal point, whatever the locale. The expected values are exact in binary,
  // so comparing with equality holds.
  for (const FloatCase& c : std::vector<FloatCase>{
           {"1,5", 2.0f}, {"1.5", 1.5f}, {" -2.5e2 ", -250.0f}, {"abc", 2.0f}, {"", 2.0f}, {".5", 0.5f}})
    EXPECT_EQ(StringExtension::ParseToFloat(c.text, 2.0f), c.expected) << c.text;

  // Starts at 5 to show that a failed parse overwrites the variable with 0 and does not leave it
  // alone.
  int i = 5;
  EXPECT_FALSE(StringExtension::TryParseToInt("x", i));
  EXPECT_EQ(i, 0);
  float f = 5.0f;
  EXPECT_FALSE(StringExtension::TryParseToFloat("1,5", f));
  EXPECT_EQ(f, 0.0f);
}

TEST(StringExtensionTest, ParsesEnumerationsByNameFlagsAndNumber) {
  struct Case {
    std::string text;
    bool ignoreCase;
    EFlags expected;
  };
  // Listed names are combined bit by bit, so B with C gives 2 | 4 = 6. One empty or unknown part,
  // or a number mixed with names, rejects the entire text and yields the default C.
  const std::vector<Case> cases{
      {"A, B", true, static_cast<EFlags>(3)},
      {"B,C", true, static_cast<EFlags>(6)},
      {"a", true, EFlags::A},
      {"a", false, EFlags::C},  // the default
      {" C ", true, EFlags::C},
      {"123", true, static_cast<EFlags>(123)},  // no member has it, but it is in range
      {"A,,B", true, EFlags::C},
      {"D", true, EFlags::C},
      {"1, A", true, EFlags::C},
      {"", true, EFlags::C},
      {"   ", true, EFlags::C},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringExtension::ParseToEnum<EFlags>(c.text, EFlags::C, c.ignoreCase), c.expected) << c.text;

  EXPECT_EQ(StringExtension::ParseToEnum<ESmall>("300", ESmall::Low), ESmall::Low);  // beyond its 8 bits
  // With the last two arguments left out, case is ignored.
  EXPECT_EQ(StringExtension::ParseToEnum<ESmall>("high"), ESmall::High);
  EXPECT_EQ(StringExtension::ParseToEnum<ESigned>("-1"), ESigned::Minus);

  EFlags result = EFlags::B;
  // Failure sets the value 0, here None, in place of the B it held.
  EXPECT_FALSE(StringExtension::TryParseToEnum("nothing", result));
  EXPECT_EQ(result, EFlags::None);
}

TEST(StringExtensionTest, IsValidJsonFormat) {
  struct Case {
    std::string text;
    bool valid;
    bool writesError;
  };
  // Unmatched outer brackets are refused silently, and so is a bare 42, although it is a JSON
  // value. Text that passes this first look is parsed, and only a parse error prints something:
  // "{} {}" begins and ends correctly but fails there.
  const std::vector<Case> cases{
      {"  { }  ", true, false}, {"[1, 2]", true, false}, {"{\"a\": 1", false, false}, {"{\"a\": }", false, true},
      {"42", false, false},     {"", false, false},      {"[1, 2}", false, false},    {"{} {}", false, true},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    const bool valid = StringExtension::IsValidJsonFormat(c.text);
    // Ends the capture before the checks, so their failure messages still reach the console.
    // GoogleTest allows one stdout capture at a time, so each pass has to close its own.
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(valid, c.valid) << c.text;
    EXPECT_EQ(!out.empty(), c.writesError) << c.text << ": " << out;
  }
}

}  // namespace
