// How records become the bytes of a file or a device.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "estimator/recordio/record.h"
#include "platform/platform.h"

namespace recordio {

/// A unit that is written.
///
/// A disk file gets each record whole, followed by CR LF. On a device, column 1 is not shown but
/// chooses the advance that comes before the record: "0" two lines, "1" a new page, "+" none, and
/// anything else one line. So a device's last line stays unfinished until the next record or the
/// close. The console is a device on which the user's answers end lines too.
class RecordOutput {
 public:
  enum class Medium { DiskFile, Device, Console };

  RecordOutput(std::unique_ptr<platform::Stream> stream, Medium medium);

  void write(std::span<const Record> records);
  void close();

  /// Console: writes `text` as it is, from the start of a line.
  void write_plain(std::string_view text);

  /// Console: writes a text that ends the current line by itself, and also its own last line.
  void interrupt_with(std::string_view text);

  /// Console: an answer is about to be typed, after the prompt or else on a new line.
  void await_answer();

 private:
  enum class Line {
    None,        ///< no line end is owed
    Fresh,       ///< nor is an advance: the console's cursor is on a new line already
    Unfinished,  ///< a device's record has ended, and its line end is still to be sent
    Open,        ///< the next record continues the line
  };

  std::string bytes_for(const Record& record) const;
  std::string_view advance_for(char control) const;
  void send(std::string_view bytes, Line line_afterwards);

  std::unique_ptr<platform::Stream> stream_;
  Medium medium_;
  Line line_;
};

}  // namespace recordio
