#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "estimator/recordio/file_names.h"
#include "estimator/recordio/record_input.h"
#include "estimator/recordio/record_output.h"
#include "platform/platform.h"

namespace recordio {

enum class UnitNumber { Console = 0, Data = 7, Results = 8, SortedData = 9 };

enum class OpenStatus {
  MustExist,  ///< for reading
  Replace,    ///< for writing: the file is created or emptied
};

/// Binds unit numbers to the console, devices and files. Its failures are IoFailures that name
/// the file.
class UnitTable {
 public:
  /// An open unit. Only the console is both read and written.
  struct Entry {
    std::string name;
    std::optional<platform::FileIdentity> identity;
    std::shared_ptr<RecordInput> input;  ///< shared because there is only one keyboard
    std::unique_ptr<RecordOutput> output;
  };

  explicit UnitTable(platform::Platform& platform);

  /// Trailing blanks are no part of the name, and a blank name is taken from the NameBuffer.
  void OPEN(UnitNumber number, std::string_view name, OpenStatus status);

  /// Keeps the file. Does nothing to the console or to a unit that is not open.
  void CLOSE(UnitNumber number);

  /// The unit for a statement. One that is not open is opened with a blank name.
  Entry& select(UnitNumber number, platform::Direction direction);

  RecordOutput& screen() const { return *console_.output; }
  const Keyboard& keyboard() const { return *keyboard_; }

 private:
  Entry bind(UnitNumber number, const std::string& name, OpenStatus status);
  bool is_data_file(const platform::Location& location) const;

  platform::Platform& platform_;
  Entry console_;
  std::shared_ptr<Keyboard> keyboard_;
  NameBuffer names_;
  std::map<UnitNumber, Entry> open_units_;
};

}  // namespace recordio
