/*
 * Turns a data file into the points of a fit. RDDATA asks for the file and its layout, reads the
 * cases, sorts them if they are out of order, and merges equal X values. The sort must come before
 * GROUPX, which merges only neighbours. Read errors and files that are too long end in
 * stop_program, which throws, so read_data returns only complete data.
 */
#include "estimator/data_input.h"

#include "estimator/cases/statistics.h"
#include "estimator/program_stop.h"
#include "estimator/recordio/dialogue.h"

namespace estimator {
namespace {

using recordio::CasesRead;
using recordio::Console;
using recordio::Unit;

/// The structure of a data file, numbered as the user answers.
enum class Layout {
  Pair = 1,  ///< X Y
  Trio = 2,  ///< X Y N
};

const recordio::Question kLayoutQuestion{
    "(/A//A/A/A/A//A/A\\)",
    {" File may be structured in one of two ways:",
     " 1. One (X Y) pair per line, where X is the quantitative trait",
     "    and Y is survival or reproductive success, etc.",
     " 2. One (X Y N) trio per line, where Y is the average Y-value",
     "    of N individuals having the same value of X", " Indicate your file structure (1 or 2)",
     " ?"}};

Layout ask_layout(const Console& console) {
  while (true) {
    // The earlier answer passed in is 0, which is neither layout, so a null answer brings the
    // question back.
    const auto LAYOUT = static_cast<Layout>(console.ask(kLayoutQuestion, 0));
    if (LAYOUT == Layout::Pair || LAYOUT == Layout::Trio) return LAYOUT;
  }
}

Cases read_data(const Console& console, const Unit& file, Layout LAYOUT) {
  constexpr int NMAX = core::NMAX;
  Cases data;
  const auto [end, NCASES] = LAYOUT == Layout::Pair
                                 ? recordio::read_cases(file, NMAX, data.X, data.Y)
                                 : recordio::read_cases(file, NMAX, data.X, data.Y, data.N);
  if (end == CasesRead::End::ReadError) {
    console.write("(/A,I4)", " Error when reading data from input file, line# = ", NCASES + 1);
    if (LAYOUT == Layout::Trio) {
      console.write("(/A)", " Possible problem: N in file not an integer (has a decimel)");
    }
    stop_program();
  }
  if (end == CasesRead::End::TooManyCases) {
    console.write("(/A,I4/A//A)", " Number of observations in file exceeds NMAX = ", NMAX,
                  " You must elevate NMAX in PARAMETER statement of main program",
                  " and in subroutines GLISP and SMTHS in SUBS");
    stop_program();
  }
  console.write("(/1X,I4,A/)", NCASES, " cases read from file");
  // The pair layout leaves N empty, and this fills it with zeros, which GROUPX takes as counts of
  // 1. Without it the sort and the merge would index past the end of N. For trios the size is
  // already right and nothing changes.
  data.N.resize(data.X.size());
  return data;
}

// Called before the merge, so the file has a row for each case. It keeps the layout that was read,
// and the filler zeros of the pair layout are not written.
void write_sorted_data(recordio::RecordFormatter& formatter, const Cases& data, Layout LAYOUT) {
  const Unit file =
      formatter.OPEN(recordio::UnitNumber::SortedData, "-DATA.SRT", recordio::OpenStatus::Replace);
  for (std::size_t i = 0; i < data.X.size(); ++i) {
    if (LAYOUT == Layout::Pair) {
      file.write_free(data.X[i], data.Y[i]);
    } else {
      file.write_free(data.X[i], data.Y[i], data.N[i]);
    }
  }
  file.CLOSE();
}

}  // namespace

Cases RDDATA(recordio::RecordFormatter& formatter) {
  const Console console(formatter);
  const Unit file = recordio::open_data_file(formatter);
  const Layout LAYOUT = ask_layout(console);
  Cases data = read_data(console, file, LAYOUT);

  // For X values 1, 3, 2 the case named is number 2, whose 3 is above the next value. Sorted data
  // skip SORTXY, which compares every pair of cases.
  if (const auto out_of_order = cases::first_case_out_of_order(data.X)) {
    console.write("(/A,I4)", " Data need sorting, case#", *out_of_order);
    console.write("(A)", "         wait .....");
    SORTXY(data);
    write_sorted_data(formatter, data, LAYOUT);
    console.write("(A)", " Sorted data written to file -DATA.SRT");
  }

  Cases points = GROUPX(data);
  console.write("(/1X,I4,A)", static_cast<int>(points.X.size()), " unique X-values");
  return points;
}

}  // namespace estimator
