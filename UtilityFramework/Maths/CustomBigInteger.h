// A number of very large range for idle-style counters: a single-precision mantissa m and a
// decimal exponent e (value m x 10^e), with arithmetic, comparison and short display texts such
// as "12.34K". Every operation returns a new value. A mantissa that is not finite (division by
// zero, overflow of a non-normalised input) is rejected with std::domain_error.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

class CustomBigInteger {
 public:
  // Postfix of the display texts, indexed by e / 3.
  static constexpr std::array<std::string_view, 23> sDisplayPostfix = {
      "", "K", "M", "B", "t", "q", "Q", "s", "S", "o", "n", "d", "U", "D", "T", "Qt", "Qd", "Sd", "St", "O", "N", "v", "c"};
  // The largest integer power computed in one step.
  static constexpr int PowLimit = 100;

  // Magnitude in [1, 10) after normalisation, or 0.
  float m = 0.0f;
  int e = 0;

  CustomBigInteger() = default;
  // m x 10^e, normalised.
  CustomBigInteger(float mantissa, int exponent);
  // Integers and floating-point values convert implicitly, as do texts ("123.45", "1.50E+12").
  template <std::integral I>
  CustomBigInteger(I value) : CustomBigInteger(FromLong(static_cast<std::int64_t>(value))) {}  // NOLINT
  template <std::floating_point F>
  CustomBigInteger(F value) : CustomBigInteger(FromDouble(static_cast<double>(value))) {}  // NOLINT
  // Throws std::invalid_argument when the text is not a number.
  template <class S>
    requires std::convertible_to<const S&, std::string_view>
  CustomBigInteger(const S& text) : CustomBigInteger(FromText(std::string_view(text))) {}  // NOLINT

  // Brings |m| into [1, 10) (or e to 0 for zero); throws std::domain_error for a non-finite m.
  void Normalize();
  float ToFloat() const;
  // Rounded, halves to even; saturates at the int range.
  int ToInt() const;
  std::string ToString(bool onlyInt = false) const;
  std::string ToShortString() const;

  static CustomBigInteger Abs(const CustomBigInteger& a);
  static CustomBigInteger Min(const CustomBigInteger& a, const CustomBigInteger& b);
  static CustomBigInteger Max(const CustomBigInteger& a, const CustomBigInteger& b);
  // a itself when it is at least the int maximum, else a rounded to an integer.
  static CustomBigInteger RoundToInt(const CustomBigInteger& a);
  static CustomBigInteger Pow(const CustomBigInteger& a, int x);
  static CustomBigInteger Pow(const CustomBigInteger& a, float x);
  static CustomBigInteger Pow(const CustomBigInteger& a, const CustomBigInteger& x);

  CustomBigInteger operator-() const;
  friend CustomBigInteger operator+(const CustomBigInteger& a, const CustomBigInteger& b);
  friend CustomBigInteger operator-(const CustomBigInteger& a, const CustomBigInteger& b);
  friend CustomBigInteger operator*(const CustomBigInteger& a, const CustomBigInteger& b);
  friend CustomBigInteger operator/(const CustomBigInteger& a, const CustomBigInteger& b);
  // Comparisons look at a - b; values that differ by less than 1 are equal, though they may also
  // compare greater or less.
  friend bool operator>(const CustomBigInteger& a, const CustomBigInteger& b);
  friend bool operator<(const CustomBigInteger& a, const CustomBigInteger& b);
  friend bool operator>=(const CustomBigInteger& a, const CustomBigInteger& b);
  friend bool operator<=(const CustomBigInteger& a, const CustomBigInteger& b);
  friend bool operator==(const CustomBigInteger& a, const CustomBigInteger& b);

 private:
  struct Raw {
    float m;
    int e;
  };
  explicit CustomBigInteger(Raw raw) : m(raw.m), e(raw.e) {}
  // These three keep their mantissa as computed, without normalising.
  static Raw FromLong(std::int64_t value);
  static Raw FromDouble(double value);
  static Raw FromText(std::string_view text);
  static CustomBigInteger PowInteger(const CustomBigInteger& a, std::int64_t x);
  std::string Format(bool onlyInt, bool shortForm) const;
};
