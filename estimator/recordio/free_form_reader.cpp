/*
 * Reads list-style input, one value for each variable. `token_` and `uses_left_` outlast a call,
 * so a repeated value serves several reads before more input is scanned. An empty token is a null
 * value and leaves the variable as it was.
 */
#include "estimator/recordio/free_form_reader.h"

#include <utility>

#include "estimator/recordio/io_failure.h"
#include "estimator/recordio/number_syntax.h"

namespace recordio {
namespace {

constexpr std::size_t kLongestToken = 132;

bool belongs_to_token(Symbol symbol) {
  return is_character(symbol) && symbol != ' ' && symbol != '\t' && symbol != ',' && symbol != '/';
}

// The pointer type held in the `Variable` selects the overload, and with it the parser.
void store(std::string_view token, int* variable) { *variable = parse_integer(token); }
void store(std::string_view token, float* variable) { *variable = parse_single(token); }
void store(std::string_view token, double* variable) { *variable = parse_double(token); }

}  // namespace

void FreeFormReader::read(Variable variable) {
  if (uses_left_ == 0) scan_value();
  --uses_left_;
  if (!token_.empty()) std::visit([this](auto* place) { store(token_, place); }, variable);
}

void FreeFormReader::scan_value() {
  token_.clear();
  uses_left_ = 1;
  if (!find_token()) return;
  scan_token();
  split_off_repeat_count();
}

/// Passes over separators. False if a null value comes before the next token.
bool FreeFormReader::find_token() {
  for (; !belongs_to_token(symbol_); symbol_ = input_.next()) {
    if (symbol_ == kEndOfData) input_.fail_at_end();
    if (symbol_ == '/') return false;  // It stays, for every later variable to meet.
    // The first comma after a token only ends it; another one marks a null value. In "5,,7" the
    // second variable is therefore left alone.
    if (symbol_ == ',' && std::exchange(after_comma_, true)) {
      // The comma is replaced by a blank, or the next call would meet it again and report another
      // null value.
      symbol_ = ' ';
      return false;
    }
  }
  return true;
}

void FreeFormReader::scan_token() {
  for (; belongs_to_token(symbol_); symbol_ = input_.next()) {
    // The test comes before the append, so 132 characters are accepted and the next one fails.
    if (token_.size() == kLongestToken) throw IoFailure{kTokenTooLong};
    token_ += static_cast<char>(symbol_);
  }
  after_comma_ = false;
}

void FreeFormReader::split_off_repeat_count() {
  const std::size_t asterisk = token_.find('*');
  if (asterisk == std::string::npos) return;
  if (asterisk == 0) throw IoFailure{kMisplacedAsterisk};
  // "3*1.5" leaves 1.5 for three reads, and "2*" leaves an empty token, which is two null values.
  uses_left_ = parse_repeat_count(token_.substr(0, asterisk));
  token_.erase(0, asterisk + 1);
  if (token_.find('*') != std::string::npos) throw IoFailure{kSecondRepeatCount};
}

}  // namespace recordio
