// Small things that several tests need.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "estimator/recordio/record_formatter.h"
#include "tests/support/scripted_platform.h"

namespace support {

/// The code of the failure that `action` throws, or 0.
inline int failure_code(const std::function<void()>& action) {
  try {
    action();
  } catch (const recordio::IoFailure& failure) {
    return failure.error.code;
  }
  return 0;
}

/// The bytes that `statements` put into a disk file.
inline std::string written_to_file(const std::function<void(const recordio::Unit&)>& statements) {
  ScriptedPlatform machine;
  recordio::RecordFormatter formatter(machine);
  const recordio::Unit file =
      formatter.OPEN(recordio::UnitNumber::Results, "out", recordio::OpenStatus::Replace);
  statements(file);
  file.CLOSE();
  return machine["out"];
}

inline std::string repeated(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

inline std::string with_crlf(std::string_view text) {
  std::string result;
  for (const char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

inline std::string contents_of(const std::filesystem::path& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

/// The numbers in one column, counted from 0, of the table that ends a results file.
inline std::vector<double> last_table_column(const std::string& results, int column) {
  std::istringstream rows(results.substr(results.find('\n', results.rfind("YHAT")) + 1));
  std::vector<double> numbers;
  for (std::string row; std::getline(rows, row);) {
    std::istringstream fields(row);
    double number = 0;
    for (int i = 0; i <= column; ++i) fields >> number;
    numbers.push_back(number);
  }
  return numbers;
}

}  // namespace support
