#include "estimator/cases/statistics.h"

#include <gtest/gtest.h>

namespace cases {
namespace {

TEST(MeanAndVariance, WeighByCountAndDivideByTheTotalLessOne) {
  const auto [XMEAN, XVAR] = MEANVR(std::vector{1.0, 2.0, 3.0}, std::vector{1, 2, 1});
  EXPECT_EQ(XMEAN, 2);
  EXPECT_EQ(XVAR, 2.0F / 3);
}

TEST(MeanAndVariance, KeepTheRoundingOfSinglePrecisionSums) {
  // 4097² = 16785409 is stored as 16785408, so the variance is not the exact 8392704.5.
  EXPECT_EQ(MEANVR(std::vector{0.0, 4097.0}, std::vector{1, 1}).XVAR, 8392704);
  // The exact variance is 0.32. The last digits show the rounding of both sums and of S1².
  EXPECT_EQ(MEANVR(std::vector{10.1, 11.3, 9.7, 10.9}, std::vector{3, 1, 7, 2}).XVAR,
            0x1.47ab14p-2F);
  // A single-precision square is rounded before it is weighted: S2 is 3 × 16785408, where the exact
  // square would make it 4 more and the variance 4196352.
  EXPECT_EQ(MEANVR(std::vector{4097.0F, 0.0F}, std::vector{3, 1}).XVAR, 4196350.5);
}

TEST(MeanAndVariance, SurviveCancellationAndOverflow) {
  const std::vector N{1, 1, 1, 1, 1};
  EXPECT_FLOAT_EQ(MEANVR(std::vector{10000.1, 10000.2, 10000.3, 10000.4, 10000.5}, N).XVAR, 0.025F);
  EXPECT_EQ(MEANVR(std::vector{1987.0F, 1988.0F, 1989.0F, 1990.0F, 1991.0F}, N).XVAR, 2.5);
  // The sums give 0.24992, which is within a thousandth, but more than ten bits have cancelled.
  EXPECT_EQ(MEANVR(std::vector{40.1F, 40.6F, 41.1F}, std::vector{1, 1, 1}).XVAR, 0.25);

  const auto [XMEAN, XVAR] = MEANVR(std::vector(5, 3e38F), N);
  EXPECT_EQ(XMEAN, 3e38F);
  EXPECT_EQ(XVAR, 0);
}

TEST(MeanAndVariance, LetRoundingPileUpToAThousandthAtMost) {
  const auto variance_of_two_levels = [](std::size_t each) {
    std::vector VAL(each, 30.6F);
    VAL.resize(2 * each, 32.7F);
    return MEANVR(VAL, std::vector(VAL.size(), 1)).XVAR;
  };
  // The exact variance of n cases is 1.05²·n/(n - 1). By a separate calculation, single-precision
  // sums are 0.09%, 0.12% and 3.6% above it.
  EXPECT_NEAR(variance_of_two_levels(30), 1.1025 * 60 / 59 * 1.000913, 1e-5);
  EXPECT_NEAR(variance_of_two_levels(40), 1.1025 * 80 / 79, 1e-5);
  EXPECT_NEAR(variance_of_two_levels(500), 1.1025 * 1000 / 999, 1e-5);
}

TEST(NoVariance, MeansThatNoValueDiffers) {
  EXPECT_TRUE(NOVAR({}));
  EXPECT_TRUE(NOVAR(std::vector{0.0, -0.0, 0.0}));
  EXPECT_FALSE(NOVAR(std::vector{1.0, 1.0, 1 + 0x1p-52}));
}

}  // namespace
}  // namespace cases
