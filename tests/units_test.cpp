// Units, devices, the console's conventions and the end of a run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "estimator/recordio/dialogue.h"
#include "tests/support/helpers.h"

namespace recordio {
namespace {

using platform::Device;
using platform::Location;
using support::ScriptedPlatform;

// The slash ends an empty first record, and the backslash leaves the line open for the answer.
const Question kQuestion{"(/A/A\\)", {" Name of data file?", " ?"}};

// Returns the exit code. The formatter is gone before the caller looks at the machine.
int run(ScriptedPlatform& machine, const std::function<void(RecordFormatter&)>& program) {
  RecordFormatter formatter(machine);
  return formatter.run([&] { program(formatter); });
}

Unit replace(RecordFormatter& formatter, std::string_view name) {
  return formatter.OPEN(UnitNumber::Results, name, OpenStatus::Replace);
}

TEST(Device, TakesColumnOneAsCarriageControlUnlessItIsPartOfANumber) {
  ScriptedPlatform machine;
  run(machine, [](RecordFormatter& formatter) {
    const Unit printer = replace(formatter, "PRN");
    printer.write("(A//A/A/A/A)", " a", "0b", "1c", "+d", "xe");
    printer.write("(F12.5)", 123456.0, -12345.0, 1e7, 1.5);
  });
  // Column one becomes motion before the text: "0" adds a line feed, "1" a form feed, "+" only
  // returns to the line's start, and "x" acts like a blank. 123456.00000 fills all 12 columns, so
  // its leading 1 is printed, while 1.5 gives up one of its five blanks.
  EXPECT_EQ(machine[Device::Printer],
            "\r\na\r\n\r\n\nb\r\n\f\b \rc\rd\r\ne"
            "\r\n123456.00000\r\n-12345.00000\r\n************\r\n    1.50000\r\n");
}

TEST(Console, LetsTheAnswerEndItsLine) {
  ScriptedPlatform machine("1\n2\n3\n");
  run(machine, [](RecordFormatter& formatter) {
    const Console console(formatter);
    console.ask(kQuestion, 0);
    console.write("(/A)", " New bootstrap sample created");
    console.ask({"(A)", {" no prompt"}}, 0);
    console.ask({"(A\\)", {"0?"}}, 0);
    console.write("(F12.5)", 123456.0);
  });
  // Typed line ends do not reach the screen, so the last "?" runs straight into the number: no
  // line end is sent after an answer.
  EXPECT_EQ(machine.screen(),
            "\r\nName of data file?\r\n?"
            "\r\nNew bootstrap sample created\r\nno prompt\r\n"
            "\r\n?"
            "123456.00000\r\n");
}

TEST(Console, AsksAgainUntilTheAnswerCanBeRead) {
  // At 132 characters this line is still read, but one more blank gets it refused. Three refusals
  // and the success make four "?", as the empty line is passed over without a new prompt. The lone
  // comma leaves the default 3.
  const std::string longest = '7' + std::string(131, ' ');
  ScriptedPlatform machine("word\n\x1a 5\n" + longest + " \r\n\n" + longest + "\r\n,\n");
  EXPECT_EQ(run(machine,
                [](RecordFormatter& formatter) {
                  EXPECT_EQ(Console(formatter).ask({"(A\\)", {" ?"}}, 0), 7);
                  EXPECT_EQ(Console(formatter).ask({"(A\\)", {" :"}}, 3), 3);
                }),
            0);
  EXPECT_EQ(machine.screen(), "????:");
}

TEST(Console, TakesFiftyCharactersOfAName) {
  // The line of 133 is refused whole, not cut, so the name comes from the second line.
  ScriptedPlatform machine(std::string(133, 'a') + '\n' + std::string(60, 'b') + '\n');
  RecordFormatter formatter(machine);
  EXPECT_EQ(Console(formatter).ask_file_name(kQuestion), std::string(50, 'b'));
}

TEST(UnitNames, SelectDevicesOrFilesOrAreRefused) {
  // A device is known in either case, with a colon or one extension, but not behind a directory or
  // with two dots.
  const std::vector<std::pair<std::string, Location>> accepted{
      {"prn", Device::Printer},         {"PRN:", Device::Printer},
      {"Lpt1.txt", Device::Printer},    {"con", Device::Console},
      {"USER", Device::Console},        {"err", Device::ErrorOutput},
      {"line.txt", Device::SerialLine}, {"./line.txt", "./line.txt"},
      {"line.v2/out", "line.v2/out"},   {"LPT", "LPT"},
      {"prn.a.b", "prn.a.b"},           {"C:\\DATA\\PRN", "C:\\DATA\\PRN"}};
  for (const auto& [name, location] : accepted) EXPECT_TRUE(locate(name) == location) << name;

  for (const char* name : {"", "MY DATA.TXT", " a", "a\tb", "a\"", "a*", "a+", "a,", "a;",
                           "a=", "a?", "a\x7f", "a\xf8"}) {
    EXPECT_EQ(support::failure_code([&] { locate(name); }), 1027) << name;
  }
}

TEST(UnitNames, ComeFromTheCommandLineAndThenFromTheUserWhenBlank) {
  const std::string missing = "File name missing or blank - Please enter name\r\n";
  struct Case {
    std::string arguments;
    std::string typed;
    std::string screen;
  };
  // Blanks and commas both separate names. In "a,,c" the gap counts as a blank name for unit 9,
  // and c is not used. A typed "a,b" also serves unit 9 without a second prompt. Only 80 columns
  // count: 81 characters of arguments are dropped, and 79 blanks before "bc" leave just b.
  const std::vector<Case> cases{
      {"a b", "", ""},
      {"a", "b\n", "UNIT 9? "},
      {"a,,c", "b\n", missing + "UNIT 9? "},
      {"", "\n  a,b\n", missing + "UNIT 8? " + missing + "UNIT 8? "},
      {std::string(81, 'c'), "a b\n", "UNIT 8? "},
      {"a", std::string(79, ' ') + "bc\n", "UNIT 9? "},
  };
  for (const auto& [arguments, typed, screen] : cases) {
    ScriptedPlatform machine(typed);
    machine.set_arguments(arguments);
    run(machine, [](RecordFormatter& formatter) {
      // Names are handed out in the order in which units need them, so unit 8 must come first.
      // Unit 9 gets its file without an OPEN.
      replace(formatter, "   ").write("(I1)", 8);
      formatter.unit(UnitNumber::SortedData).write("(I1)", 9);
    });
    EXPECT_EQ(machine.screen(), screen) << arguments;
    EXPECT_EQ(machine["a"] + machine["b"], "8\r\n9\r\n") << arguments;
  }
}

TEST(EndOfRun, ComesWhenNoNameCanBeTypedAnyMore) {
  ScriptedPlatform machine;
  EXPECT_EQ(run(machine, [](RecordFormatter& formatter) { replace(formatter, ""); }), 1);
  EXPECT_THAT(machine.screen(),
              testing::EndsWith("UNIT 8? \r\n? Error: Operation error in file USER\r\n"
                                "  Error Code 1298, Status  0003\r\n"));
}

TEST(EndOfRun, ReportsAFailureAndThenClosesTheUnits) {
  ScriptedPlatform machine;
  EXPECT_EQ(run(machine,
                [](RecordFormatter& formatter) {
                  replace(formatter, "CON").write("(A)", " kept ");
                  Console(formatter).write("(A)", " wait");
                  formatter.OPEN(UnitNumber::Data, "DATA.TXT  ", OpenStatus::MustExist);
                }),
            1);
  // The last line end comes from closing CON, which shows that the report is written first.
  EXPECT_EQ(machine.screen(),
            "\r\nkept wait\r\n? Error: File not found error in file DATA.TXT\r\n"
            "  Error Code 1032, Status  000A\r\n\r\n");
}

TEST(EndOfRun, FailsIfOnlyTheFinalCloseFails) {
  ScriptedPlatform machine;
  // The program itself succeeds here, so the exit code of 1 can only come from closing the units.
  machine.fail_to_close("out");
  EXPECT_EQ(run(machine, [](RecordFormatter& formatter) { replace(formatter, "out"); }), 1);
  EXPECT_THAT(machine.screen(), testing::HasSubstr("? Error: Device full error in file out\r\n"));
}

}  // namespace
}  // namespace recordio
