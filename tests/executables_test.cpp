// The real programs on the real system, each test in a folder of its own.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <regex>

#include "platform/posix_platform.h"
#include "tests/support/helpers.h"

namespace {

namespace fs = std::filesystem;
using support::contents_of;
using support::with_crlf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kOstraneData = "1 1 3\n2 1 1\n";
// Y falls from 3 to 1 while X rises, so the two rows are pooled and the fitted value is (3 + 1) /
// 2 = 2.
const std::string kOstraneLastRow = "    2.00000    1      1.00000     2.00000\r\n";

std::string report(const std::string& what, const std::string& numbers) {
  return with_crlf("\n? Error: " + what + "\n  Error Code " + numbers + '\n');
}

const std::string kInputEnded = report("Operation error in file USER", "1298, Status  0003");

class Executables : public testing::Test {
 protected:
  // Each test works in a new folder through relative paths. The links let the commands of the
  // README run there unchanged.
  void SetUp() override {
    std::string folder = fs::temp_directory_path() / "quilvern-test-XXXXXX";
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    folder_ = folder;
    fs::current_path(folder_);
    fs::create_directory("build");
    fs::create_directory_symlink(PROGRAM_FOLDER, "build/bin");
    fs::create_directory_symlink(SOURCE_FOLDER "/examples", "examples");
    std::ofstream("data") << kOstraneData;
  }

  void TearDown() override {
    // The process must leave the folder before it goes. remove_all deletes the links themselves,
    // not the programs and examples behind them.
    fs::current_path(SOURCE_FOLDER);
    fs::remove_all(folder_);
  }

