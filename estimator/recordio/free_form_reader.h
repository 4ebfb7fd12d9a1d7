#pragma once

#include <string>

#include "estimator/recordio/record.h"
#include "estimator/recordio/record_input.h"

namespace recordio {

/// One free-format read: construct, then one `read` a variable. It starts on a new record and goes
/// on over as many as it needs.
///
/// Blanks, tabs, record ends and one comma separate values. A further comma is a null value, which
/// leaves its variable as it was; a slash makes all the remaining values null. r*v stands for r
/// values v, and r* for r null values.
class FreeFormReader {
 public:
  explicit FreeFormReader(RecordInput& input) : input_(input) { input_.begin_statement(); }

  /// Throws IoFailure if the value is malformed or the data have ended.
  void read(Variable variable);

 private:
  void scan_value();
  bool find_token();
  void scan_token();
  void split_off_repeat_count();

  RecordInput& input_;
  Symbol symbol_ = ' ';      ///< taken from the input but not yet dealt with
  bool after_comma_ = true;  ///< a comma now would be a null value
  std::string token_;        ///< empty for a null value
  int uses_left_ = 0;        ///< of the token
};

}  // namespace recordio
