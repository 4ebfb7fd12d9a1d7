/*
 * Carries a program's statements to their units and brings its run to an end. A statement first
 * selects its unit, which may open it, and then runs inside on_file so that a failure names the
 * unit's file. Writes let failures through, while reads turn them into an outcome. What gets
 * through reaches `run`, which has it reported, sets the exit status to 1 and still closes the
 * units, the screen last.
 */
#include "estimator/recordio/record_formatter.h"

#include <new>
#include <string>

#include "estimator/recordio/format_engine.h"
#include "estimator/recordio/free_form_reader.h"
#include "estimator/recordio/free_form_writer.h"

namespace recordio {
namespace {

using platform::Direction;

template <class Writer>
std::vector<Record> records_of(const std::vector<Item>& items, Writer writer) {
  for (const Item& item : items) writer.write(item);
  return writer.end();
}

}  // namespace

void Unit::write_statement(const std::function<std::vector<Record>()>& statement) const {
  UnitTable::Entry& unit = table_->select(number_, Direction::Write);
  // The records are complete before the first is sent, so an item that fails to format leaves
  // nothing of its statement in the output.
  on_file(unit.name, [&] { unit.output->write(statement()); });
}

void Unit::write_items(std::string_view format, const std::vector<Item>& items) const {
  write_statement([&] { return records_of(items, FormatEngine(format)); });
}

void Unit::write_free_items(const std::vector<Item>& items) const {
  write_statement([&] { return records_of(items, FreeFormWriter()); });
}

ReadOutcome Unit::read_statement(const std::function<void(RecordInput&)>& statement) const {
  // Selected outside the try block: a unit that cannot be opened or read from ends the run instead
  // of giving Failed.
  UnitTable::Entry& unit = table_->select(number_, Direction::Read);
  try {
    on_file(unit.name, [&] { statement(*unit.input); });
    return ReadOutcome::Read;
  } catch (const IoFailure& failure) {
    // Only the first read past the end of a file gives EndOfFile. A further one fails with
    // kReadAfterEnd and so gives Failed.
    if (failure.error != kEndOfFile) return ReadOutcome::Failed;
    // Every question is asked until it is answered, and no answer can come any more.
    if (number_ == UnitNumber::Console && table_->keyboard().exhausted()) throw;
    return ReadOutcome::EndOfFile;
  }
}

ReadOutcome Unit::read(std::string_view format, std::span<char> text) const {
  return read_statement([&](RecordInput& input) { FormatEngine::read(format, input, text); });
}

ReadOutcome Unit::read_free_variables(std::initializer_list<Variable> variables) const {
  return read_statement([&](RecordInput& input) {
    FreeFormReader reader(input);
    for (const Variable& variable : variables) reader.read(variable);
  });
}

Unit RecordFormatter::OPEN(UnitNumber number, std::string_view name, OpenStatus status) {
  units_.OPEN(number, name, status);
  return unit(number);
}

int RecordFormatter::run(const std::function<void()>& program) {
  const auto on_screen = [this](auto action) { attempt([&] { on_file(kConsoleName, action); }); };
  try {
    // A FatalEnd passes through `attempt` to the handler below, whereas an IoFailure has been
    // reported by the time `attempt` returns.
    attempt(program);
  } catch (const FatalEnd& end) {
    exit_status_ = 1;
    if (!end.closing_line.empty()) {
      on_screen([&] { units_.screen().write_plain(end.closing_line + "\r\n"); });
    }
  }
  for (const auto number : {UnitNumber::Data, UnitNumber::Results, UnitNumber::SortedData}) {
    // One attempt for each unit, so that a failure to close one is reported and the others are
    // still closed.
    attempt([&] { units_.CLOSE(number); });
  }
  // The screen stays open until now because closing the other units may still have a failure to
  // report on it.
  on_screen([&] { units_.screen().close(); });
  return exit_status_;
}

void RecordFormatter::attempt(const std::function<void()>& step) {
  try {
    step();
  } catch (const IoFailure& failure) {
    report(failure);
  } catch (const std::bad_alloc&) {
    report({kNoMemory});
  }
}

void RecordFormatter::report(const IoFailure& failure) {
  exit_status_ = 1;
  const std::string text = ErrorReport(failure);
  try {
    units_.screen().interrupt_with(text);
    return;
  } catch (const platform::SystemFailure&) {
    // The screen is what has failed, so the report goes to the error output.
  }
  try {
    platform_.open(platform::Device::ErrorOutput, Direction::Write)->write(text);
  } catch (const platform::SystemFailure&) {
    // Only the exit status is left to tell.
  }
}

int run_program(Program program, platform::Platform& platform) {
  RecordFormatter formatter(platform);
  return formatter.run([&] { program(formatter, platform); });
}

}  // namespace recordio
