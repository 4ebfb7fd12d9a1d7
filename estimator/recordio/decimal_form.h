#pragma once

#include <string>

namespace recordio {

/// A finite real as ±0.d1d2d3... × 10^exponent, from which every real on output is made.
///
/// A value is rounded twice, half up in magnitude both times: to 16 digits here, and then to the
/// digits shown. So 0.123445, which is stored a hair below the tie, still shows as .12345.
class DecimalForm {
 public:
  explicit DecimalForm(double value);
  explicit DecimalForm(float value);

  /// Rounded to `count` significant digits, or to all that its precision has if those are fewer.
  /// With `count` below 1 the result is zero, or one unit of the place before the first digit.
  DecimalForm rounded(int count) const;

  bool is_zero() const { return digits_.empty(); }

  /// 0 for zero.
  int exponent() const { return exponent_; }

  /// "-" or nothing. Zero has no sign.
  std::string sign() const { return negative_ && !is_zero() ? "-" : ""; }

  /// `count` digits, d1 being at position 0. There are zeros on either side of the digit string.
  std::string digits(int position, int count) const;

 private:
  DecimalForm(double value, int precision);
  void round_in_place(int count);

  bool negative_;
  std::string digits_;  ///< neither starts nor ends with a zero
  int exponent_ = 0;
  int precision_;
};

}  // namespace recordio
