// Whole runs of the three programs, compared as bytes. dialogues/README.md explains the
// transcripts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "estimator/quilvern.h"
#include "isotonic/ostrane.h"
#include "jitter/jitterel.h"
#include "tests/support/helpers.h"

namespace {

using support::repeated;
using support::ScriptedPlatform;
using support::with_crlf;
using testing::EndsWith;

const std::filesystem::path kTranscripts = SOURCE_FOLDER "/tests/dialogues";

/// The sections of a transcript, by heading.
std::map<std::string, std::string> sections_of(const std::string& transcript) {
  std::map<std::string, std::string> sections;
  std::istringstream lines(transcript);
  std::string heading = "comment";
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("=== ")) {
      heading = line.substr(4);
      // Makes the section even if no line follows the heading, so that at() finds an empty screen
      // or file too.
      sections[heading];
    } else {
      sections[heading] += line + '\n';
    }
  }
  return sections;
}

/// Takes the answers out of a screen, each with the line end that was typed after it.
std::string extract_answers(std::string& screen) {
  // A line ?{data} followed by a line Done becomes ?Done, and the answers gain the line data. The
  // program does not print what is typed, so the typed line end leaves the screen as well. A brace
  // must be closed at the end of its line.
  std::string answers;
  for (std::size_t begin = 0; (begin = screen.find('{', begin)) != std::string::npos;) {
    const std::size_t end = screen.find("}\n", begin);
    answers += screen.substr(begin + 1, end - begin - 1) + '\n';
    // The search goes on from the same place, so an answer that directly follows is found too.
    screen.erase(begin, end + 2 - begin);
  }
  return answers;
}

std::vector<std::string> transcript_names() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kTranscripts)) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class Transcript : public testing::TestWithParam<std::string> {};

TEST_P(Transcript, IsMetToTheByte) {
  const std::string& name = GetParam();
  const std::map<std::string, recordio::Program> programs{{"quilvern", estimator::ESTMAIN},
                                                          {"ostrane", isotonic::ISOMAIN},
                                                          {"jitterel", jitter::JITMAIN}};
  auto sections = sections_of(support::contents_of(kTranscripts / (name + ".txt")));
  // This must come before the screen is compared: it also strips the answers from the section,
  // which leaves what the program prints.
  ScriptedPlatform machine(extract_answers(sections.at("screen")));
  for (const auto& [heading, text] : sections) {
    if (heading.starts_with("given ")) machine[heading.substr(6)] = text;
  }

  // The name up to the first underscore picks the program: quilvern_x would run ESTMAIN.
  const int status = recordio::run_program(programs.at(name.substr(0, name.find('_'))), machine);

  EXPECT_EQ(status, std::stoi(sections.at("status")));
  EXPECT_EQ(machine.screen(), with_crlf(sections.at("screen")));
  for (const auto& [heading, text] : sections) {
    if (!heading.starts_with("written ")) continue;
    EXPECT_EQ(machine[heading.substr(8)], with_crlf(text)) << heading;
  }
}

// The file name without its extension becomes the name of the test, so it may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dialogues, Transcript, testing::ValuesIn(transcript_names()),
                         [](const auto& test) { return test.param; });

struct Ending {
  std::string answers;
  std::string data;
  std::string last_lines;
  int status = 1;
};

/// None of these runs may touch an older file of sorted data.
void expect_endings(recordio::Program program, const std::vector<Ending>& endings) {
  for (const auto& [answers, data, last_lines, status] : endings) {
    ScriptedPlatform machine(answers);
    machine["data"] = data;
    machine["-DATA.SRT"] = machine["-DATA.JTL"] = "older";
    EXPECT_EQ(recordio::run_program(program, machine), status) << last_lines;
    EXPECT_THAT(machine.screen(), EndsWith(with_crlf(last_lines)));
    EXPECT_EQ(machine["-DATA.SRT"] + machine["-DATA.JTL"], "olderolder") << last_lines;
  }
}

TEST(Quilvern, StopsOnDataThatItCannotFit) {
  const std::string stop = "Stop - Program terminated.\n";
  const std::string pairs = "1\n0\ndata\n1\n";
  const std::string read_error = "?\nError when reading data from input file, line# = ";
  const std::string no_variance = "   1 unique X-values\n Error -- Y has no variance\n" + stop;
  const std::string out_of_range = " Error -- Y is out of range for this model\n" + stop;
  expect_endings(
      estimator::ESTMAIN,
      {{"3\n", "", "parameter\n\n?", 0},
       {pairs, "", "?\n   0 cases read from file\n\n\n" + no_variance},
       {pairs, repeated("1 2\n", 2000), "?\n2000 cases read from file\n\n\n" + no_variance},
       {pairs, repeated("1 2\n", 2001),
        "?\nNumber of observations in file exceeds NMAX = 2000\n"
        "You must elevate NMAX in PARAMETER statement of main program\n\n"
        "and in subroutines GLISP and SMTHS in SUBS\n" +
            stop},
       {pairs, repeated("1 2\n", 2000) + "1 NA\n", read_error + "2001\n" + stop},
       {"1\n0\ndata\n2\n", "2 1 3\n\n1 1 3.0\n",
        read_error + "   2\n\nPossible problem: N in file not an integer (has a decimel)\n" + stop},
       {pairs, "1 1\n2 2\n3 3\n4", " Error -- fewer than 4 unique X-values\n" + stop},
       {"1\n1\ndata\n1\n", "1 0\n2 2\n3 0\n4 2\n", out_of_range},
       {"1\n2\ndata\n1\n", "1 1\n2 -1\n3 1\n4 -1\n", out_of_range}});
}

