/*
 * Checks that ParseInteger accepts a text only if the whole of it is a signed 64-bit decimal
 * integer, and gives nullopt otherwise.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "Shared/Utils/NumberText.h"

using Shared::Utils::NumberText;

namespace {

TEST(NumberTextTest, IntegersReadAsThePlatformReadsThem) {
  // Blanks and tabs around the number, one leading sign and leading zeros are allowed, but a blank
  // between digits is not. 9223372036854775807 is the largest value; one more gives nullopt
  // instead of wrapping round. "1e3" is refused although its value is whole, and so is the hex
  // form.
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {{"42", 42},
                                                                       {"  -7\t", -7},
                                                                       {"+5", 5},
                                                                       {"0009", 9},
                                                                       {"9223372036854775807", INT64_MAX},
                                                                       {"-9223372036854775808", INT64_MIN},
                                                                       {"9223372036854775808", std::nullopt},
                                                                       {"", std::nullopt},
                                                                       {"  ", std::nullopt},
                                                                       {"+-5", std::nullopt},
                                                                       {"-+5", std::nullopt},
                                                                       {"-", std::nullopt},
                                                                       {"1.5", std::nullopt},
                                                                       {"1e3", std::nullopt},
                                                                       {"12x", std::nullopt},
                                                                       {"1 2", std::nullopt},
                                                                       {"0x10", std::nullopt}};
  // Comparing optionals keeps a failed parse apart from a real 0. The quotes make the blank texts
  // visible in a failure message.
  for (const auto& [text, expected] : cases) EXPECT_EQ(NumberText::ParseInteger(text), expected) << '"' << text << '"';
}

}  // namespace
