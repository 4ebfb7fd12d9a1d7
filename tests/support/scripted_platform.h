#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/platform.h"

namespace support {

/// A machine in memory, with a script for its keyboard and a clock that stands still.
class ScriptedPlatform final : public platform::Platform {
 public:
  explicit ScriptedPlatform(std::string typed = "") : typed_(std::move(typed)) {}

  std::unique_ptr<platform::Stream> open(const platform::Location& location,
                                         platform::Direction direction) override;
  std::optional<platform::FileIdentity> identify(const platform::Location& location) const override;
  std::string command_line() const override { return arguments_; }
  platform::TimeOfDay time_of_day() const override { return {10, 30, 15, 50}; }

  /// The content of a file, which this creates, or all that a device has been sent.
  std::string& operator[](const platform::Location& location) { return contents_[location]; }
  std::string& screen() { return contents_[platform::Device::Console]; }
  bool was_read(const platform::Location& location) const { return read_.contains(location); }

  void set_arguments(std::string arguments) { arguments_ = std::move(arguments); }

  /// Once opened, this file takes every write and finds the disk full only when it is closed.
  void fail_to_close(const platform::Location& location) { failing_to_close_.insert(location); }

 private:
  std::string typed_;
  std::string arguments_;
  std::map<platform::Location, std::string> contents_;
  std::set<platform::Location> read_;
  std::set<platform::Location> failing_to_close_;
};

}  // namespace support
