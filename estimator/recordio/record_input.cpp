/*
 * Turns bytes into symbols and symbols into records, for files directly and for the keyboard
 * through a buffered line. SymbolStream refills its buffer as needed and recognises line ends.
 * FileInput makes the end of the data permanent, while Keyboard asks for another line whenever the
 * last has been used up, so one statement can span several answers.
 */
#include "estimator/recordio/record_input.h"

#include "estimator/recordio/io_failure.h"

namespace recordio {
namespace {

constexpr Symbol kControlZ = 26;
constexpr std::size_t kLongestConsoleLine = 132;

}  // namespace

Symbol SymbolStream::next() {
  if (!has_byte()) return kEndOfData;
  const auto byte = static_cast<unsigned char>(buffer_[position_++]);
  // has_byte may refill the buffer here, so a CR LF split between two reads is still one line end.
  // A CR without LF is an ordinary character.
  if (byte == '\r' && has_byte() && buffer_[position_] == '\n') {
    ++position_;
    return kEndOfRecord;
  }
  return byte == '\n' ? kEndOfRecord : byte;
}

bool SymbolStream::has_byte() {
  if (position_ == size_) {
    // An empty read leaves position and size equal, so the next call asks the stream again, as a
    // terminal that can resume requires.
    size_ = stream_->read(buffer_);
    position_ = 0;
  }
  return position_ < size_;
}

void FileInput::begin_statement() {
  if (end_reported_) throw IoFailure{kReadAfterEnd};
  while (is_character(last_)) next();
}

Symbol FileInput::next() {
  if (last_ != kEndOfData) last_ = symbols_.next();
  if (last_ == kControlZ) last_ = kEndOfData;
  return last_;
}

void FileInput::fail_at_end() {
  end_reported_ = true;
  throw IoFailure{kEndOfFile};
}

Symbol Keyboard::next() {
  if (!line_) {
    line_ = read_line();
    column_ = 0;
    if (line_->too_long) throw IoFailure{kConsoleLineTooLong};
  }
  if (column_ < line_->text.size()) return static_cast<unsigned char>(line_->text[column_++]);
  const Symbol end = line_->end;
  // Dropping the line together with its end makes the following call read a new one.
  line_.reset();
  return end;
}

void Keyboard::fail_at_end() { throw IoFailure{kEndOfFile}; }

Keyboard::Line Keyboard::read_line() {
  screen_.await_answer();
  while (is_character(last_)) last_ = next_typed();  // what followed a Ctrl-Z on its line

  Line line;
  for (last_ = next_typed(); is_character(last_) && last_ != kControlZ; last_ = next_typed()) {
    // Characters from the 133rd on are consumed but not kept, so that they do not turn up as the
    // next answer.
    if (line.text.size() < kLongestConsoleLine) {
      line.text += static_cast<char>(last_);
    } else {
      line.too_long = true;
    }
  }
  // "12" and a Ctrl-Z give the text "12" followed by kEndOfData.
  if (last_ != kEndOfRecord) line.end = kEndOfData;
  return line;
}

Symbol Keyboard::next_typed() {
  if (exhausted_) return kEndOfData;
  try {
    const Symbol symbol = symbols_.next();
    exhausted_ = symbol == kEndOfData && !symbols_.can_resume();
    return symbol;
  } catch (const platform::SystemFailure&) {
    exhausted_ = true;  // The input is closed, or its terminal is gone.
    return kEndOfData;
  }
}

}  // namespace recordio
