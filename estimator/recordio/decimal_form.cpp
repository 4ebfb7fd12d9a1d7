#include "estimator/recordio/decimal_form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace recordio {
namespace {

constexpr int kDoubleDigits = 16;
constexpr int kSingleDigits = 7;

}  // namespace

DecimalForm::DecimalForm(double value) : DecimalForm(value, kDoubleDigits) {}

DecimalForm::DecimalForm(float value) : DecimalForm(value, kSingleDigits) {}

DecimalForm::DecimalForm(double value, int precision)
    : negative_(value < 0), precision_(precision) {
  if (value == 0) return;

  // The library rounds half to even, so it is asked for every digit that a double can have.
  constexpr int kExactDigits = 767;
  std::array<char, kExactDigits + 16> buffer{};
  std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific,
                kExactDigits - 1);
  const std::string_view text = buffer.data();  // d.ddd...e±xx

  digits_ = text.front();
  digits_ += text.substr(2, kDoubleDigits);
  exponent_ = std::stoi(std::string(text.substr(text.rfind('e') + 1))) + 1;
  round_in_place(kDoubleDigits);
}

DecimalForm DecimalForm::rounded(int count) const {
  DecimalForm result = *this;
  result.round_in_place(std::min(count, precision_));
  return result;
}

std::string DecimalForm::digits(int position, int count) const {
  std::string result;
  for (int i = position; i < position + count; ++i) {
    result += i >= 0 && i < std::ssize(digits_) ? digits_[static_cast<std::size_t>(i)] : '0';
  }
  return result;
}

void DecimalForm::round_in_place(int count) {
  const bool round_up = digits(count, 1).front() >= '5';
  digits_ = digits(0, count);

  // Rounding up turns the final nines into zeros, and final zeros are not kept.
  digits_.erase(digits_.find_last_not_of(round_up ? '9' : '0') + 1);
  if (!round_up) {
    if (digits_.empty()) exponent_ = 0;
  } else if (digits_.empty()) {
    digits_.push_back('1');
    ++exponent_;
  } else {
    ++digits_.back();
  }
}

}  // namespace recordio
