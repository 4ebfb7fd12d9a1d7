// The programs' way to every text that they read or write, and to the end of a run.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "estimator/recordio/io_failure.h"
#include "estimator/recordio/record.h"
#include "estimator/recordio/unit_table.h"
#include "platform/platform.h"

namespace recordio {

enum class ReadOutcome { Read, EndOfFile, Failed };

/// A handle for the statements on one unit. A read returns its outcome. Any other failure ends the
/// run with the failure report, and so does a read of the console after its input has ended for
/// good.
class Unit {
 public:
  Unit(UnitTable& table, UnitNumber number) : table_(&table), number_(number) {}

  /// Writes under a format string; format_scanner.h has the notation.
  template <class... Values>
  void write(std::string_view format, const Values&... values) const {
    write_items(format, {Item(values)...});
  }
  void write_items(std::string_view format, const std::vector<Item>& items) const;

  template <class... Values>
  void write_free(const Values&... values) const {
    write_free_items({Item(values)...});
  }

  /// Reads a record as a text, padded with blanks.
  [[nodiscard]] ReadOutcome read(std::string_view format, std::span<char> text) const;

  /// The variables before one that fails keep their new values.
  template <class... Values>
  [[nodiscard]] ReadOutcome read_free(Values&... variables) const {
    return read_free_variables({Variable(&variables)...});
  }

  void CLOSE() const { table_->CLOSE(number_); }

 private:
  void write_free_items(const std::vector<Item>& items) const;
  ReadOutcome read_free_variables(std::initializer_list<Variable> variables) const;

  void write_statement(const std::function<std::vector<Record>()>& statement) const;
  ReadOutcome read_statement(const std::function<void(RecordInput&)>& statement) const;

  UnitTable* table_;
  UnitNumber number_;
};

/// Thrown to end the run as a failure, once the program has said what is wrong.
struct FatalEnd {
  std::string closing_line = {};  ///< if any, shown on a line of its own
};

class RecordFormatter {
 public:
  explicit RecordFormatter(platform::Platform& platform) : platform_(platform), units_(platform) {}

  Unit unit(UnitNumber number) { return {units_, number}; }
  Unit OPEN(UnitNumber number, std::string_view name, OpenStatus status);

  /// Runs a program to its end, however that comes, and closes its units. Returns the exit status:
  /// 1 after a FatalEnd or a failure report, otherwise 0.
  int run(const std::function<void()>& program);

 private:
  void attempt(const std::function<void()>& step);
  void report(const IoFailure& failure);

  platform::Platform& platform_;
  UnitTable units_;
  int exit_status_ = 0;
};

/// A main routine: ESTMAIN, ISOMAIN or JITMAIN. The platform is there for its clock.
using Program = void (*)(RecordFormatter&, const platform::Platform&);

/// Runs a program on a platform and returns its exit status.
int run_program(Program program, platform::Platform& platform);

}  // namespace recordio
