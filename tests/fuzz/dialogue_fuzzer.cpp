// Runs one program, MAIN_ROUTINE, in memory. An input is the command line, the answers and the file
// "data", with a tilde between them.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "estimator/quilvern.h"
#include "isotonic/ostrane.h"
#include "jitter/jitterel.h"
#include "tests/support/scripted_platform.h"

namespace {

using support::ScriptedPlatform;

int as_integer_answer(const std::string& line) {
  ScriptedPlatform machine(line);
  recordio::RecordFormatter formatter(machine);
  int answer = 0;
  formatter.run([&] { (void)formatter.unit(recordio::UnitNumber::Console).read_free(answer); });
  return answer;
}

/// Steps, iterations and replications multiply, so they and the number of analyses are kept small.
/// A large real can still be typed with its point.
std::string with_bounded_work(const std::string& answers) {
  constexpr int kMostLines = 50;
  constexpr int kLargestInteger = 20;
  std::istringstream lines(answers);
  std::string bounded;
  std::string line;
  for (int count = 0; count < kMostLines && std::getline(lines, line); ++count) {
    if (!lines.eof()) line += '\n';
    bounded += as_integer_answer(line) > kLargestInteger ? "6\n" : line;
  }
  return bounded;
}

void require(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "Broken promise: %s\n", promise);
  std::abort();
}

bool says_why_it_failed(const std::string& screen) {
  const std::string end = screen.substr(screen.size() - std::min<std::size_t>(screen.size(), 250));
  const auto has = [&](const char* text) { return end.find(text) != std::string::npos; };
  return has("Error") || has("Stop - Program") || has("NMAX") || has("needs sorting");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  std::istringstream input(std::string(bytes, bytes + size));
  std::string arguments;
  std::string answers;
  std::string data;
  std::getline(input, arguments, '~');
  std::getline(input, answers, '~');
  std::getline(input, data, '~');

  ScriptedPlatform machine(with_bounded_work(answers));
  machine.set_arguments(arguments);
  machine["data"] = data;
  const int status = recordio::run_program(MAIN_ROUTINE, machine);

  require(status == 0 || says_why_it_failed(machine.screen()), "a failure has a message");
  require(!machine.was_read("data") || machine["data"] == data, "the data file is never harmed");
  return 0;
}
