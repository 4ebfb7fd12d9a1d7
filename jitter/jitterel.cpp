/*
 * Reads X and Y, asks for the largest error, sorts the cases in memory and writes them out. The X
 * written for a case that was tied includes its random error. The seed comes from the time of day,
 * so another run can break the same ties differently.
 */
#include "jitter/jitterel.h"

#include "estimator/recordio/dialogue.h"
#include "jitter/tie_breaking_sort.h"
#include "random/uniform.h"

namespace jitter {
namespace {

constexpr int NMAX = 1000;  ///< most cases

const recordio::Question kErrorQuestion{
    "(/A/A\\)", {" Enter U, the maximum random error to be added (or subtracted)", " ?"}};

Cases read_data(recordio::RecordFormatter& formatter) {
  const recordio::Unit file = recordio::open_data_file(formatter);
  Cases data;
  recordio::confirm_cases_or_end(
      recordio::Console(formatter), recordio::read_cases(file, NMAX, data.X, data.Y),
      " Error when reading data from input file, line# = ", " observations read for 2 variables");
  return data;
}

void write_jittered_data(recordio::RecordFormatter& formatter, const Cases& data) {
  const recordio::Unit file =
      formatter.OPEN(recordio::UnitNumber::SortedData, "-DATA.JTL", recordio::OpenStatus::Replace);
  for (std::size_t i = 0; i < data.X.size(); ++i) file.write_free(data.X[i], data.Y[i]);
  file.CLOSE();
}

}  // namespace

void JITMAIN(recordio::RecordFormatter& formatter, const platform::Platform& clock) {
  const recordio::Console console(formatter);
  Cases data = read_data(formatter);
  // A null answer gives 0, with which the cases are sorted but tied values of X stay equal.
  const float U = console.ask(kErrorQuestion, 0.0F);

  std::int32_t ISEED = variates::SEED(clock.time_of_day());
  console.write("(/A)", " Data being sorting, wait .....");
  // The lambda holds ISEED by reference so that the state carries over from one deviate to the
  // next. With U = 0.5, a deviate of 0.75 adds 0.5 * (2 * 0.75 - 1) = 0.25.
  SORTJT(data, U, [&] { return variates::UNIRAN(ISEED); });

  write_jittered_data(formatter, data);
  console.write("(A)", " Sorted data written to file -DATA.JTL");
}

}  // namespace jitter
