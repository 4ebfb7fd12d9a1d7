/*
 * Asks for file names on the console, opens the files they name, and turns the outcome of reading
 * cases into a count or a message that ends the run. A name goes to `OPEN` at its full length of
 * 50, padding included.
 */
#include "estimator/recordio/dialogue.h"

namespace recordio {
namespace {

const Question kDataFileQuestion{"(/A/A\\)", {" Name of data file?", " ?"}};

const Question kResultsFileQuestion{
    "(/A/A//A\\)",
    {" File to receive results (PRN is printer, CON is screen)",
     "          -- if file already exists, it will be emptied", " ?"}};

}  // namespace

std::string Console::ask_file_name(const Question& question) const {
  std::string name(50, ' ');
  do {
    show(question);
  } while (read("(A50)", name) != ReadOutcome::Read);
  return name;
}

Unit open_data_file(RecordFormatter& formatter) {
  const std::string FNAME = Console(formatter).ask_file_name(kDataFileQuestion);
  return formatter.OPEN(UnitNumber::Data, FNAME, OpenStatus::MustExist);
}

Unit open_results_file(RecordFormatter& formatter) {
  const std::string RFILE = Console(formatter).ask_file_name(kResultsFileQuestion);
  return formatter.OPEN(UnitNumber::Results, RFILE, OpenStatus::Replace);
}

void confirm_cases_or_end(const Console& console, CasesRead read, std::string_view read_error_text,
                          std::string_view count_text) {
  if (read.end == CasesRead::End::ReadError) {
    // `NCASES` counts the stored cases, so the one that failed is the next: after 12 good cases
    // the message shows 13.
    console.write("(/A,I4/)", read_error_text, read.NCASES + 1);
    throw FatalEnd{};
  }
  if (read.end == CasesRead::End::TooManyCases) {
    const int NMAX = read.NCASES;  // The arrays are full.
    console.write("(/A,I4/A/)", " Number of observations in file exceeds NMAX = ", NMAX,
                  " You must elevate NMAX in PARAMETER statement");
    throw FatalEnd{};
  }
  // Two items are given, so the write stops at I2 and the last slash is not carried out. With 25
  // cases, an empty record is followed by "   25" and the text.
  console.write("(/1X,I4,A,I2,A/)", read.NCASES, count_text);
}

}  // namespace recordio
