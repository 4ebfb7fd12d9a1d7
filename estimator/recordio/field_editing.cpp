/*
 * Turns one number or text into the characters of its field. `edited_field` picks an `edit`
 * overload by the item's type, and that overload picks the form by the descriptor's kind; the
 * `free_field` overloads use fixed widths instead. Finite reals go through `DecimalForm`, which
 * does the rounding, so the code here has only to place sign, digits, point and exponent.
 * `right_aligned` then pads the result or replaces it with asterisks.
 */
#include "estimator/recordio/field_editing.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdlib>

#include "estimator/recordio/decimal_form.h"
#include "estimator/recordio/io_failure.h"

namespace recordio {
namespace {

using Kind = Descriptor::Kind;

constexpr int kUsualExponentDigits = 2;

// The count is signed because callers pass differences: a negative one means that no padding is
// needed.
std::string repeated(char c, std::ptrdiff_t count) {
  std::string text;
  if (count > 0) text.append(static_cast<std::size_t>(count), c);
  return text;
}

std::string asterisks(int width) { return repeated('*', width); }

std::string right_aligned(const std::string& text, int width) {
  return std::ssize(text) > width ? asterisks(width)
                                  : repeated(' ', width - std::ssize(text)) + text;
}

/// The digits of a number's magnitude, with leading zeros up to `least_digits`.
std::string magnitude_text(std::int64_t number, int least_digits) {
  // The parameter has 64 bits so that the magnitude of the lowest `int` can be represented.
  const std::string digits = std::to_string(std::abs(number));
  return repeated('0', least_digits - std::ssize(digits)) + digits;
}

std::string exponent_text(int exponent, int least_digits) {
  return (exponent < 0 ? '-' : '+') + magnitude_text(exponent, least_digits);
}

// The exponent plus the decimals is the number of significant digits down to the last decimal. For
// 12.345 with 2 decimals that is 2 + 2, giving 12.35. For 0.006 it is -2 + 2 = 0, and rounding up
// leaves one unit of the second decimal, .01.
std::string fixed_text(const DecimalForm& value, int decimals) {
  const DecimalForm shown = value.rounded(value.exponent() + decimals);
  std::string whole = shown.digits(0, shown.exponent());
  // Without this, 0.3 under F3.0 would show as a bare point instead of "0.".
  if (whole.empty() && decimals == 0) whole.push_back('0');
  return shown.sign() + whole + '.' + shown.digits(shown.exponent(), decimals);
}

// The point stands before the first digit, so 1234.5 under E12.4 becomes .1235E+04, with three
// blanks in front.
std::string exponent_field(const DecimalForm& value, const Descriptor& descriptor) {
  const DecimalForm shown = value.rounded(descriptor.digits);
  const int exponent_digits = descriptor.exponent_digits.value_or(kUsualExponentDigits);
  const std::string exponent = exponent_text(shown.exponent(), exponent_digits);
  const bool exponent_fits = std::ssize(exponent) <= 1 + exponent_digits;
  // An exponent width written in the format is binding. Only the usual width of 2 may grow to a
  // third digit.
  if (!exponent_fits && descriptor.exponent_digits) return asterisks(descriptor.width);

  // A third digit of the exponent takes the place of the letter.
  const std::string mantissa = shown.sign() + '.' + shown.digits(0, descriptor.digits);
  return right_aligned(mantissa + (exponent_fits ? "E" : "") + exponent, descriptor.width);
}

// The form is chosen before rounding, so 0.0999999999 takes an exponent although it shows as 0.1.
std::string general_field(const DecimalForm& value, const Descriptor& descriptor) {
  // Whole digits and decimals together make d digits: 12.5 under G12.4 has exponent 2 and so gets
  // 2 decimals, 12.50.
  const int decimals = descriptor.digits - value.exponent();
  if (value.exponent() < 0 || decimals < 0) return exponent_field(value, descriptor);
  // The blanks fill the columns of the letter, sign and digits of an exponent, so both forms line
  // up in a column of numbers.
  const int exponent_columns = 2 + descriptor.exponent_digits.value_or(kUsualExponentDigits);
  return right_aligned(fixed_text(value, decimals) + repeated(' ', exponent_columns),
                       descriptor.width);
}

// Long text loses its end and short text is padded on the left: under A4, ABCDEF gives ABCD.
// Cutting first means that text does not turn into asterisks.
std::string edit(std::string_view text, const Descriptor& descriptor) {
  if (descriptor.kind != Kind::Text) throw IoFailure{kUnsuitedDescriptor};
  if (descriptor.width == 0) return std::string(text);
  return right_aligned(std::string(text.substr(0, static_cast<std::size_t>(descriptor.width))),
                       descriptor.width);
}

/// Under A, a number stands for its bytes.
template <class Number>
std::string edit_bytes(Number value, const Descriptor& descriptor) {
  return edit(std::string_view(reinterpret_cast<const char*>(&value), sizeof value), descriptor);
}

std::string edit(int value, const Descriptor& descriptor) {
  // Under A an integer counts as two bytes, so only its low 16 bits are written.
  if (descriptor.kind == Kind::Text)
    return edit_bytes(static_cast<std::int16_t>(value), descriptor);
  if (descriptor.kind != Kind::Integer) throw IoFailure{kUnsuitedDescriptor};
  // The least number of digits leaves out the sign: -7 under I5.3 gives " -007".
  const std::string digits = magnitude_text(value, descriptor.digits);
  return right_aligned(value < 0 ? '-' + digits : digits, descriptor.width);
}

std::string edit(std::floating_point auto value, const Descriptor& descriptor) {
  if (descriptor.kind == Kind::Text) return edit_bytes(value, descriptor);
  if (descriptor.kind == Kind::Integer) throw IoFailure{kUnsuitedDescriptor};
  // This must come before `DecimalForm`, which expects digits and an exponent that infinities and
  // NaN do not have.
  if (!std::isfinite(value)) return asterisks(descriptor.width);

  const DecimalForm decimal(value);
  if (descriptor.kind == Kind::Exponent) return exponent_field(decimal, descriptor);
  if (descriptor.kind == Kind::General) return general_field(decimal, descriptor);
  return right_aligned(fixed_text(decimal, descriptor.digits), descriptor.width);
}

std::string free_real_field(std::floating_point auto value, int digits) {
  constexpr int kMostWholeDigits = 8;
  const int fixed_width = kMostWholeDigits + digits + 2;  // with the sign and the point
  const int exponent_width = digits + 7;                  // with those and E±xxx
  if (!std::isfinite(value)) return asterisks(exponent_width);

  // Here the form is chosen after rounding, unlike in `general_field`: a double with fifteen nines
  // after the point rounds to 1 and takes the fixed form.
  const DecimalForm shown = DecimalForm(value).rounded(digits);
  if (shown.is_zero() || (shown.exponent() >= 1 && shown.exponent() <= kMostWholeDigits)) {
    return right_aligned(fixed_text(shown, digits), fixed_width);
  }
  const std::string mantissa =
      shown.sign() + shown.digits(0, 1) + '.' + shown.digits(1, digits - 1);
  // `DecimalForm` puts the point before the first digit and this form puts it after, hence the
  // exponent less one: 0.05 is held as .5 with exponent -1 and shown with E-002.
  return right_aligned(mantissa + 'E' + exponent_text(shown.exponent() - 1, 3), exponent_width);
}

}  // namespace

std::string edited_field(const Item& item, const Descriptor& descriptor) {
  return std::visit([&](auto value) { return edit(value, descriptor); }, item);
}

// A 32-bit integer takes at most 11 columns, so a blank always comes first.
std::string free_field(int value) { return right_aligned(std::to_string(value), 12); }

std::string free_field(float value) { return free_real_field(value, 7); }

std::string free_field(double value) { return free_real_field(value, 14); }

}  // namespace recordio
