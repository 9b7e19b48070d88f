/*
 * Numbers are held as a float mantissa and a power of ten, and the two-argument constructor
 * normalises what the operators compute, so they may pass it any finite mantissa. Conversions from
 * integers, doubles and text go through Raw and skip that step. Addition and subtraction bring a
 * to b's exponent first, and the comparisons are built on subtraction. Exponents are combined in
 * 64 bits and then saturated, so they cannot wrap. Display texts are chosen by the exponent alone
 * before any digits are cut.
 */
#include "UtilityFramework/Maths/CustomBigInteger.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "Platform/Engine/Mathf.h"
#include "UtilityFramework/Maths/MathUtils.h"

using Engine::Mathf;

namespace {

// Exponents beyond the int range stand at its ends rather than wrapping.
int SaturateExponent(std::int64_t e) {
  return static_cast<int>(std::clamp<std::int64_t>(e, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// In float this becomes infinite above 10^38 and zero far below 10^-38; callers with large
// exponents rely on or guard against that.
float PowerOfTen(std::int64_t p) { return std::pow(10.0f, static_cast<float>(p)); }

// d / 10^p in double; below 1e-300 the power itself would underflow to zero.
double DivideByPowerOfTen(double d, int p) {
  // For d = 5e-310 and p = -310, d is first lifted to 5e-10 and then divided by 10^-10, giving 5.
  if (p < -300) return d * 1e300 / std::pow(10.0, p + 300);
  return d / std::pow(10.0, p);
}

std::invalid_argument NotANumber(std::string_view text) {
  return std::invalid_argument(fmt::format("CustomBigInteger: \"{}\" is not a number", text));
}

// The shortest text that reads back as the same float, with "." as the decimal point.
std::string Shortest(float v) { return fmt::format("{}", v + 0.0f); }

// Cut (floor) to the given number of decimals.
float Cut(float v, float scale) { return std::floor(v * scale) / scale; }

}  // namespace

CustomBigInteger::CustomBigInteger(float mantissa, int exponent) : m(mantissa), e(exponent) { Normalize(); }

CustomBigInteger::Raw CustomBigInteger::FromLong(std::int64_t value) {
  if (value == 0) return {0.0f, 0};
  // 12345 has a logarithm of about 4.09, so e is 4 and the mantissa 1.2345. The sign is dropped
  // after the conversion to float, so even the smallest 64-bit value does not overflow. Zero has
  // no logarithm and was returned above.
  int e = static_cast<int>(std::floor(std::log10(std::fabs(static_cast<float>(value)))));
  return {static_cast<float>(DivideByPowerOfTen(static_cast<double>(value), e)), e};
}

CustomBigInteger::Raw CustomBigInteger::FromDouble(double value) {
  if (value == 0.0) return {0.0f, 0};
  // Checked before the logarithm, whose infinite or NaN result could not be cast to int.
  if (!std::isfinite(value)) throw std::domain_error("CustomBigInteger: the value is not finite");
  int e = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  return {static_cast<float>(DivideByPowerOfTen(value, e)), e};
}

// "123.45" has its point at 3, so e is 2 and 123.45 / 10^2 gives 1.2345. "5000" has none, so its
// length serves: e is 3 and the mantissa 5.
CustomBigInteger::Raw CustomBigInteger::FromText(std::string_view text) {
  // The point's position gives the exponent, unless an exponent follows a "+" ("1.50E+12").
  std::size_t point = std::min(text.find('.'), text.size());
  std::size_t plus = text.find('+');
  // Ten characters are enough to fill a float's roughly seven digits; the rest count only through
  // the exponent.
  std::size_t mantissaEnd = std::min<std::size_t>(text.size(), 10);
  std::int64_t e = static_cast<std::int64_t>(point) - 1;
  if (plus != std::string_view::npos) {
    // A leading "+" leaves no mantissa, and would make plus - 1 below wrap around.
    if (plus == 0) throw NotANumber(text);
    std::string_view digits = text.substr(plus + 1);
    int parsed = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (ec != std::errc{} || end != digits.data() + digits.size()) throw NotANumber(text);
    e = parsed;
    // Stops one character before the "+", which drops the "E": "1.50E+12" leaves "1.50".
    mantissaEnd = std::min(mantissaEnd, plus - 1);
  }
  std::string_view mantissaText = text.substr(0, mantissaEnd);
  float mantissa = 0.0f;
  auto [end, ec] = std::from_chars(mantissaText.data(), mantissaText.data() + mantissaText.size(), mantissa);
  // The whole piece must be consumed, so trailing letters are refused, and so is empty text. The
  // finite check is needed because from_chars also accepts "inf" and "nan".
  if (ec != std::errc{} || end != mantissaText.data() + mantissaText.size() || !std::isfinite(mantissa))
    throw NotANumber(text);
  // The scale follows the characters actually read: for the 12 digits "123456789012", e is 11, but
  // the ten digits kept are divided by 10^9, giving about 1.23.
  float scale = PowerOfTen(static_cast<std::int64_t>(std::min<std::size_t>(point, 10)) - 1);
  return {mantissa / scale, SaturateExponent(e)};
}

void CustomBigInteger::Normalize() {
  if (!std::isfinite(m)) throw std::domain_error("CustomBigInteger.Normalize: the mantissa is not finite");
  if (m == 0.0f) {
    e = 0;
    return;
  }
  // A finite non-zero float has a decimal logarithm within [-46, 39]: the cast is safe.
  int p = static_cast<int>(std::floor(std::log10(std::fabs(m))));
  // What the mantissa loses the exponent gains: 250 x 10^3 has p = 2 and becomes 2.5 x 10^5.
  if (p != 0) {
    e = SaturateExponent(static_cast<std::int64_t>(e) + p);
    m /= PowerOfTen(p);
  }
}

// Values beyond the float range come out infinite, and those far below it as zero.
float CustomBigInteger::ToFloat() const { return m * PowerOfTen(e); }

int CustomBigInteger::ToInt() const { return Mathf::RoundToInt(ToFloat()); }

std::string CustomBigInteger::ToString(bool onlyInt) const { return Format(onlyInt, false); }

std::string CustomBigInteger::ToShortString() const { return Format(true, true); }

std::string CustomBigInteger::Format(bool onlyInt, bool shortForm) const {
  // 23 postfixes of three powers each cover exponents up to 68; from 69 on the text is scientific.
  constexpr int kPostfixedLimit = 3 * static_cast<int>(sDisplayPostfix.size());
  if (e < 0) return "0";
  if (e >= kPostfixedLimit) return fmt::format("{:.2f}E{}", m, e);
  if (e >= 3) {
    // For 1.2378 x 10^4, e % 3 is 1, so v is about 12.378, and e / 3 picks "K": "12.37K", or
    // "12.3K" in the short form. From 100 up one decimal is kept in both forms.
    float v = m * PowerOfTen(e % 3);
    float cut = shortForm || v >= 100.0f ? Cut(v, 10.0f) : Cut(v, 100.0f);
    return Shortest(cut) + std::string(sDisplayPostfix[static_cast<std::size_t>(e / 3)]);
  }
  float a = m * PowerOfTen(e);
  // The fraction is dropped, not rounded: 7.9 shows as "7". Adding 0.0f turns a negative zero into
  // plain zero, so "-0" is not shown.
  if (onlyInt || a == std::trunc(a)) return fmt::format("{:.0f}", std::trunc(a) + 0.0f);
  return Shortest(MathUtils::NormalizeFloat(a, a >= 100.0f ? 1 : 2));
}

CustomBigInteger CustomBigInteger::Abs(const CustomBigInteger& a) { return {std::fabs(a.m), a.e}; }

CustomBigInteger CustomBigInteger::Min(const CustomBigInteger& a, const CustomBigInteger& b) { return a > b ? b : a; }

CustomBigInteger CustomBigInteger::Max(const CustomBigInteger& a, const CustomBigInteger& b) { return a < b ? b : a; }

CustomBigInteger CustomBigInteger::RoundToInt(const CustomBigInteger& a) {
  // Larger values are kept as they are, since ToInt would clamp them to the int maximum.
  if (a >= CustomBigInteger(std::numeric_limits<int>::max())) return a;
  return CustomBigInteger(a.ToInt());
}

CustomBigInteger CustomBigInteger::Pow(const CustomBigInteger& a, int x) { return PowInteger(a, x); }

CustomBigInteger CustomBigInteger::PowInteger(const CustomBigInteger& a, std::int64_t x) {
  // The exponent is 64-bit, so negating even the smallest int is well defined. A zero base throws
  // here, through the division.
  if (x < 0) return CustomBigInteger(1) / PowInteger(a, -x);
  if (x == 0) return CustomBigInteger(1);
  // For x = 250 this is (a^100)^2 * a^50.
  if (x > PowLimit) return PowInteger(PowInteger(a, PowLimit), x / PowLimit) * PowInteger(a, x % PowLimit);
  // Zero has no logarithm. The test comes after x == 0, so zero to the power 0 is 1.
  if (a.m == 0.0f) return {};
  // m^x in the decimal log domain, so that powers beyond the float range stay finite.
  double l = static_cast<double>(x) * std::log10(std::fabs(static_cast<double>(a.m)));
  // For 2^10, l is about 3.0103: p = 3 goes to the exponent and 10^0.0103, about 1.024, is the
  // mantissa.
  double p = std::floor(l);
  double mantissa = std::pow(10.0, l - p);
  // The logarithm was taken of |m|, so the sign is put back for odd powers.
  if (a.m < 0.0f && x % 2 != 0) mantissa = -mantissa;
  return {static_cast<float>(mantissa), SaturateExponent(x * a.e + static_cast<std::int64_t>(p))};
}

CustomBigInteger CustomBigInteger::Pow(const CustomBigInteger& a, float x) {
  if (x < 0.0f) return CustomBigInteger(1) / Pow(a, -x);
  if (x == 0.0f) return CustomBigInteger(1);
  // The nearest integer is split off, leaving f between -0.5 and 0.5: 2.7 gives n = 3 and f =
  // -0.3.
  int n = Mathf::RoundToInt(x);
  float f = x - static_cast<float>(n);
  CustomBigInteger fraction(std::pow(a.m, f), Mathf::RoundToInt(f * static_cast<float>(a.e)));
  return Pow(a, n) * fraction;
}

CustomBigInteger CustomBigInteger::Pow(const CustomBigInteger& a, const CustomBigInteger& x) {
  return Pow(a, x.ToFloat());
}

CustomBigInteger CustomBigInteger::operator-() const { return {-m, e}; }

CustomBigInteger operator+(const CustomBigInteger& a, const CustomBigInteger& b) {
  std::int64_t shift = static_cast<std::int64_t>(a.e) - b.e;
  // Beyond 30 powers of ten, b is too small to change a non-zero a's float mantissa, and the power
  // would soon overflow. A very negative shift needs no guard: the power drops to zero and b
  // remains. For 1.5 x 10^3 + 2.5 x 10^2 the shift is 1, so 15 + 2.5 = 17.5 at exponent 2 becomes
  // 1.75 x 10^3.
  if (shift > 30) return a;
  return {b.m + a.m * PowerOfTen(shift), b.e};
}

CustomBigInteger operator-(const CustomBigInteger& a, const CustomBigInteger& b) {
  std::int64_t shift = static_cast<std::int64_t>(a.e) - b.e;
  if (shift > 30) return a;
  return {a.m * PowerOfTen(shift) - b.m, b.e};
}

CustomBigInteger operator*(const CustomBigInteger& a, const CustomBigInteger& b) {
  return {a.m * b.m, SaturateExponent(static_cast<std::int64_t>(a.e) + b.e)};
}

CustomBigInteger operator/(const CustomBigInteger& a, const CustomBigInteger& b) {
  // Division by zero is not tested here: the infinite or NaN mantissa is caught by Normalize in
  // the constructor.
  return {a.m / b.m, SaturateExponent(static_cast<std::int64_t>(a.e) - b.e)};
}

// The sign of the difference's mantissa is enough, since normalising divides by a positive power
// and keeps the sign.
bool operator>(const CustomBigInteger& a, const CustomBigInteger& b) { return (a - b).m > 0.0f; }
bool operator<(const CustomBigInteger& a, const CustomBigInteger& b) { return (a - b).m < 0.0f; }
bool operator>=(const CustomBigInteger& a, const CustomBigInteger& b) { return (a - b).m >= 0.0f; }
bool operator<=(const CustomBigInteger& a, const CustomBigInteger& b) { return (a - b).m <= 0.0f; }

bool operator==(const CustomBigInteger& a, const CustomBigInteger& b) {
  CustomBigInteger d = a - b;
  // A negative exponent means a difference below 1, so 5.4 equals 5 but 6 does not. This equality
  // is not transitive: 1 equals 1.6 and 1.6 equals 2.2, yet 1 differs from 2.2, so it does not
  // suit lookup keys.
  return d.m == 0.0f || d.e < 0;
}
