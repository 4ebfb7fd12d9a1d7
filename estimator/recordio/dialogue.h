// What the dialogues of the three programs have in common.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "estimator/recordio/record_formatter.h"

namespace recordio {

/// A write that ends in a prompt.
struct Question {
  std::string_view format;
  std::vector<Item> texts;
};

/// The console unit. It asks each question again until the answer can be read.
class Console : public Unit {
 public:
  explicit Console(RecordFormatter& formatter) : Unit(formatter.unit(UnitNumber::Console)) {}

  /// A null answer, such as a lone comma, gives the `previous` value.
  template <class Number>
  Number ask(const Question& question, Number previous) const {
    return ask([&] { show(question); }, previous);
  }

  /// The same for a question that takes several writes.
  template <class Number>
  Number ask(std::invocable auto show_question, Number previous) const {
    Number answer = previous;
    do {
      show_question();
    } while (read_free(answer) != ReadOutcome::Read);
    return answer;
  }

  /// The first 50 characters of the answer, padded with blanks.
  std::string ask_file_name(const Question& question) const;

 private:
  void show(const Question& question) const { write_items(question.format, question.texts); }
};

/// Asks for the data file and opens it.
Unit open_data_file(RecordFormatter& formatter);

/// Asks for the results file and replaces it.
Unit open_results_file(RecordFormatter& formatter);

struct CasesRead {
  enum class End { EndOfFile, ReadError, TooManyCases };

  End end;
  int NCASES;  ///< cases stored; the next one is where the reading ended
};

/// Reads at most `NMAX` cases into empty columns, one free-format read a case. A null value is 0,
/// and a case that the end of the file cuts short is dropped.
template <class... Values>
CasesRead read_cases(const Unit& data, int NMAX, std::vector<Values>&... columns) {
  using End = CasesRead::End;
  for (int NCASES = 0;; ++NCASES) {
    std::tuple<Values...> values{};
    const auto outcome =
        std::apply([&](auto&... value) { return data.read_free(value...); }, values);
    if (outcome == ReadOutcome::EndOfFile) return {End::EndOfFile, NCASES};
    if (outcome == ReadOutcome::Failed) return {End::ReadError, NCASES};
    if (NCASES == NMAX) return {End::TooManyCases, NCASES};
    std::apply([&](auto... value) { (columns.push_back(value), ...); }, values);
  }
}

/// Says how many cases were read, or else what went wrong and ends the run. This is the wording of
/// Ostrane and Jitterel, which differ only in the two texts.
void confirm_cases_or_end(const Console& console, CasesRead read, std::string_view read_error_text,
                          std::string_view count_text);

}  // namespace recordio
