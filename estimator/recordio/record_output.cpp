/*
 * Sends records to a stream and remembers in line_ what the last one left owing. A device's line
 * end is delayed because the next record's first column decides on the advance, so each write
 * depends on the one before. bytes_for reads line_ to build a record's bytes, and `send` then sets
 * it for the next record. Closing settles what is still owed.
 */
#include "estimator/recordio/record_output.h"

#include <utility>

namespace recordio {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

RecordOutput::RecordOutput(std::unique_ptr<platform::Stream> stream, Medium medium)
    : stream_(std::move(stream)),
      medium_(medium),
      line_(medium == Medium::Console ? Line::Fresh : Line::None) {}

void RecordOutput::write(std::span<const Record> records) {
  for (const Record& record : records) {
    if (!record.left_open) {
      send(bytes_for(record), medium_ == Medium::DiskFile ? Line::None : Line::Unfinished);
    } else if (!record.text.empty()) {
      // An empty record that is left open sends nothing and leaves the line as it was.
      send(bytes_for(record), Line::Open);
    }
  }
}

void RecordOutput::close() {
  if (line_ == Line::Unfinished || (line_ == Line::Open && medium_ != Medium::Device)) {
    send(kLineEnd, Line::None);
  }
  stream_->close();
}

void RecordOutput::write_plain(std::string_view text) {
  if (line_ == Line::Unfinished || line_ == Line::Open) send(kLineEnd, Line::Fresh);
  send(text, text.ends_with(kLineEnd) ? Line::Fresh : Line::Open);
}

void RecordOutput::interrupt_with(std::string_view text) { send(text, Line::Fresh); }

void RecordOutput::await_answer() {
  // After a prompt nothing is sent, but the line counts as fresh because the user's Enter will end
  // it.
  send(line_ == Line::Unfinished ? kLineEnd : std::string_view(), Line::Fresh);
}

std::string RecordOutput::bytes_for(const Record& record) const {
  const bool starts_line = line_ != Line::Open;
  std::string bytes = record.text;
  // Gives an empty record a first column, which the replacement below takes as a single advance.
  if (starts_line && bytes.empty()) bytes.push_back(' ');

  if (medium_ == Medium::DiskFile) {
    if (!record.left_open) bytes += kLineEnd;
  } else if (starts_line && record.number_in_column_one) {
    // Taken as carriage control, the number would lose its sign or its first digit.
    bytes.insert(0, advance_for(' '));
  } else if (starts_line) {
    // "0Total" becomes CR LF LF and "Total" after an unfinished line, but CR LF and "Total" on a
    // fresh one, where the first advance has been made already.
    bytes.replace(0, 1, advance_for(bytes.front()));
  }
  return bytes;
}

std::string_view RecordOutput::advance_for(char control) const {
  switch (control) {
    case ' ': return line_ == Line::Fresh ? std::string_view() : kLineEnd;
    case '0': return line_ == Line::Fresh ? kLineEnd : "\r\n\n";
    case '1': return "\r\n\f\b \r";
    case '+': return "\r";
    default: return kLineEnd;
  }
}

void RecordOutput::send(std::string_view bytes, Line line_afterwards) {
  line_ = Line::None;  // If the write fails, closing must not fail over a line end as well.
  stream_->write(bytes);
  line_ = line_afterwards;
}

}  // namespace recordio
