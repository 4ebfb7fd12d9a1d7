// Quilvern's data preparation and bootstrap. dialogue_test.cpp has its whole runs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "estimator/bootstrap.h"
#include "tests/support/helpers.h"

namespace estimator {
namespace {

using testing::ElementsAre;

TEST(DataPreparation, SortsTiesIntoTheOrderOfTheExchangeSort) {
  Cases data{{3, 3, 1}, {10, 20, 30}, {1, 2, 3}};
  // A stable sort would give 30, 10, 20. Exchanging the first 3 with the 1 puts it behind the
  // other 3, and this reversal must be kept.
  SORTXY(data);
  EXPECT_THAT(data.X, ElementsAre(1, 3, 3));
  EXPECT_THAT(data.Y, ElementsAre(30, 20, 10));
  EXPECT_THAT(data.N, ElementsAre(3, 2, 1));
}

TEST(DataPreparation, MergesEqualXByCount) {
  // Counts weight the mean: (1 × 0 + 3 × 1) / 4 = 0.75. A count below 1 is taken as 1, so 5 and 7
  // give 6 with the count 2. The last sum exceeds a signed 16-bit integer.
  const Cases points =
      GROUPX({{1, 2, 2, 3, 3, 4, 4}, {0.1, 0, 1, 5, 7, 1, 2}, {3, 1, 3, 0, -5, 32767, 32767}});
  EXPECT_THAT(points.X, ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(points.Y, ElementsAre(0.1, 0.75, 6, 1.5));  // 3 × 0.1 / 3 would not be 0.1
  EXPECT_THAT(points.N, ElementsAre(3, 4, 2, 65534));
}

/// The table of a bootstrap of the straight line through 20 points that alternate about `level`.
std::string bootstrap_of_line(double level, double spread, int NBOOT) {
  Cases data;
  for (int i = 0; i < 20; ++i) {
    data.X.push_back(i - 9.5);
    // The signs run + - - +, which adds no level and no slope over each four points, so the fitted
    // line stays flat at `level`.
    data.Y.push_back(level + ((i + 1) / 2 % 2 == 0 ? spread : -spread));
    data.N.push_back(1);
  }
  constexpr double kStraight = 50;
  Study study(data, {});
  study.fit_at(kStraight);

  support::ScriptedPlatform machine;
  recordio::RecordFormatter formatter(machine);
  BootstrapSampler sampler(machine);
  return support::written_to_file([&](const recordio::Unit& results) {
    BOOTSE(formatter.unit(recordio::UnitNumber::Console), results, study, sampler,
           {.XLO = kStraight, .NSTEP = 1}, NBOOT);
  });
}

TEST(Bootstrap, StandardErrorsOfALineAreTheTextbookOnesFarFromZero) {
  const std::string table = bootstrap_of_line(170, 0.1, 4000);
  const std::vector<double> X = support::last_table_column(table, 0);
  const std::vector<double> low = support::last_table_column(table, 2);
  const std::vector<double> high = support::last_table_column(table, 3);
  ASSERT_EQ(X.size(), 20);
  for (std::size_t i = 0; i < X.size(); ++i) {
    // Low and high lie one standard error either side of the fit. At X = 9.5 that is 0.1 ×
    // sqrt(0.05 + 90.25 / 665), about 0.043.
    const double SE = 0.1 * std::sqrt(1.0 / 20 + X[i] * X[i] / 665);  // Σ X² = 665
    EXPECT_NEAR((high[i] - low[i]) / 2, SE, 0.05 * SE);
  }
}

TEST(Bootstrap, NegativeVarianceGivesZeroWidthButOverflowGivesAsterisks) {
  const std::string table = bootstrap_of_line(170, 1e-9, 7);
  // The root of a negative variance would be NaN, which prints as asterisks; the limit must equal
  // the fit instead.
  EXPECT_EQ(support::last_table_column(table, 2), std::vector(20, 170.0));
  EXPECT_THAT(bootstrap_of_line(0, 1e30, 3), testing::EndsWith(std::string(36, '*') + "\r\n"));
}

}  // namespace
}  // namespace estimator
