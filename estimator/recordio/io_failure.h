// How a statement fails, and the report that ends a program which has no answer to the failure.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace recordio {

/// The report shows a class by its text and, as the status, by its number.
enum class IoErrorClass {
  HardData = 1,
  DeviceName,
  Operation,
  FileSystem,
  DeviceOffline,
  LostFile,
  FileName,
  DeviceFull,
  UnknownDevice,
  FileNotFound,
  ProtectedFile,
  FileInUse,
  FileNotOpen,
  DataFormat,
  LineTooLong,
  Locking,
  ListDirected,
  Blocking,
};

struct IoError {
  IoErrorClass error_class;
  int code;

  bool operator==(const IoError&) const = default;
};

// The codes are those that users see in the report. Two causes may share one.
inline constexpr IoError kRefusedName{IoErrorClass::FileName, 1027};
inline constexpr IoError kOtherSystemError{IoErrorClass::FileSystem, 1030};
inline constexpr IoError kNoSuchFile{IoErrorClass::FileNotFound, 1032};
inline constexpr IoError kNoSuchPath{IoErrorClass::FileNotFound, 1033};
inline constexpr IoError kAccessDenied{IoErrorClass::ProtectedFile, 1035};
inline constexpr IoError kDiskFull{IoErrorClass::DeviceFull, 1058};
inline constexpr IoError kFileInUse{IoErrorClass::FileInUse, 1062};
inline constexpr IoError kMalformedFormat{IoErrorClass::DataFormat, 1200};
inline constexpr IoError kUnsuitedDescriptor{IoErrorClass::DataFormat, 1201};
inline constexpr IoError kTokenTooLong{IoErrorClass::DataFormat, 1202};
inline constexpr IoError kInvalidReal{IoErrorClass::DataFormat, 1236};
inline constexpr IoError kIntegerOutOfRange{IoErrorClass::DataFormat, 1251};
inline constexpr IoError kReadAfterEnd{IoErrorClass::Operation, 1255};
inline constexpr IoError kNoMemory{IoErrorClass::FileSystem, 1268};
inline constexpr IoError kConsoleLineTooLong{IoErrorClass::DataFormat, 1273};
inline constexpr IoError kInvalidInteger{IoErrorClass::DataFormat, 1274};
inline constexpr IoError kMisplacedAsterisk{IoErrorClass::ListDirected, 1281};
inline constexpr IoError kSecondRepeatCount{IoErrorClass::ListDirected, 1282};
inline constexpr IoError kInvalidRepeatCount{IoErrorClass::ListDirected, 1283};
inline constexpr IoError kQuotedReal{IoErrorClass::ListDirected, 1283};
inline constexpr IoError kEndOfFile{IoErrorClass::Operation, 1298};

/// Thrown by whatever makes a statement fail.
struct IoFailure {
  IoError error;
  std::optional<std::string> file_name = std::nullopt;  ///< of the unit concerned, if any
};

IoError error_for(const platform::SystemFailure& failure);

/// Runs `action`. Any failure in it leaves as an IoFailure that names a file: `file_name`, unless
/// it names another already.
template <class Action>
auto on_file(const std::string& file_name, Action action) {
  try {
    return action();
  } catch (const platform::SystemFailure& failure) {
    throw IoFailure{error_for(failure), file_name};
  } catch (IoFailure& failure) {
    if (!failure.file_name) failure.file_name = file_name;
    throw;
  }
}

/// The bytes of the failure report, line ends included. A failure that concerns no file is called
/// an "Operation error in runtime", whatever its class.
std::string ErrorReport(const IoFailure& failure);

}  // namespace recordio
