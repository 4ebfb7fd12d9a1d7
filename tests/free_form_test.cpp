// Records without a format string.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "estimator/recordio/free_form_reader.h"
#include "estimator/recordio/number_syntax.h"
#include "tests/support/helpers.h"

namespace recordio {
namespace {

using support::failure_code;

template <class... Values>
std::string in_file(const Values&... values) {
  return support::written_to_file([&](const Unit& file) { file.write_free(values...); });
}

/// A data file to read statements from.
class DataFile {
 public:
  explicit DataFile(std::string contents) {
    machine_["data"] = std::move(contents);
    input_.emplace(machine_.open("data", platform::Direction::Read));
  }

  /// The code of the failure, or 0.
  template <class... Values>
  int read(Values&... variables) {
    // One call is one statement with a reader of its own. The variables are read from left to
    // right, and a failure leaves those after it untouched.
    return failure_code([&] {
      FreeFormReader reader(*input_);
      (reader.read(&variables), ...);
    });
  }

 private:
  support::ScriptedPlatform machine_;
  // Declared after machine_, so that it is destroyed before the platform that opened it.
  std::optional<FileInput> input_;
};

// 1 - 1e-15 rounds to 1 and so takes the plain form, while 1/3 and 0.5 take the exponent form. A
// float keeps 7 digits, and zeros fill the places after them: 1234.5678 becomes 1234.5680000.
TEST(FreeFormWriter, ChoosesTheFormOfANumberByItsRoundedValue) {
  EXPECT_EQ(in_file("No. of observations =  ", 57), " No. of observations =             57\r\n");
  EXPECT_EQ(in_file(1.5, 0.25, 3),
            "          1.50000000000000  2.5000000000000E-001            3\r\n");
  EXPECT_EQ(in_file(0.0, -0.5), "           .00000000000000 -5.0000000000000E-001\r\n");
  EXPECT_EQ(in_file(-99999999.0, 1e8), "  -99999999.00000000000000  1.0000000000000E+008\r\n");
  EXPECT_EQ(in_file(1 - 1e-15, 1.0 / 3), "          1.00000000000000  3.3333333333333E-001\r\n");
  EXPECT_EQ(in_file(-3.75F, 1234.5678F, 0.1F),
            "         -3.7500000      1234.5680000  1.000000E-001\r\n");
  EXPECT_EQ(in_file(std::numeric_limits<double>::infinity()), "  *********************\r\n");
}

// A record has 80 columns, the first of them blank, so a text of 81 puts 79 on one record and 2 on
// the next. An integer takes 13 columns: 1 + 66 + 13 = 80 still fits, but after 67 it moves whole
// to a new record.
TEST(FreeFormWriter, SplitsTextsButNotNumbersAtColumn80) {
  const auto text = [](int length) { return support::repeated("x", length); };
  EXPECT_EQ(in_file(), " \r\n");
  EXPECT_EQ(in_file(" "), "  \r\n");
  EXPECT_EQ(in_file(text(79)), ' ' + text(79) + "\r\n");
  EXPECT_EQ(in_file(text(81)), ' ' + text(79) + "\r\n xx\r\n");
  EXPECT_EQ(in_file(text(66), 1), ' ' + text(66) + "            1\r\n");
  EXPECT_EQ(in_file(text(67), 1), ' ' + text(67) + "\r\n             1\r\n");
}

TEST(FreeFormReader, SeparatesValuesAndLeavesNullOnesAlone) {
  constexpr double kOld = -9;
  // The old value of -9 shows which variables were passed over. Two commas leave one out, a slash
  // ends the statement, 2*1.5 gives the value twice and 2* stands for two empty places. Repeats
  // beyond the last variable are dropped.
  const std::vector<std::pair<std::string, std::array<double, 3>>> cases{
      {" 1.5, 2.5\t3", {1.5, 2.5, 3}}, {"1\r\n\r\n2\n3\n", {1, 2, 3}},
      {"1\n,2 ,\n3", {1, 2, 3}},       {"1.5,,3", {1.5, kOld, 3}},
      {"1,\n ,3", {1, kOld, 3}},       {" ,2 3", {kOld, 2, 3}},
      {"1.5/2 3", {1.5, kOld, kOld}},  {"2*1.5 3", {1.5, 1.5, 3}},
      {"2*,3", {kOld, kOld, 3}},       {"1 9*2", {1, 2, 2}},
  };
  for (const auto& [text, expected] : cases) {
    std::array values{kOld, kOld, kOld};
    EXPECT_EQ(DataFile(text).read(values[0], values[1], values[2]), 0) << text;
    EXPECT_EQ(values, expected) << text;
  }
}

// An exponent may lack its letter, as 1.5-3 does for 0.0015. A number too small becomes 0 without
// an error. In -16#fF the digits are hexadecimal: -(15 × 16 + 15) = -255.
TEST(FreeFormReader, ReadsEveryNotationOfANumber) {
  for (const auto& [token, value] : std::vector<std::pair<std::string, double>>{
           {"1.5D2", 150},
           {"1.5d2", 150},
           {"1.5E+2", 150},
           {"1.5-3", 0.0015},
           {"-.5", -0.5},
           {"5.", 5},
           {"-", 0},
           {"+.", 0},
           {"1e-99999999999", 0},
           {"0e99999999999", 0},
           {"0.0000000000000000000125", 1.25e-20},
           // 2^53 + 1 lies halfway between two doubles, so the 18th digit tips it and the 19th not.
           {"9007199254740993.01", 0x1p53 + 2},
           {"9007199254740993.009", 0x1p53}}) {
    EXPECT_EQ(parse_double(token), value) << token;
  }
  for (const auto& [token, value] : std::vector<std::pair<std::string, int>>{
           {"-7", -7}, {"+", 0}, {"-32768", -32768}, {"0032767", 32767}, {"-16#fF", -255}}) {
    EXPECT_EQ(parse_integer(token), value) << token;
  }
  EXPECT_EQ(parse_single("1E-50"), 0);
  EXPECT_EQ(parse_single("3.4028235E38"), std::numeric_limits<float>::max());
}

TEST(FreeFormReader, RefusesMalformedValuesWithTheirCodes) {
  struct Case {
    std::string text;
    Item old_value;
    int code;
  };
  // An integer beyond 16 bits has a code of its own, as 40000 shows, but 4000000000 fails with the
  // code of a malformed one.
  const std::vector<Case> cases{
      {"3.0", 1, 1274},        {"1E3", 1, 1274},
      {"+-3", 1, 1274},        {"2#12", 1, 1274},
      {"37#1", 1, 1274},       {"40000", 1, 1251},
      {"4000000000", 1, 1274}, {"1.5+3", 1.0, 1236},
      {"1..5", 1.0, 1236},     {"1.5E", 1.0, 1236},
      {"2D-", 1.0, 1236},      {"NaN", 1.0, 1236},
      {"1e309", 1.0, 1236},    {"1\r2", 1.0, 1236},
      {"3.5E38", 1.0F, 1236},  {"*2", 1.0, 1281},
      {"2*3*4", 1.0, 1282},    {"1.5*2", 1.0, 1283},
      {"0*2", 1.0, 1283},      {"'1'", 1.0, 1283},
      {" \n\n", 1.0, 1298},    {std::string(133, '0'), 1.0, kTokenTooLong.code},
  };
  for (const Case& test : cases) {
    Item variable = test.old_value;
    const auto read = [&]<class Value>(Value& value) {
      if constexpr (std::is_arithmetic_v<Value>) return DataFile(test.text).read(value);
      return 0;
    };
    EXPECT_EQ(std::visit(read, variable), test.code) << test.text;
    // A refused value must leave the variable as it was.
    EXPECT_TRUE(variable == test.old_value) << test.text;
  }
}

TEST(FreeFormReader, StartsEachStatementOnANewRecordUntilTheDataEnd) {
  // The first statement skips the 16000 characters left on its record. The second stores 3 before
  // it fails on x, and the third still starts on the record after. The byte 1A ends the data, so 7
  // 8 is out of reach: the next statement gets 1298 and the one after it 1255.
  DataFile file("1 2 " + support::repeated("ignored ", 2000) + "\r\n3 x 9\n5 6\x1a\n7 8\n");
  int first = 0;
  int second = 0;
  const auto statement = [&] {
    const int code = file.read(first, second);
    return std::array{code, first, second};
  };
  EXPECT_EQ(statement(), (std::array{0, 1, 2}));
  EXPECT_EQ(statement(), (std::array{1274, 3, 2}));
  EXPECT_EQ(statement(), (std::array{0, 5, 6}));
  EXPECT_EQ(statement(), (std::array{1298, 5, 6}));
  EXPECT_EQ(statement(), (std::array{1255, 5, 6}));
}

/// Half a unit of the last of `digits` digits, and the rounding of the value that is read.
template <class Real>
void expect_round_trip(Real value, int digits) {
  Real back = 0;
  ASSERT_EQ(DataFile(in_file(value)).read(back), 0) << value;
  // For 1234.5 and 7 digits the exponent is 3 + 1 - 7 = -3, so the unit is 0.001. For the smallest
  // doubles it underflows to 0, and the spacing alone is the tolerance.
  const double unit = std::pow(10.0, std::floor(std::log10(std::abs(double{value}))) + 1 - digits);
  const Real spacing = std::abs(value - std::nextafter(value, Real{0}));
  EXPECT_NEAR(back, value, 0.51 * unit + spacing);
}

TEST(FreeForm, ReadsBackWhatItWritesOverTheWholeRange) {
  for (int exponent = -1074; exponent <= 1023; ++exponent) {
    // The mantissa stays between 1.01 and 1.99, so even at the exponent 127 the value fits a
    // float. Its sign alternates.
    const double mantissa = (exponent % 2 == 0 ? 1 : -1) * (1.5 + 0.49 * std::sin(exponent));
    const double value = std::ldexp(mantissa, exponent);
    expect_round_trip(value, 14);
    if (exponent >= -149 && exponent <= 127) expect_round_trip(static_cast<float>(value), 7);
  }
  // The largest values round down at 14 and at 7 digits, so their texts do not overflow when read
  // back.
  expect_round_trip(std::numeric_limits<double>::max(), 14);
  expect_round_trip(std::numeric_limits<float>::max(), 7);
}

}  // namespace
}  // namespace recordio
