#pragma once

#include <string>

#include "platform/platform.h"

namespace platform {

/// The real machine. It has no printer or serial handle, so the files printer.spool and
/// serial.spool in the current directory stand for them.
class PosixPlatform final : public Platform {
 public:
  /// Takes the arguments of main.
  PosixPlatform(int argc, const char* const* argv);

  std::unique_ptr<Stream> open(const Location& location, Direction direction) override;
  std::optional<FileIdentity> identify(const Location& location) const override;
  std::string command_line() const override { return command_line_; }
  TimeOfDay time_of_day() const override;

 private:
  std::string command_line_;
};

}  // namespace platform