  /// Returns the exit status, and leaves the output in the files "screen" and "errors".
  static int shell(const std::string& command, const std::string& answers = "") {
    std::ofstream("answers") << answers;
    // An exec without a command redirects the shell itself, so each program in the command
    // inherits these files unless it has a redirection of its own.
    const int status = std::system(("exec <answers >screen 2>errors\n" + command).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static void expect_failure(const std::string& answers, const std::string& expected_report) {
    EXPECT_EQ(shell("build/bin/ostrane", answers), 1) << answers;
    EXPECT_THAT(contents_of("screen"), EndsWith(expected_report));
    EXPECT_EQ(contents_of("data"), kOstraneData) << answers;
  }

 private:
  fs::path folder_;
};

TEST_F(Executables, ReportFilesThatCannotBeUsed) {
  expect_failure("1\nnone\n", report("File not found error in file none", "1032, Status  000A"));
  expect_failure("1\ndata/x\n",
                 report("File not found error in file data/x", "1033, Status  000A"));
  for (const char* answers : {"1\nbuild\n", "1\ndata\nbuild\n"}) {
    expect_failure(answers, report("Protected file error in file build", "1035, Status  000B"));
  }
  expect_failure("1\nmy data\n", report("File name error in file my data", "1027, Status  0007"));
  // This device gives bytes without end and no line end, so the read must give up within the first
  // line.
  expect_failure("1\n/dev/zero\n", "line # =    1\r\n\r\n");
  // The error output is open for writing only, so the system fails the read. That is no end of
  // file.
  expect_failure("1\nERR\n", "line # =    1\r\n\r\n");

  // The second results go to a device that is always full. The first ones must be complete in
  // their file by then.
  expect_failure("1\ndata\nfirst\n2\n/dev/full\n",
                 report("Device full error in file /dev/full", "1058, Status  0008"));
  EXPECT_THAT(contents_of("first"), EndsWith(kOstraneLastRow));
}

// The names reach the data file directly, by another path, by a hard link and through the spool
// file of the printer, so comparing names would not be enough.
TEST_F(Executables, NeverWriteResultsOverTheDataFile) {
  fs::create_hard_link("data", "alias");
  fs::create_symlink("data", "printer.spool");
  for (const std::string name : {"data", "./data", "alias", "PRN"}) {
    expect_failure("1\ndata\n" + name + '\n',
                   report("File in use error in file " + name, "1062, Status  000C"));
  }
}

TEST_F(Executables, EndWhenTheirInputOrOutputIsGone) {
  expect_failure("1\ndata\nkept\nword", kInputEnded);
  EXPECT_THAT(contents_of("kept"), EndsWith(kOstraneLastRow));

  EXPECT_EQ(shell("build/bin/quilvern <&-"), 1);
  EXPECT_THAT(contents_of("screen"), EndsWith(kInputEnded));

  // With the screen closed the report has to go to the error output.
  EXPECT_EQ(shell("build/bin/jitterel >&-", "data\n1\n"), 1);
  EXPECT_EQ(contents_of("errors"), report("File system error in file USER", "1030, Status  0004"));

  // Neither a pipe without a reader nor a limit on the size of files may kill it with a signal.
  EXPECT_EQ(shell("mkfifo pipe; exec 3<>pipe 4>pipe 3<&-; build/bin/jitterel >&4"), 1);
  EXPECT_EQ(shell("ulimit -f 0; build/bin/jitterel >/dev/null", "data\n1\n"), 1);
}

TEST_F(Executables, FailIfTheLastRecordIsWrittenOnlyInPart) {
  // Of twelve records of 46 bytes, the last crosses the limit of one block of 512.
  std::ofstream("twelve") << support::repeated("1 1\n", 12);
  EXPECT_EQ(shell("ulimit -f 1; build/bin/jitterel", "twelve\n0\n"), 1);
  EXPECT_EQ(fs::file_size("-DATA.JTL"), 512);
}

TEST(RealFile, ReportsAFailedClose) {
  platform::PosixPlatform machine(0, nullptr);
  // The programs that other tests start must not inherit the platform's ignoring of these.
  for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_DFL);

  // A file gets the lowest free descriptor. Closing that behind its back fails its own close.
  const int descriptor = ::open("/dev/null", O_WRONLY);
  ::close(descriptor);
  const auto file = machine.open("/dev/null", platform::Direction::Write);
  // Succeeds only if the file did take this descriptor, which shows that the test reaches the case
  // it is meant for.
  ASSERT_EQ(::close(descriptor), 0);
  EXPECT_THROW(file->close(), platform::SystemFailure);
}

TEST_F(Executables, WaitForInputThatWasLeftNonBlocking) {
  FILE* const late_answer = ::popen("sleep 0.3; echo 3", "r");
  const int input = ::fileno(late_answer);
  // The flag belongs to the open pipe, not to the descriptor, so the program gets it through dup2.
  // Until the answer arrives a read fails at once, and the program must not take that for the end.
  ASSERT_EQ(::fcntl(input, F_SETFL, O_NONBLOCK), 0);
  const int own_input = ::dup(STDIN_FILENO);
  ::dup2(input, STDIN_FILENO);
  EXPECT_EQ(std::system("build/bin/ostrane >screen"), 0);
  ::dup2(own_input, STDIN_FILENO);
  ::close(own_input);
  ::pclose(late_answer);
}

TEST_F(Executables, JitterDifferentlyFromRunToRun) {
  // The seed takes in the hundredths of the clock, so the pause of five gives the second run
  // another state. The ./ keeps mv from reading the file name as options.
  ASSERT_EQ(
      shell("for run in a b; do build/bin/jitterel <answers; mv ./-DATA.JTL $run; sleep 0.05; done",
            "examples/growth.txt\n0.1\n"),
      0);
  EXPECT_NE(contents_of("a"), contents_of("b"));
}

TEST_F(Executables, UseTheDevicesAndTheCommandLine) {
  fs::copy_file("data", "serial.spool");
  std::ofstream("out") << std::string(5000, 'x');
  EXPECT_EQ(shell("build/bin/ostrane line ./out", "1\n\n\n1\nprn\n1\nLPT1\n1\nERR\n3\n"), 0);

  EXPECT_THAT(contents_of("out"), EndsWith(kOstraneLastRow));
  EXPECT_THAT(contents_of("errors"), StartsWith("\r\n           Mean"));
  // PRN and LPT1 share one spool file, and the second results are appended, so it holds the text
  // twice.
  EXPECT_EQ(contents_of("printer.spool"), contents_of("errors") + contents_of("errors"));

  // Neither the keyboard nor a file that is yet to be made is a stored file, let alone the same
  // one.
  EXPECT_EQ(shell("build/bin/ostrane", "1\ncon\n" + kOstraneData + "\x1a\nnew\n3\n"), 0);
  EXPECT_EQ(contents_of("new"), contents_of("out"));
}

TEST_F(Executables, AskAgainAtTheEndOfFileKeyButEndWithTheTerminal) {
  // O_CLOEXEC keeps this end out of the program; if it had a copy, the close below would not hang
  // up its terminal.
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_TRUE(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
  const std::string command = std::string("build/bin/jitterel <") + ::ptsname(terminal);
  FILE* const screen = ::popen(command.c_str(), "r");
  const auto expect_on_screen = [&](const std::string& text) {
    // Reads just as many bytes as expected, as a request for more would wait while the program
    // waits for an answer.
    std::string shown(text.size(), '\0');
    shown.resize(std::fread(shown.data(), 1, shown.size(), screen));
    EXPECT_EQ(shown, text);
  };

  expect_on_screen("\r\nName of data file?\r\n?");
  // This byte on an empty line makes the terminal return a read of no bytes, as at the end of a
  // file, yet later reads can still give input.
  EXPECT_EQ(::write(terminal, "\x04", 1), 1);
  expect_on_screen("\r\nName of data file?\r\n?");
  ::close(terminal);
  expect_on_screen(kInputEnded);
  const int status = ::pclose(screen);
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST_F(Executables, JitteredDataGiveTheFitOfTheTiedData) {
  {
    std::ofstream tied("tied");
    for (int i = 0; i < 1000; ++i) {
      // 37 and 100 share no factor, so X takes each of 0.0 to 9.9 ten times, out of order.
      const double X = 37 * i % 100 / 10.0;
      tied << X << ' ' << std::sin(X) + (7 * i % 11 - 5) / 10.0 << '\n';
    }
  }
  ASSERT_EQ(shell("build/bin/jitterel", "tied\n0.00001\n"), 0);
  ASSERT_EQ(shell("build/bin/jitterel", "-DATA.JTL\n0.00001\n"), 0);  // It may replace its input.

  // Ten times the points take a tenth of the lambda.
  ASSERT_EQ(shell("build/bin/quilvern", "2\n0\ntied\n1\nmerged\n0\n9\n"), 0);
  ASSERT_EQ(shell("build/bin/quilvern", "2\n0\n-DATA.JTL\n1\napart\n-2.302585093\n9\n"), 0);
  const std::vector<double> merged = support::last_table_column(contents_of("merged"), 2);
  const std::vector<double> apart = support::last_table_column(contents_of("apart"), 2);
  ASSERT_EQ(merged.size(), 100);
  ASSERT_EQ(apart.size(), 1000);
  // The jitter is far smaller than the step of 0.1, so rows 10 to 19 of the jittered fit belong to
  // row 1 of the merged one.
  for (std::size_t i = 0; i < apart.size(); ++i) EXPECT_NEAR(apart[i], merged[i / 10], 5e-5);
}

/// The first capture of every match.
std::vector<std::string> captures(const std::string& text, const char* pattern) {
  const std::regex expression(pattern);
  return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), {}};
}

/// The code block of the README that follows a heading.
std::string readme_block(const std::string& readme, const std::string& heading) {
  // Skips the rest of the opening fence line. The heading must be there: without it the sum wraps
  // to 0 and the block begins at the top of the README.
  const std::size_t begin = readme.find('\n', readme.find("```", readme.find(heading))) + 1;
  return readme.substr(begin, readme.find("```", begin) - begin);
}

TEST_F(Executables, DoWhatTheReadmeSays) {
  const std::string readme = contents_of(SOURCE_FOLDER "/README.md");
  std::string answers;
  for (const std::string& answer : captures(readme, R"(\| `([^`]+)` +\|)"))
    answers += answer + '\n';
  ASSERT_EQ(shell("build/bin/quilvern", answers), 0);

  const std::string results = contents_of("results.txt");
  const std::vector<std::string> rows =
      captures(readme_block(readme, "## A first analysis"), "( [^\n]+)\n");
  ASSERT_GT(rows.size(), 5);
  for (const std::string& row : rows) EXPECT_THAT(results, HasSubstr('\n' + row));

  // Removed so that the script has to make the file itself; set -e stops it at the first command
  // that fails.
  fs::remove("results.txt");
  EXPECT_EQ(shell("set -e\n" + readme_block(readme, "## From a script")), 0);
  EXPECT_EQ(contents_of("results.txt"), results);
}

}  // namespace
