/*
 * Asks for a direction, reads and checks the cases once, then fits and reports until the menu
 * yields no direction. The checks throw FatalEnd before the first fit, so fit_isotonic gets no
 * negative count and a total of at least 2. The cases stay const, and each round starts from the
 * responses as they were read, not from an earlier fit.
 */
#include "isotonic/ostrane.h"

#include <optional>
#include <vector>

#include "estimator/cases/statistics.h"
#include "estimator/recordio/dialogue.h"
#include "isotonic/pool_adjacent_violators.h"

namespace isotonic {
namespace {

using recordio::Console;
using recordio::FatalEnd;
using recordio::Unit;

constexpr int NMAX = 1000;  ///< most cases

const recordio::Question kMenu{"(///A,/3(/5X,A)//A\\)",
                               {" Enter option number:", "1. Function is nondecreasing",
                                "2. Function is nonincreasing", "3. Quit", " ?"}};

/// Parallel arrays, in the order of a line of the data file.
struct Cases {
  std::vector<float> X;  ///< trait value
  std::vector<int> N;    ///< count
  std::vector<float> Y;  ///< mean response
};

/// Nothing for the quit entry or any other number. A null answer repeats the `previous` one.
std::optional<Direction> ask_direction(const Console& console, std::optional<Direction> previous) {
  // With no previous direction the default is 0, which matches neither option, so a null answer to
  // the first menu quits. After a nonincreasing fit the default is 2. The cast is defined for
  // every int, and the test below it drops numbers such as 7.
  const auto IOPT =
      static_cast<Direction>(console.ask(kMenu, previous ? static_cast<int>(*previous) : 0));
  if (IOPT == Direction::OPT_NONDEC || IOPT == Direction::OPT_NONINC) return IOPT;
  return std::nullopt;
}

void end_unless_fit_is_possible(const Console& console, const Cases& data) {
  if (const auto out_of_order = cases::first_case_out_of_order(data.X)) {
    console.write("(/A,I4)", " X-variable needs sorting, line #", *out_of_order);
    throw FatalEnd{};
  }
  for (std::size_t i = 0; i < data.N.size(); ++i) {
    if (data.N[i] >= 0) continue;
    console.write("(/A,I4)", " Error -- negative count, line #", static_cast<int>(i) + 1);
    throw FatalEnd{};
  }
  // Observations are counted, not cases: one case with count 2 passes, two cases with counts 1 and
  // 0 do not. Negative counts must be ruled out first, because 5 and -1 would pass here with a
  // total of 4.
  if (cases::total_count(data.N) < 2) {
    console.write("(/A)", " Error -- fewer than 2 observations");
    throw FatalEnd{};
  }
}

Cases read_data(recordio::RecordFormatter& formatter) {
  const Unit file = recordio::open_data_file(formatter);
  Cases data;
  recordio::confirm_cases_or_end(
      Console(formatter), recordio::read_cases(file, NMAX, data.X, data.N, data.Y),
      " Error when reading data from input file, line # = ", " observations read for 3 variables");
  return data;
}

void write_report(const Unit& results, const Cases& data, std::span<const float> YISO) {
  const auto write_moments = [&](const char* label, std::span<const float> values) {
    const auto [XMEAN, XVAR] = cases::MEANVR(values, data.N);
    results.write("(A,2E13.5)", label, XMEAN, XVAR);
  };
  results.write_free("           Mean       Variance");
  write_moments(" X    ", data.X);
  write_moments(" Y    ", data.Y);
  write_moments(" YISO ", YISO);
  results.write_free(" ");
  results.write_free("       X       N         Y          YISO ");
  for (std::size_t i = 0; i < YISO.size(); ++i) {
    results.write("(F12.5,I5,1X,2F12.5)", data.X[i], data.N[i], data.Y[i], YISO[i]);
  }
}

}  // namespace

void ISOMAIN(recordio::RecordFormatter& formatter, const platform::Platform& /*clock*/) {
  const Console console(formatter);
  console.write("(/////A)", " Isotonic regression using Pool-Adjacent-Violators algorithm");
  std::optional<Direction> IOPT = ask_direction(console, std::nullopt);
  // Quitting here ends the run before a data file is opened.
  if (!IOPT) return;

  const Cases data = read_data(formatter);
  end_unless_fit_is_possible(console, data);

  for (; IOPT; IOPT = ask_direction(console, IOPT)) {
    const Unit results = recordio::open_results_file(formatter);
    // fit_isotonic overwrites its argument, and the report needs Y beside the fit, so it works on
    // a copy.
    std::vector<float> YISO = data.Y;
    fit_isotonic(YISO, data.N, *IOPT);
    write_report(results, data, YISO);
    results.CLOSE();
  }
}

}  // namespace isotonic
