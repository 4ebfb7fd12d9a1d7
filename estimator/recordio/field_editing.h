// One item as the characters of its field. A number that does not fit its field, or is not finite,
// fills the field with asterisks. No zero is written before a decimal point.
#pragma once

#include <string>

#include "estimator/recordio/format_scanner.h"
#include "estimator/recordio/record.h"

namespace recordio {

/// The field of an item under a data descriptor. Throws IoFailure if the two do not suit.
std::string edited_field(const Item& item, const Descriptor& descriptor);

/// The field of a number in a free-format record. Reals keep 14 significant digits (7 in single
/// precision), in fixed form from 1 up to 10^8 and for zero, and otherwise as d.dddE±xxx.
std::string free_field(int value);
std::string free_field(float value);
std::string free_field(double value);

}  // namespace recordio
