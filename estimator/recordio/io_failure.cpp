/*
 * Maps a platform failure to an error class and code, and turns an IoFailure into the text that
 * the user sees.
 */
#include "estimator/recordio/io_failure.h"

#include <array>
#include <cstdio>

namespace recordio {
namespace {

std::string text_of(IoErrorClass error_class) {
  constexpr std::array kTexts{"Hard data",      "Device name",    "Operation",      "File system",
                              "Device offline", "Lost file",      "File name",      "Device full",
                              "Unknown device", "File not found", "Protected file", "File in use",
                              "File not open",  "Data format",    "Line too long",  "Locking",
                              "List directed",  "Blocking"};
  // The classes count from 1 and the texts from 0: FileNotFound is 10 and takes the text at index
  // 9. A new class needs its text at the matching place, and at() throws for a class beyond the
  // last text.
  return kTexts.at(static_cast<std::size_t>(error_class) - 1);
}

}  // namespace

IoError error_for(const platform::SystemFailure& failure) {
  using Cause = platform::SystemFailure::Cause;
  switch (failure.cause) {
    case Cause::NoSuchFile: return kNoSuchFile;
    case Cause::NotADirectory: return kNoSuchPath;
    case Cause::AccessDenied: return kAccessDenied;
    case Cause::DiskFull: return kDiskFull;
    case Cause::Other: break;
  }
  return kOtherSystemError;
}

std::string ErrorReport(const IoFailure& failure) {
  const auto [error_class, code] = failure.error;
  const std::string subject = failure.file_name
                                  ? text_of(error_class) + " error in file " + *failure.file_name
                                  : "Operation error in runtime";
  std::array<char, 64> numbers{};
  // The code is padded to five columns and the class is in hexadecimal, so kMalformedFormat ends
  // in "Error Code 1200, Status  000E".
  std::snprintf(numbers.data(), numbers.size(), "  Error Code%5d, Status  %04X", code,
                static_cast<unsigned>(error_class));
  return "\r\n? Error: " + subject + "\r\n" + numbers.data() + "\r\n";
}

}  // namespace recordio
