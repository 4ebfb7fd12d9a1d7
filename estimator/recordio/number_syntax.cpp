#include "estimator/recordio/number_syntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "estimator/recordio/io_failure.h"

namespace recordio {
namespace {

/// Removes the first character of `text` if it is one of `choices`.
bool take_one_of(std::string_view choices, std::string_view& text) {
  if (text.empty() || choices.find(text.front()) == std::string_view::npos) return false;
  text.remove_prefix(1);
  return true;
}

/// Removes an optional sign, and gives it as 1 or -1.
int take_sign(std::string_view& text) {
  const int sign = text.starts_with('-') ? -1 : 1;
  take_one_of("+-", text);
  return sign;
}

std::string_view take_digits(std::string_view& text) {
  const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
  text.remove_prefix(digits.size());
  return digits;
}

/// The value of a text that is one or more digits and nothing else. A value beyond 32 bits is too
/// large for every use here, and comes back as 2^32.
std::optional<std::int64_t> magnitude_of(std::string_view digits, int radix = 10) {
  const char* const last = digits.data() + digits.size();
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), last, value, radix);
  if (error == std::errc::invalid_argument || end != last) return std::nullopt;
  return error == std::errc{} ? value : std::int64_t{1} << 32;
}

std::optional<std::int64_t> integer_magnitude_of(std::string_view text) {
  if (text.empty()) return 0;
  const std::size_t mark = text.find('#');
  if (mark == std::string_view::npos) return magnitude_of(text);

  const std::int64_t radix = magnitude_of(text.substr(0, mark)).value_or(0);
  if (radix < 2 || radix > 36) return std::nullopt;
  return magnitude_of(text.substr(mark + 1), static_cast<int>(radix));
}

/// The exponent that `text`, all that follows a mantissa, stands for.
std::int64_t exponent_of(std::string_view text) {
  if (text.empty()) return 0;
  if (!take_one_of("EeDd", text) && !text.starts_with('-')) throw IoFailure{kInvalidReal};
  const int sign = take_sign(text);
  const auto magnitude = magnitude_of(text);
  if (!magnitude) throw IoFailure{kInvalidReal};
  return sign * *magnitude;
}

}  // namespace

int parse_integer(std::string_view token) {
  const int sign = take_sign(token);
  const auto magnitude = integer_magnitude_of(token);
  if (!magnitude) throw IoFailure{kInvalidInteger};

  const std::int64_t value = sign * *magnitude;
  if (!std::in_range<std::int32_t>(value)) throw IoFailure{kInvalidInteger};
  if (!std::in_range<std::int16_t>(value)) throw IoFailure{kIntegerOutOfRange};
  return static_cast<int>(value);
}

int parse_repeat_count(std::string_view token) {
  take_one_of("+", token);
  const std::int64_t count = magnitude_of(token).value_or(0);
  if (count < 1 || !std::in_range<std::int32_t>(count)) throw IoFailure{kInvalidRepeatCount};
  return static_cast<int>(count);
}

double parse_double(std::string_view token) {
  constexpr std::size_t kDigitsUsed = 18;
  if (token.starts_with('\'')) throw IoFailure{kQuotedReal};

  const int sign = take_sign(token);
  std::string digits(take_digits(token));
  const std::ptrdiff_t whole_digits = std::ssize(digits);
  if (take_one_of(".", token)) digits += take_digits(token);
  const std::int64_t exponent = exponent_of(token);

  const std::size_t first_significant = digits.find_first_not_of('0');
  if (first_significant == std::string::npos) return 0;
  digits.resize(std::min(digits.size(), first_significant + kDigitsUsed));

  // As an integer and a power of ten, the text means the same in every locale.
  const std::string text =
      digits + 'e' + std::to_string(exponent + whole_digits - std::ssize(digits));
  const double magnitude = std::strtod(text.c_str(), nullptr);
  if (std::isinf(magnitude)) throw IoFailure{kInvalidReal};
  return sign * magnitude;
}

float parse_single(std::string_view token) {
  constexpr double kLargestThatRoundsToFinite = 3.4028235677973362E+38;
  const double value = parse_double(token);
  if (std::abs(value) > kLargestThatRoundsToFinite) throw IoFailure{kInvalidReal};
  return static_cast<float>(value);
}

}  // namespace recordio
