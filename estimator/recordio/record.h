// What a statement takes and what it makes.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace recordio {

/// A value to write. A single-precision item shows at most 7 significant digits, a double 16.
using Item = std::variant<std::string_view, int, float, double>;

/// A place to read a value into. An integer that is read must fit in 16 bits.
using Variable = std::variant<int*, float*, double*>;

/// One line of output, before a unit gives it its line end or its carriage control.
struct Record {
  std::string text;
  bool number_in_column_one = false;  ///< column 1 is part of a number, not carriage control
  bool left_open = false;             ///< the line is to go on, as after a prompt
};

}  // namespace recordio
