// Records under a format string.

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/helpers.h"

namespace recordio {
namespace {

using support::failure_code;

template <class... Values>
std::string in_file(std::string_view format, const Values&... values) {
  return support::written_to_file([&](const Unit& file) { file.write(format, values...); });
}

TEST(Format, EditsEachKindOfField) {
  struct Case {
    std::string format;
    Item item;
    std::string field;
  };
  // G16.8 turns to the exponent form below 0.1, zero apart, and from 10^8 up. It decides by the
  // value before rounding: 0.0999999999 prints as .10000000E+00, yet 99999999.5 as 100000000. with
  // four blanks. A value that rounds to zero loses its minus sign. An exponent of three digits
  // takes the place of the letter E unless the format gives the exponent a width, and one too long
  // for that width fills the field with asterisks.
  const std::vector<Case> cases{
      {"A5", "ab", "   ab"},
      {"A2", "abc", "ab"},
      {"A", 0x4141, "AA"},
      {"I5", 100, "  100"},
      {"I4", -999, "-999"},
      {"I4", -1000, "****"},
      {"I4", 12345, "****"},
      {"I5.3", -7, " -007"},
      {"F12.5", 0.5, "      .50000"},
      {"F12.5", 0.0, "      .00000"},
      {"F12.5", -0.000001, "      .00000"},
      {"F12.5", 0.000005, "      .00001"},
      {"F12.5", -9.999996, "   -10.00000"},
      {"F12.5", 0.123445, "      .12345"},                      // stored just below the tie
      {"F5.2", 0.125, "  .13"},                                 // an exact tie goes up, not to even
      {"F20.17", 0.50000762939453125, "  .50000762939453130"},  // also at the 16th digit
      {"F12.5", 1234.56789F, "  1234.56800"},
      {"F9.6", double{0.005F}, "  .005000"},
      {"F3.0", 0.2, " 0."},
      {"F12.5", 1234567.0, "************"},
      {"F12.5", std::numeric_limits<double>::quiet_NaN(), "************"},
      {"G16.8", std::numeric_limits<double>::infinity(), "****************"},
      {"E13.5", 1.5, "   .15000E+01"},
      {"E13.5", 0.0, "   .00000E+00"},
      {"E13.5", 0.999996, "   .10000E+01"},
      {"E13.5", 1.0E100, "   .10000+101"},
      {"E13.5", -1.5E-120, "  -.15000-119"},
      {"E13.5E3", 0.025, "  .25000E-001"},
      {"E13.5E1", 1.0E10, "*************"},
      {"G16.8", 1.23456789, "   1.2345679    "},
      {"G16.8", 0.0123456789, "   .12345679E-01"},
      {"G16.8", 0.0999999999, "   .10000000E+00"},
      {"G16.8", 99999999.5, "  100000000.    "},
      {"G16.8", 1.0E8, "   .10000000E+09"},
      {"G16.8", 12345678.4, "   12345678.    "},
      {"G16.8", 0.0, "   .00000000    "},
      {"G18.6", 0.5, "       .500000    "},
  };
  for (const auto& [format, item, field] : cases) {
    EXPECT_EQ(in_file('(' + format + ')', item), field + "\r\n") << format;
  }
}

// G leaves four blanks where the exponent would stand, so eight blanks part 2.5000000 from the 7
// under I5. A slash at the start ends an empty record, which is written as a single blank.
TEST(Format, LaysOutTheRowsOfTheReports) {
  EXPECT_EQ(in_file("(A,2G18.6)", " Grid limits =     ", -5.0, 5.0),
            " Grid limits =           -5.00000           5.00000    \r\n");
  EXPECT_EQ(in_file("(f10.5,4x,2G16.8)", -5.0, 0.0123456789, 0.0234567891),
            "  -5.00000       .12345679E-01   .23456789E-01\r\n");
  EXPECT_EQ(in_file("(f10.5,4x,2G16.8,i5)", -4.5, 1.23456789, 2.5, 7),
            "  -4.50000       1.2345679       2.5000000        7\r\n");
  EXPECT_EQ(in_file("(A,2E13.5)", " X    ", 1.5F, 0.25F), " X       .15000E+01   .25000E+00\r\n");
  EXPECT_EQ(in_file("(F12.5,I6,1X,3F12.5)", 1.5, 3, 0.45678, -0.17384, 0.33333),
            "     1.50000     3       .45678     -.17384      .33333\r\n");
  EXPECT_EQ(in_file("(/A,18X,I5)", " Number of bootstrap replications =", 100),
            " \r\n Number of bootstrap replications =                    100\r\n");
}

// After the last item the format goes on through its slashes and stops at the first descriptor
// that needs an item. In the second format that is I2, so its closing slash has no effect.
TEST(Format, RunsOnUntilItWantsAnItem) {
  EXPECT_EQ(in_file("(/1X,I4,A/)", 57, " cases"), " \r\n   57 cases\r\n \r\n");
  EXPECT_EQ(in_file("(/1X,I4,A,I2,A/)", 57, " cases"), " \r\n   57 cases\r\n");
  EXPECT_EQ(in_file("( a, 2( /2x, 2(a) ) )", "h", "a", "b", "c", "d"), "h\r\n  ab\r\n  cd\r\n");
}

// The group is taken up again with its repeat count, on a new record: 3 and 4 share one, 5 starts
// another. (2X) takes no item, so it must end after one record instead of repeating without end.
TEST(Format, RevertsToItsLastGroupWhileItemsRemain) {
  EXPECT_EQ(in_file("(I2)", 1, 2), " 1\r\n 2\r\n");
  EXPECT_EQ(in_file("(A,2(I2))", "h", 1, 2, 3, 4, 5), "h 1 2\r\n 3 4\r\n 5\r\n");
  EXPECT_EQ(in_file("(2X)", 1, 2), "  \r\n");
}

// The backslash and the dollar sign both leave the record open: b joins a, and c gets its line end
// only at the close.
TEST(Format, ContinuesAnOpenRecordInAFileAndEndsItAtTheClose) {
  EXPECT_EQ(support::written_to_file([](const Unit& file) {
              file.write("(A\\)", "a");
              file.write("(A/A$)", "b", "c");
            }),
            "ab\r\nc\r\n");
}

TEST(Format, RefusesWhatIsMalformedOrUnsuited) {
  for (const char* format : {"I2)", "(I2", "(I)", "(I0)", "(F5)", "(A3.1)", "(A0)", "(2/I2)",
                             "(0I2)", "(X,I2)", "(D9.2)", "('a')", "(((((((((I2)))))))))"}) {
    EXPECT_EQ(failure_code([&] { in_file(format, 1); }), kMalformedFormat.code) << format;
  }
  // Eight nested parentheses pass; the nine at the end of the list above are refused.
  EXPECT_EQ(in_file("((((((((I2))))))))", 1), " 1\r\n");
  // The format itself is sound here; the type of the item is what does not fit.
  EXPECT_EQ(failure_code([] { in_file("(I2)", 1.0); }), kUnsuitedDescriptor.code);
  EXPECT_EQ(failure_code([] { in_file("(F5.1)", 1); }), kUnsuitedDescriptor.code);
  EXPECT_EQ(failure_code([] { in_file("(I2)", "a"); }), kUnsuitedDescriptor.code);
}

// A field wider than the variable gives its last characters, so the six columns abcdef leave cdef;
// a narrower one is filled up with blanks. Each read takes a new record and drops the rest of the
// old one.
TEST(Format, ReadsATextPaddedOrCutToItsVariable) {
  support::ScriptedPlatform machine("ab\nabcdefgh\nabcdefgh\nabcdefgh\n\n");
  RecordFormatter formatter(machine);
  for (const auto& [format, expected] : {std::pair{"(A4)", "ab  "},
                                         {"(A)", "abcd"},
                                         {"(A2)", "ab  "},
                                         {"(A6)", "cdef"},
                                         {"(A4)", "    "}}) {
    std::string text = "????";
    EXPECT_EQ(formatter.unit(UnitNumber::Console).read(format, text), ReadOutcome::Read);
    EXPECT_EQ(text, expected) << format;
  }
}

}  // namespace
}  // namespace recordio
