#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "estimator/recordio/record.h"

namespace recordio {

/// One free-format write: construct, one `write` an item, then `end`. Every record begins with a
/// blank and has at most 80 columns. A text may be split between records, a number never is.
class FreeFormWriter {
 public:
  FreeFormWriter() { begin_record(); }

  void write(const Item& item);
  std::vector<Record> end() { return std::move(records_); }

 private:
  void append(std::string_view text);
  template <class Number>
  void append(Number value);

  void begin_record() { records_.push_back({" "}); }
  std::size_t columns_left() const;

  std::vector<Record> records_;
};

}  // namespace recordio
