// The numbers of free-format input. Each function throws IoFailure for a token that is not one.
#pragma once

#include <string_view>

namespace recordio {

/// An optional sign and digits, or a radix, '#' and digits as in 16#FF; from -32768 to 32767.
/// A lone sign is 0.
int parse_integer(std::string_view token);

/// A decimal integer of at least 1.
int parse_repeat_count(std::string_view token);

/// An optional sign, digits with at most one point, and an optional exponent: E or D and an
/// integer, or just a negative integer (1.5-3 is 0.0015). Digits after the 18th significant one are
/// dropped, and a mantissa without digits is 0. A magnitude may be too large but not too small.
double parse_double(std::string_view token);

/// As a double, rounded once more.
float parse_single(std::string_view token);

}  // namespace recordio
