// What the name of a unit may be, what it stands for, and where it comes from when left blank.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "estimator/recordio/record_input.h"
#include "estimator/recordio/record_output.h"
#include "platform/platform.h"

namespace recordio {

/// The console's name, also in the failure report.
inline constexpr const char* kConsoleName = "USER";

/// The device or file that a name stands for. A device is named in any letter case, alone or with a
/// colon or an extension: "prn", "PRN:", "PRN.TXT". A name that holds "/" is a path, even
/// "prn.old/data". Throws IoFailure if the name is refused.
platform::Location locate(const std::string& name);

/// Supplies the names that were left blank: from the command line while it lasts, then by asking.
/// Both may hold several names, separated by blanks or commas.
class NameBuffer {
 public:
  NameBuffer(std::string command_line, Keyboard& keyboard, RecordOutput& screen);

  std::string take_name(int unit_number);

 private:
  std::string take_field();
  std::string ask(int unit_number);

  std::optional<std::string> command_line_;  ///< until it is used
  std::string buffer_;
  Keyboard& keyboard_;
  RecordOutput& screen_;
};

}  // namespace recordio
