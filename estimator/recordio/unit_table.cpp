/*
 * Keeps the open units by number and finds the one for a statement, opening it on first use if the
 * program has not. A unit other than the console is bound either to an input or to an output,
 * according to the status it is opened with. The console stays outside the map, ignores OPEN and
 * CLOSE, and serves both directions. The keyboard is shared, so every unit that reads the console
 * draws on the same typed lines and the same end of input.
 */
#include "estimator/recordio/unit_table.h"

#include <utility>

#include "estimator/recordio/io_failure.h"

namespace recordio {

using platform::Device;
using platform::Direction;
using Medium = RecordOutput::Medium;

UnitTable::UnitTable(platform::Platform& platform)
    : platform_(platform),
      console_{kConsoleName, std::nullopt, nullptr,
               std::make_unique<RecordOutput>(platform.open(Device::Console, Direction::Write),
                                              Medium::Console)},
      keyboard_(
          std::make_shared<Keyboard>(platform.open(Device::Console, Direction::Read), screen())),
      names_(platform.command_line(), *keyboard_, screen()) {
  // The keyboard is built with the screen, so console_ starts without an input and receives it
  // here.
  console_.input = keyboard_;
}

void UnitTable::OPEN(UnitNumber number, std::string_view name, OpenStatus status) {
  if (number == UnitNumber::Console) return;
  CLOSE(number);

  // For a name of blanks only, find_last_not_of gives npos, and adding 1 wraps it to 0, which
  // leaves an empty name.
  std::string file_name(name.substr(0, name.find_last_not_of(' ') + 1));
  if (file_name.empty()) {
    file_name = on_file(kConsoleName, [&] { return names_.take_name(static_cast<int>(number)); });
  }
  // `bind` finishes before anything is inserted, so a failed open leaves the number without a
  // unit.
  open_units_.emplace(number, on_file(file_name, [&] { return bind(number, file_name, status); }));
}

void UnitTable::CLOSE(UnitNumber number) {
  // The unit leaves the table before its stream is closed. If closing fails, the number is free
  // all the same and a later CLOSE does nothing.
  const auto removed = open_units_.extract(number);
  if (removed.empty()) return;
  const Entry& unit = removed.mapped();
  if (unit.output) on_file(unit.name, [&] { unit.output->close(); });
}

UnitTable::Entry& UnitTable::select(UnitNumber number, Direction direction) {
  if (number == UnitNumber::Console) return console_;
  const bool reading = direction == Direction::Read;
  if (!open_units_.contains(number)) {
    OPEN(number, "", reading ? OpenStatus::MustExist : OpenStatus::Replace);
  }

  Entry& unit = open_units_.at(number);
  // A unit opened to be read has no output, so writing to it fails here until it is opened again
  // with Replace.
  if (reading ? !unit.input : !unit.output) throw IoFailure{kAccessDenied, unit.name};
  return unit;
}

UnitTable::Entry UnitTable::bind(UnitNumber number, const std::string& name, OpenStatus status) {
  const platform::Location location = locate(name);
  const Device* const device = std::get_if<Device>(&location);

  // A slip of the user's must not cost the data. The sorted-data files are exempt, so that
  // one can be sorted or jittered again.
  if (number == UnitNumber::Results && is_data_file(location)) throw IoFailure{kFileInUse};

  Entry unit;
  unit.name = name;
  if (status == OpenStatus::Replace) {
    unit.output =
        std::make_unique<RecordOutput>(platform_.open(location, Direction::Write),
                                       device != nullptr ? Medium::Device : Medium::DiskFile);
  } else if (device != nullptr && *device == Device::Console) {
    unit.input = keyboard_;
  } else {
    unit.input = std::make_shared<FileInput>(platform_.open(location, Direction::Read));
  }
  unit.identity = platform_.identify(location);
  return unit;
}

bool UnitTable::is_data_file(const platform::Location& location) const {
  const auto data = open_units_.find(UnitNumber::Data);
  // Compares what the platform identifies, not the names as typed. Without an open Data unit that
  // has an identity, nothing matches.
  return data != open_units_.end() && data->second.identity &&
         data->second.identity == platform_.identify(location);
}

}  // namespace recordio
