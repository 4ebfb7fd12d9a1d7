// All that the programs need from the operating system. The tests and the fuzzer put a scripted
// platform in its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// Thrown when the system refuses or fails a request.
struct SystemFailure {
  enum class Cause { NoSuchFile, NotADirectory, AccessDenied, DiskFull, Other };
  Cause cause;
};

/// An open file or device.
class Stream {
 public:
  virtual ~Stream() = default;

  /// Reads at least one byte and returns the count, or returns 0 at the end of the input.
  virtual std::size_t read(std::span<char> buffer) = 0;

  /// Whether input can follow an end of input, as it can after a terminal's end-of-file key.
  virtual bool can_resume() const = 0;

  /// Hands all the bytes to the system before it returns, so nothing ever needs flushing.
  virtual void write(std::string_view bytes) = 0;

  /// Closes the stream and, unlike the destructor, reports a failure to do so.
  virtual void close() = 0;
};

enum class Device { Console, ErrorOutput, Printer, SerialLine };

/// A device, or the path of a file.
using Location = std::variant<Device, std::string>;

enum class Direction { Read, Write };

/// What all the names of one stored file have in common.
struct FileIdentity {
  std::uintmax_t volume;
  std::uintmax_t serial_number;

  bool operator==(const FileIdentity&) const = default;
};

struct TimeOfDay {
  int hour;
  int minute;
  int second;
  int hundredths;
};

class Platform {
 public:
  virtual ~Platform() = default;

  /// A file to read must exist; a file to write is created or emptied. Opening the console or the
  /// error output never fails.
  virtual std::unique_ptr<Stream> open(const Location& location, Direction direction) = 0;

  /// The stored file behind a location, if there is one.
  virtual std::optional<FileIdentity> identify(const Location& location) const = 0;

  /// The arguments after the program's name, separated by single blanks.
  virtual std::string command_line() const = 0;

  virtual TimeOfDay time_of_day() const = 0;
};

}  // namespace platform
