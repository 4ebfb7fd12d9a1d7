#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "estimator/recordio/format_scanner.h"
#include "estimator/recordio/record.h"
#include "estimator/recordio/record_input.h"

namespace recordio {

/// One statement under a format string: construct, one `write` an item, then `end`.
class FormatEngine {
 public:
  explicit FormatEngine(std::string_view format) : scanner_(format) {}

  void write(const Item& item);

  /// Runs on through the format until it asks for an item or ends, and gives up the records.
  std::vector<Record> end();

  /// The one formatted read that there is: a record into `text`, by a format that begins with A.
  static void read(std::string_view format, RecordInput& input, std::span<char> text);

 private:
  Descriptor lay_out_to_next_stop();
  std::optional<Descriptor> next_data_descriptor();

  FormatScanner scanner_;
  std::vector<Record> records_{1};  ///< the last is the one being built
  bool pass_took_item_ = false;
  bool takes_no_items_ = false;
};

}  // namespace recordio
