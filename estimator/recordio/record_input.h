// How the bytes of a file or the keyboard become records. Memory stays bounded however long a
// line is.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "estimator/recordio/record_output.h"
#include "platform/platform.h"

namespace recordio {

/// A character (0 to 255), or one of the two ends.
using Symbol = int;
inline constexpr Symbol kEndOfRecord = -1;
inline constexpr Symbol kEndOfData = -2;

constexpr bool is_character(Symbol symbol) { return symbol >= 0; }

/// A unit that is read.
class RecordInput {
 public:
  virtual ~RecordInput() = default;

  /// Drops whatever the previous statement left of its last record.
  virtual void begin_statement() = 0;

  virtual Symbol next() = 0;

  /// Fails the statement because it needed more than there was before kEndOfData.
  [[noreturn]] virtual void fail_at_end() = 0;
};

/// A stream as symbols: CR LF, or LF alone, ends a record, and the end of the stream the data.
class SymbolStream {
 public:
  explicit SymbolStream(std::unique_ptr<platform::Stream> stream) : stream_(std::move(stream)) {}

  Symbol next();
  bool can_resume() const { return stream_->can_resume(); }

 private:
  bool has_byte();

  std::unique_ptr<platform::Stream> stream_;
  std::array<char, 4096> buffer_{};
  std::size_t position_ = 0;
  std::size_t size_ = 0;
};

/// A file, or a device other than the keyboard. A Ctrl-Z ends its data.
class FileInput final : public RecordInput {
 public:
  explicit FileInput(std::unique_ptr<platform::Stream> stream) : symbols_(std::move(stream)) {}

  void begin_statement() override;
  Symbol next() override;
  [[noreturn]] void fail_at_end() override;

 private:
  SymbolStream symbols_;
  Symbol last_ = kEndOfRecord;
  bool end_reported_ = false;
};

/// The keyboard, read a whole line at a time. A Ctrl-Z or the terminal's end-of-file key ends the
/// data for one statement only.
class Keyboard final : public RecordInput {
 public:
  struct Line {
    std::string text;
    Symbol end = kEndOfRecord;
    bool too_long = false;  ///< the text is only the beginning
  };

  Keyboard(std::unique_ptr<platform::Stream> stream, RecordOutput& screen)
      : symbols_(std::move(stream)), screen_(screen) {}

  void begin_statement() override { line_.reset(); }
  Symbol next() override;
  [[noreturn]] void fail_at_end() override;

  Line read_line();

  /// Whether the input has ended for good, so that asking again would be in vain.
  bool exhausted() const { return exhausted_; }

 private:
  Symbol next_typed();

  SymbolStream symbols_;
  RecordOutput& screen_;
  std::optional<Line> line_;
  std::size_t column_ = 0;
  Symbol last_ = kEndOfRecord;  ///< taken from the stream
  bool exhausted_ = false;
};

}  // namespace recordio
