/*
 * Pins the random number code to exact values, then checks its statistics. The deviates draw on a
 * seed that UNIRAN advances in place, so a test sets ISEED before a known stream, and the state
 * left behind tells how many uniforms a call used. Normal deviates come in pairs, with the second
 * held in the Deviates object, so the order of calls on one object matters too.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>

#include "random/deviates.h"
#include "random/uniform.h"
#include "tests/support/scripted_platform.h"

namespace variates {
namespace {

TEST(Uniform, SeedsFromTheClockAndNeverWithZero) {
  // Hundredths, seconds and minutes stand side by side, the last two as whole hundredths of sixty:
  // 15.50 seconds and 30 minutes give 50, 25 and 50. The hours 3 and 17 below make no difference.
  EXPECT_EQ(SEED({10, 30, 15, 50}), 502550);
  EXPECT_EQ(SEED({3, 7, 20, 5}), 53311);
  EXPECT_EQ(SEED({17, 7, 20, 5}), 53311);
  EXPECT_EQ(SEED({9, 59, 59, 99}), 999898);
  EXPECT_NE(SEED({14, 0, 0, 0}), 0);
}

TEST(Uniform, FollowsTheKnownStream) {
  std::int32_t ISEED = 1;
  for (const auto& [state, deviate] : {std::pair{630360016, 0.29353422F},
                                       {1549035330, 0.72132581F},
                                       {264620982, 0.12322372F},
                                       {529512731, 0.24657363F},
                                       {1896697821, 0.88321871F}}) {
    EXPECT_EQ(UNIRAN(ISEED), deviate);
    EXPECT_EQ(ISEED, state);
  }
  // The largest state is -1 modulo 2147483647, so the next one is 2147483647 - 630360016.
  ISEED = 2147483646;
  UNIRAN(ISEED);
  EXPECT_EQ(ISEED, 1517123631);
}

struct DeviatesTest : testing::Test {
  support::ScriptedPlatform clock;
  Deviates deviates{clock};
  std::int32_t ISEED = 1;
};

TEST_F(DeviatesTest, NormalKeepsItsSecondDeviateForTheNextCall) {
  EXPECT_NEAR(deviates.GAUSS(0, 1, ISEED, Init::Continue), -0.96655, 1e-5);
  // The held deviate takes the new mean and deviation, and the request to reseed has no effect:
  // ISEED still stands two uniforms after seed 1.
  EXPECT_NEAR(deviates.GAUSS(10, 2, ISEED, Init::Reseed), 10 + 2 * 1.03612, 2e-5);
  EXPECT_EQ(ISEED, 1549035330);

  std::int32_t from_clock = SEED(clock.time_of_day());
  EXPECT_EQ(deviates.GAUSS(0, 1, ISEED, Init::Reseed),
            Deviates(clock).GAUSS(0, 1, from_clock, Init::Continue));
}

TEST_F(DeviatesTest, BinomialCountsUniformsUntilTwentyAreExpected) {
  EXPECT_EQ(deviates.IBINOM(5, 0.5, ISEED, Init::Continue), 3);
  ISEED = 1;
  EXPECT_EQ(deviates.IBINOM(1, 0.29353422F, ISEED, Init::Continue), 1);  // equal to its uniform
  ISEED = 1;
  EXPECT_EQ(deviates.IBINOM(40, 0.5, ISEED, Init::Continue), 17);  // 20 - 0.96655·√10
  EXPECT_EQ(deviates.IBINOM(40, 0.5, ISEED, Init::Continue), 23);  // 20 + 1.03612·√10
  EXPECT_EQ(ISEED, 1549035330);

  // The smaller of the expected successes and failures decides: 190 trials of 0.9 expect 19
  // failures, so they still take one uniform each.
  for (const auto& [NT, P] : {std::pair{39, 0.5F}, {190, 0.9F}, {190, 0.1F}}) {
    std::int32_t after_counting = ISEED;
    for (int trial = 0; trial < NT; ++trial) UNIRAN(after_counting);
    deviates.IBINOM(NT, P, ISEED, Init::Continue);
    EXPECT_EQ(ISEED, after_counting) << NT << " trials of " << P;
  }
}

// The checksums come from a separate calculation. One rounding more or less changes them.
TEST_F(DeviatesTest, LongStreamsKeepEveryRounding) {
  const auto checksum = [&](const std::function<std::int64_t()>& draw) {
    ISEED = 1;
    std::uint32_t sum = 0;
    // Unsigned arithmetic wraps, and the factor 31 makes the order of the draws count.
    for (int i = 0; i < 20'000; ++i) sum = sum * 31 + static_cast<std::uint32_t>(draw());
    return sum;
  };
  constexpr Init INIT = Init::Continue;
  EXPECT_EQ(checksum([&] {
              return std::bit_cast<std::uint32_t>(deviates.GAUSS(0.1F, 1.7F, ISEED, INIT));
            }),
            906617208);
  EXPECT_EQ(checksum([&] { return deviates.IBINOM(30000, 0.3F, ISEED, INIT); }), 4085712748);
  EXPECT_EQ(checksum([&] { return deviates.IPOISS(7.3F, ISEED, INIT); }), 1765120752);
  EXPECT_EQ(checksum([&] { return deviates.IPOISS(20000.5F, ISEED, INIT); }), 575588318);
  // So low a mean meets candidates between -1 and 0, which must not be cut to a count of 0.
  EXPECT_EQ(checksum([&] { return deviates.IPOISS(12.5F, ISEED, INIT); }), 1245378438);
}

TEST_F(DeviatesTest, PoissonChangesMethodAtTwelve) {
  // The first uniform, 0.29353, is already below exp(-1) = 0.36788, which means a count of 0.
  EXPECT_EQ(deviates.IPOISS(1, ISEED, Init::Continue), 0);
  EXPECT_EQ(ISEED, 630360016);
  ISEED = 1;
  // 12 + √24·tan(0.29353π) = 18.5 is refused by 0.72; then 12 + √24·tan(0.12322π) = 13.998.
  EXPECT_EQ(deviates.IPOISS(12, ISEED, Init::Continue), 13);
  // Two candidates at two uniforms each end on the fourth state of the stream.
  EXPECT_EQ(ISEED, 529512731);
}

TEST(LogGamma, IsRightToSinglePrecision) {
  EXPECT_EQ(LOGGAM(3), 0.6931474F);
  for (const float z : {1.0F, 2.0F, 13.0F, 100.5F, 32768.0F}) {
    const double exact = std::lgamma(double{z});
    // The fixed part serves z = 1 and 2, where the logarithm is 0 and a relative tolerance would
    // allow nothing.
    EXPECT_NEAR(LOGGAM(z), exact, 1e-6 + 3e-7 * exact) << z;
  }
}

/// Within four standard errors.
void expect_moments(double mean, double variance, const std::function<double()>& draw) {
  constexpr int kDraws = 50'000;
  double sum = 0;
  double squares = 0;
  for (int i = 0; i < kDraws; ++i) {
    const double deviation = draw() - mean;
    sum += deviation;
    squares += deviation * deviation;
  }
  EXPECT_NEAR(sum / kDraws, 0, 4 * std::sqrt(variance / kDraws)) << "mean " << mean;
  // A squared deviation in standard units has variance kurtosis - 1, which is 2 for a normal and
  // 2.4 for a Poisson of mean 2.5, so 2.5 leaves a little room.
  EXPECT_NEAR(squares / kDraws / variance, 1, 4 * std::sqrt(2.5 / kDraws)) << "mean " << mean;
}

TEST_F(DeviatesTest, EveryBranchHasTheRightMeanAndVariance) {
  expect_moments(3, 4, [&] { return deviates.GAUSS(3, 2, ISEED, Init::Continue); });
  for (const int NT : {12, 400, 1'000'000}) {
    expect_moments(NT * 0.25, NT * 0.1875,
                   [&] { return deviates.IBINOM(NT, 0.25, ISEED, Init::Continue); });
  }
  // Near 1e14 floats lie 8388608 apart, almost the standard deviation of 1e7, so draws rounded to
  // single precision would fail on the variance.
  for (const float mean : {2.5F, 11.9F, 12.0F, 300.0F, 32767.0F, 32768.0F, 1e6F, 1e14F}) {
    expect_moments(mean, mean, [&] {
      return static_cast<double>(deviates.IPOISS(mean, ISEED, Init::Continue));
    });
  }
}

}  // namespace
}  // namespace variates
