/*
 * Checks the enum helpers that list an enum's values and build lookups by value and by name. They
 * work from names registered with ENGINE_ENUM_NAMES, so each test enum is registered before use.
 */
#include "UtilityFramework/Extensions/EnumHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace EnumHelperTesting {
// Declared out of order and with a negative value, so that sorting cannot be mistaken for
// declaration order.
enum class EMixed : int { B = 2, A = 1, NEGATIVE = -1, ZERO = 0 };
enum class EShared : int { FIRST = 1, ALIAS = 1, OTHER = 2 };
}  // namespace EnumHelperTesting

ENGINE_ENUM_NAMES(EnumHelperTesting::EMixed, B, A, NEGATIVE, ZERO)
ENGINE_ENUM_NAMES(EnumHelperTesting::EShared, FIRST, ALIAS, OTHER)

namespace {

using EnumHelperTesting::EMixed;
using EnumHelperTesting::EShared;

TEST(EnumHelperTest, MembersInAscendingUnsignedOrder) {
  // -1 read as unsigned is the largest.
  EXPECT_EQ(EnumHelper::ConvertToListInt<EMixed>(), (std::vector<int>{0, 1, 2, -1}));
  auto byValue = EnumHelper::ConvertToDictionaryKeyInt<EMixed>();
  EXPECT_EQ(byValue.size(), 4u);
  EXPECT_EQ(byValue.at(-1), "NEGATIVE");
  EXPECT_EQ(byValue.at(2), "B");
  auto byName = EnumHelper::ConvertToDictionaryKeyString<EMixed>();
  EXPECT_EQ(byName.at("ZERO"), 0);
  EXPECT_EQ(byName.at("A"), 1);
}

TEST(EnumHelperTest, SharedValuesListTwiceAndBreakTheDictionaries) {
  // FIRST and ALIAS are both 1. The list keeps both, but each dictionary rejects the repeat, even
  // the one keyed by name.
  EXPECT_EQ(EnumHelper::ConvertToListInt<EShared>(), (std::vector<int>{1, 1, 2}));
  EXPECT_THROW(EnumHelper::ConvertToDictionaryKeyInt<EShared>(), std::invalid_argument);
  EXPECT_THROW(EnumHelper::ConvertToDictionaryKeyString<EShared>(), std::invalid_argument);
}

}  // namespace
