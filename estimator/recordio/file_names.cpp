/*
 * Decides whether a unit's name is refused, a device or a path, and supplies names that were left
 * blank. `NameBuffer` keeps what is left of the command line or the last answer, so one line can
 * name several units, in the order in which they ask.
 */
#include "estimator/recordio/file_names.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "estimator/recordio/io_failure.h"

namespace recordio {
namespace {

using platform::Device;

constexpr std::size_t kBufferCapacity = 80;

bool is_refused(char c) {
  // Without the cast, bytes above 127 could be negative where `char` is signed, and would be
  // refused as control characters.
  const auto code = static_cast<unsigned char>(c);
  return code <= ' ' || code == 127 || code >= 248 ||
         std::string_view("\"*+,;=?").find(c) != std::string_view::npos;
}

std::optional<Device> device_named(const std::string& name) {
  if (name.find('/') != std::string::npos) return std::nullopt;

  // A final colon is cut off, or else the last extension. Without a dot `rfind` gives npos, which
  // keeps the whole name.
  std::string base = name.substr(0, name.ends_with(':') ? name.size() - 1 : name.rfind('.'));
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  if (base == kConsoleName || base == "CON") return Device::Console;
  if (base == "PRN" || base == "LPT1") return Device::Printer;
  if (base == "LINE") return Device::SerialLine;
  if (base == "ERR") return Device::ErrorOutput;
  return std::nullopt;
}

}  // namespace

platform::Location locate(const std::string& name) {
  if (name.empty() || std::any_of(name.begin(), name.end(), is_refused)) {
    throw IoFailure{kRefusedName};
  }
  if (const std::optional<Device> device = device_named(name)) return *device;
  return name;
}

NameBuffer::NameBuffer(std::string command_line, Keyboard& keyboard, RecordOutput& screen)
    : keyboard_(keyboard), screen_(screen) {
  // A command line of more than 80 characters is dropped whole, not cut, and the names are then
  // asked for.
  if (command_line.size() <= kBufferCapacity) command_line_ = std::move(command_line);
}

std::string NameBuffer::take_name(int unit_number) {
  // The command line is used once, on the first call. If it is there but blank, the message about
  // a missing name comes before the question.
  if (command_line_) {
    buffer_ = *std::exchange(command_line_, std::nullopt);
  } else if (buffer_.empty()) {
    buffer_ = ask(unit_number);
  }
  while (true) {
    std::string name = take_field();
    if (!name.empty()) return name;
    screen_.write_plain("File name missing or blank - Please enter name\r\n");
    buffer_ = ask(unit_number);
  }
}

/// Takes a name and the comma after it, if any. The name is empty if the buffer holds none.
std::string NameBuffer::take_field() {
  buffer_.erase(0, buffer_.find_first_not_of(' '));
  // From "A.DAT,B.DAT" this takes A.DAT and leaves B.DAT for the next unit. A comma in front gives
  // an empty name.
  std::string name = buffer_.substr(0, buffer_.find_first_of(" ,"));
  buffer_.erase(0, name.size());
  if (buffer_.starts_with(',')) buffer_.erase(0, 1);
  return name;
}

std::string NameBuffer::ask(int unit_number) {
  screen_.write_plain("UNIT " + std::to_string(unit_number) + "? ");
  const Keyboard::Line line = keyboard_.read_line();
  // An empty line is asked about again, but at the end of the input that would go on forever, so
  // it fails here.
  if (line.text.empty() && keyboard_.exhausted()) keyboard_.fail_at_end();
  return line.text.substr(0, kBufferCapacity);
}

}  // namespace recordio