TEST(Quilvern, BootstrapMayLoseAsManySamplesOfAKindAsItKeeps) {
  const std::string fit = "2\n2\ndata\n1\nfit\n0\n9\n";
  for (const auto& [data, bootstrap, count] :
       {std::tuple{"1 .01\n2 .02\n3 .04\n4 .02\n", "5\n2\nbands\n0\n9\n9\n",
                   "degenerate =          2"},
        {"1 .4\n2 .4\n3 .3\n4 .2\n5 .3\n6 .1\n", "4\n3\nbands\n-4\n0\n3\n30\n9\n",
         "lower grid limit =    3"}}) {
    ScriptedPlatform machine(fit + bootstrap);
    machine["data"] = data;
    EXPECT_EQ(recordio::run_program(estimator::ESTMAIN, machine), 0) << count;
    // The count of lost samples, 2 in the first run and 3 in the second, equals the second
    // bootstrap answer, and the program must still finish normally.
    EXPECT_THAT(machine["bands"], testing::HasSubstr(count));
  }
}

TEST(Jitterel, ReadsTypedDataUpToTheEndOfFileKeyOrOfTheInput) {
  ScriptedPlatform machine("con\n2 1\n1 0\n\x1a\n0\n");
  EXPECT_EQ(recordio::run_program(jitter::JITMAIN, machine), 0);
  // The jitter of 0 leaves X as typed, so the output shows just the sorting: the pair 1 0 comes
  // first.
  EXPECT_EQ(machine["-DATA.JTL"],
            "          1.00000000000000          .0000000\r\n"
            "          2.00000000000000         1.0000000\r\n");

  // Without the end-of-file key the two pairs still count as read, but the question about the
  // jitter then gets no answer and the status is 1.
  ScriptedPlatform cut_off("con\n2 1\n1 0\n");
  EXPECT_EQ(recordio::run_program(jitter::JITMAIN, cut_off), 1);
  EXPECT_THAT(cut_off.screen(), testing::HasSubstr("   2 observations read"));
}

TEST(Ostrane, EndsOnDataThatItCannotFit) {
  const std::string answers = "1\ndata\n";
  const std::string too_few =
      " observations read for 3 variables\n\nError -- fewer than 2 observations\n";
  expect_endings(
      isotonic::ISOMAIN,
      {{"-1\n", "", "3. Quit\n\n?", 0},
       {answers, "1 1 1\n2 3.0 1\n",
        "?\nError when reading data from input file, line # =    2\n\n"},
       {answers, repeated("1 1 1\n", 1001),
        "?\nNumber of observations in file exceeds NMAX = 1000\n"
        "You must elevate NMAX in PARAMETER statement\n\n"},
       {answers, "1 -1 0\n3 1 0\n2 1 0\n", "variables\n\nX-variable needs sorting, line #   2\n"},
       {answers, "1 0 0\n1 -1 0\n2 -1 0\n", "variables\n\nError -- negative count, line #   2\n"},
       {answers, "", "?\n   0" + too_few},
       {answers, repeated("1 0 1\n", 999) + "1 1 1\n", "?\n1000" + too_few}});
}

// A Y of 4e38 is beyond the largest float, about 3.4e38, so it is a read error. In the last run
// the answers end before the amount of jitter.
TEST(Jitterel, LeavesItsLastOutputAloneWhenItFails) {
  expect_endings(
      jitter::JITMAIN,
      {{"data\n", "1 1\n2 4e38\n", "?\nError when reading data from input file, line# =    2\n\n"},
       {"data\n", repeated("1 1\n", 1001),
        "?\nNumber of observations in file exceeds NMAX = 1000\n"
        "You must elevate NMAX in PARAMETER statement\n\n"},
       {"data\n", "1 1\n",
        "?\n? Error: Operation error in file USER\n  Error Code 1298, Status  0003\n"}});
}

TEST(SortedData, AreNotCalledWrittenIfTheirFileFailsToClose) {
  for (const auto& [program, answers, name] :
       {std::tuple{&estimator::ESTMAIN, "1\n0\ndata\n1\n", "-DATA.SRT"},
        {&jitter::JITMAIN, "data\n0\n", "-DATA.JTL"}}) {
    ScriptedPlatform machine(answers);
    machine["data"] = "2 1\n1 0\n";
    machine.fail_to_close(name);
    EXPECT_EQ(recordio::run_program(program, machine), 1);
    EXPECT_THAT(machine.screen(),
                testing::HasSubstr(std::string("Device full error in file ") + name));
    // Quilvern would end with 1 on two X-values in any case, so the checks of the screen are what
    // shows that the failed close was noticed.
    EXPECT_THAT(machine.screen(), testing::Not(testing::HasSubstr("Sorted data written")));
  }
}

}  // namespace
