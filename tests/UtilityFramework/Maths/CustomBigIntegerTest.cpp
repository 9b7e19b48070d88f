/*
 * Checks a number stored as a mantissa m and a decimal exponent e, worth m x 10^e, so that it can
 * go far beyond the range of double. The tests follow a value from construction through text
 * output, arithmetic, comparison, conversion and powers. Most of them compare the two parts
 * separately, which also shows whether a result was brought to its usual form with one digit
 * before the point. Invalid input and undefined operations must throw, while exponents out of
 * range are clamped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "UtilityFramework/Maths/CustomBigInteger.h"

namespace {

using Big = CustomBigInteger;

// The mantissa may differ by a relative 1e-5, plus a tiny absolute slack that matters when m is 0.
// The exponent must match exactly, so 10 x 10^0 would not pass for 1 x 10^1.
void ExpectParts(const Big& v, float m, int e) {
  EXPECT_NEAR(v.m, m, 1e-5f * std::fabs(m) + 1e-7f);
  EXPECT_EQ(v.e, e);
}

TEST(CustomBigIntegerTest, Construction) {
  ExpectParts(Big(), 0, 0);
  ExpectParts(Big(1500), 1.5f, 3);
  ExpectParts(Big(-12345.0), -1.2345f, 4);
  ExpectParts(Big(0.05f), 5.0f, -2);
  // This value has no positive counterpart in 64 bits, so its magnitude cannot be taken by
  // negating the integer.
  ExpectParts(Big(std::numeric_limits<std::int64_t>::min()), -9.223372f, 18);
  ExpectParts(Big(123.45f * 100.0f, -2), 1.2345f, 2);  // (m, e) is normalised
  // Zero has a single form; the given exponent is dropped.
  ExpectParts(Big(0.0f, 40), 0, 0);
  ExpectParts(Big(5e-324), 4.940656f, -324);  // the smallest double still decomposes

  // Texts: the point's position is the exponent unless one follows "+".
  ExpectParts(Big("123.45"), 1.2345f, 2);
  ExpectParts(Big("123456789012"), 1.234567890f, 11);
  // The exponent after "+" replaces the one from the point's position.
  ExpectParts(Big("1.50E+12"), 1.5f, 12);
  // The minus sign counts as a position before the point, so this gives -0.5 x 10^1. The value is
  // still -5, but its mantissa is below 1 in magnitude.
  ExpectParts(Big("-5"), -0.5f, 1);
  ExpectParts(Big(std::string("7")), 7.0f, 0);
  // Besides malformed text, the list holds an exponent too large for int and the words that
  // standard number parsing would accept. Bad text throws invalid_argument, whereas non-finite
  // numbers throw domain_error.
  for (const char* bad : {"", "abc", "1.5E+x", "+5", "1E+99999999999", "nan", "inf"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Big{bad}, std::invalid_argument);
  }
  EXPECT_THROW(Big(std::numeric_limits<double>::infinity()), std::domain_error);
  EXPECT_THROW(Big(std::numeric_limits<float>::quiet_NaN(), 0), std::domain_error);
}

TEST(CustomBigIntegerTest, ToStringTable) {
  struct Case {
    Big value;
    const char* text;
    const char* shortText;
  };
  // With a postfix, digits are cut and not rounded: 12.3456K prints as 12.34K, and 999.999K stays
  // 999.9K instead of becoming 1000K. Without a postfix, 123.456 is rounded to 123.5. 5 x 10^68 is
  // 500 x 10^66, which still has a postfix.
  const Case cases[] = {
      {Big(1500), "1.5K", "1.5K"},
      {Big(999), "999", "999"},
      {Big(12.5), "12.5", "12"},
      {Big(123.456), "123.5", "123"},
      {Big(0.5), "0", "0"},
      {Big(0), "0", "0"},
      {Big(-7), "-7", "-7"},
      {Big(1234567), "1.23M", "1.2M"},
      {Big(1.23456f, 4), "12.34K", "12.3K"},
      {Big(9.99999f, 5), "999.9K", "999.9K"},
      {Big(2.0f, 70), "2.00E70", "2.00E70"},
      {Big(5.0f, 68), "500c", "500c"},
      // The last postfix ends at e = 68; from 69 on the exponent is written out.
      {Big(1.0f, 69), "1.00E69", "1.00E69"},
      {Big(1.0f, 9), "1B", "1B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.value.ToString(), c.text);
    EXPECT_EQ(c.value.ToShortString(), c.shortText);
  }
  EXPECT_EQ(Big(12.5).ToString(true), "12");
}

TEST(CustomBigIntegerTest, ArithmeticAndTheLimitOfAddition) {
  ExpectParts(Big(1500) + Big(2500), 4.0f, 3);
  ExpectParts(Big(1500) - Big(2500), -1.0f, 3);
  ExpectParts(Big(200) * Big(3000), 6.0f, 5);
  ExpectParts(Big(3000) / Big(200), 1.5f, 1);
  ExpectParts(-Big(42), -4.2f, 1);
  ExpectParts(Big::Abs(Big(-42)), 4.2f, 1);
  ExpectParts(Big(5) - Big(5), 0, 0);

  // Beyond 30 decades the smaller operand is lost; the rule is not symmetric.
  const Big huge(1.0f, 40);
  ExpectParts(huge + Big(1), 1.0f, 40);
  ExpectParts(Big(1) + huge, 1.0f, 40);
  ExpectParts(Big(1) - huge, -1.0f, 40);
  EXPECT_TRUE(huge + Big(1) == huge);

  // Exponents saturate at the int range instead of wrapping.
  const Big top(1.0f, std::numeric_limits<int>::max());
  // Adding the exponents would give twice the int maximum, and the division below would fall under
  // the minimum; both stop at the limit.
  EXPECT_EQ((top * top).e, std::numeric_limits<int>::max());
  EXPECT_EQ((Big(1.0f, std::numeric_limits<int>::min()) / top).e, std::numeric_limits<int>::min());

  EXPECT_THROW(Big(1) / Big(0), std::domain_error);
  EXPECT_THROW(Big(0) / Big(0), std::domain_error);
}

TEST(CustomBigIntegerTest, ComparisonsTreatDifferencesBelowOneAsEqual) {
  // 1.4 and 1.0 differ by 0.4, so they are equal and yet 1.4 is also greater. Equality therefore
  // does not rule out < or >, and code that branches on both must mind the order of its checks.
  EXPECT_TRUE(Big(1.4) == Big(1.0));
  EXPECT_TRUE(Big(1.4) > Big(1.0));
  EXPECT_FALSE(Big(1.4) != Big(1.0));
  EXPECT_TRUE(Big(3) != Big(1));
  EXPECT_TRUE(Big(1) < Big(3));
  EXPECT_TRUE(Big(3) >= Big(3));
  EXPECT_TRUE(Big(3) <= Big(3));
  EXPECT_FALSE(Big(4) <= Big(3));
  EXPECT_TRUE(5 < Big(6));
  ExpectParts(Big::Min(Big(3), Big(7)), 3.0f, 0);
  ExpectParts(Big::Max(Big(3), Big(7)), 7.0f, 0);
}

TEST(CustomBigIntegerTest, Conversions) {
  EXPECT_FLOAT_EQ(Big(1234).ToFloat(), 1234.0f);
  // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values beyond int are clamped
  // to its limits.
  EXPECT_EQ(Big(2.5).ToInt(), 2);
  EXPECT_EQ(Big(3.5).ToInt(), 4);
  EXPECT_EQ(Big(1.0f, 20).ToInt(), std::numeric_limits<int>::max());
  EXPECT_EQ(Big(-1.0f, 20).ToInt(), std::numeric_limits<int>::min());
  ExpectParts(Big::RoundToInt(Big(12.5)), 1.2f, 1);
  // Unlike ToInt, this keeps a value too large for int unchanged.
  ExpectParts(Big::RoundToInt(Big(1.0f, 20)), 1.0f, 20);
}

TEST(CustomBigIntegerTest, PowersStayFiniteAndDecomposeAbovePowLimit) {
  ExpectParts(Big::Pow(Big(2), 10), 1.024f, 3);
  ExpectParts(Big::Pow(Big(2), 0), 1.0f, 0);
  ExpectParts(Big::Pow(Big(2), -2), 2.5f, -1);
  ExpectParts(Big::Pow(Big(-3), 3), -2.7f, 1);
  ExpectParts(Big::Pow(Big(0), 5), 0, 0);

  // 9.99^100 lies beyond the float range; the result stays finite.
  Big big = Big::Pow(Big(9.99f, 0), 100);
  // 100 x log10(9.99) is about 99.957. Taking off the exponent 99 leaves 10^0.957, a mantissa of
  // about 9.05.
  ExpectParts(big, std::pow(10.0, 100 * std::log10(9.99) - 99), 99);

  // 2^250 = 1.809251394e75, computed as (2^100)^2 x 2^50.
  Big p = Big::Pow(Big(2), 250);
  ExpectParts(p, 1.8092514f, 75);
  Big decomposed = Big::Pow(Big::Pow(Big(2), 100), 2) * Big::Pow(Big(2), 50);
  // The parts are compared exactly, because the large power should go through the very same
  // multiplications and not merely come close.
  EXPECT_EQ(p.m, decomposed.m);
  EXPECT_EQ(p.e, decomposed.e);

  Big extreme = Big::Pow(Big(10), std::numeric_limits<int>::max());
  EXPECT_TRUE(std::isfinite(extreme.m));
  EXPECT_EQ(extreme.e, std::numeric_limits<int>::max());
  // 1 / 10^(2^31): the divisor's exponent stands at the int maximum.
  ExpectParts(Big::Pow(Big(10), std::numeric_limits<int>::min()), 1.0f, -std::numeric_limits<int>::max());

  // Fractional powers: the integer power times m^f x 10^round(f x e).
  ExpectParts(Big::Pow(Big(4), 0.5f), 2.0f, 0);
  // 100 is 1 x 10^2. The integer power gives 10^2 and the half adds 1^0.5 x 10^round(0.5 x 2) =
  // 10^1, so the result is 10^3.
  ExpectParts(Big::Pow(Big(100), 1.5f), 1.0f, 3);
  ExpectParts(Big::Pow(Big(4), Big(0.5)), 2.0f, 0);
  // A negative base has no real fractional power, though the whole power of -3 above is fine.
  EXPECT_THROW(Big::Pow(Big(-8), 1.5f), std::domain_error);
}

}  // namespace
