#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "isotonic/pool_adjacent_violators.h"

namespace isotonic {
namespace {

using Values = std::vector<float>;
using Counts = std::vector<int>;

Values fitted(Values Y, const Counts& N, Direction IOPT = Direction::OPT_NONDEC) {
  fit_isotonic(Y, N, IOPT);
  return Y;
}

TEST(IsotonicFit, PoolsJustTheBlocksThatAreOutOfOrder) {
  EXPECT_EQ(fitted({}, {}), Values{});
  EXPECT_EQ(fitted({5}, {2}), Values{5});
  EXPECT_EQ(fitted({1, 3, 2}, {1, 1, 1}), (Values{1, 2.5, 2.5}));
  EXPECT_EQ(fitted({3, 2, 1}, {1, 1, 1}), Values(3, 2));
  EXPECT_EQ(fitted({2, 3, 0}, {1, 1, 1}), Values(3, 5.0F / 3));
  EXPECT_EQ(fitted({2, 2, 1}, {1, 1, 1}), Values(3, 5.0F / 3));
  EXPECT_EQ(fitted({4, 1}, {3, 1}), Values(2, 3.25));
  EXPECT_EQ(fitted({1, 2, 3}, {1, 1, 1}, Direction::OPT_NONINC), Values(3, 2));
  EXPECT_EQ(fitted({1, 2, 2, 3}, {1, 1, 1, 1}), (Values{1, 2, 2, 3}));
  EXPECT_EQ(fitted({1, 2, 2, 0}, {1, 1, 1, 1}), (Values{1, 4.0F / 3, 4.0F / 3, 4.0F / 3}));
  EXPECT_EQ(fitted({1, 0, 0, -1}, {0, 1, 1, 1}), Values(4, -1.0F / 3));
}

TEST(IsotonicFit, KeepsTheOrderAndTheRoundingOfItsSums) {
  // The last bit of each shows one thing: the turns of the merges, the direction of the sum over
  // the left block, and a sum held in single precision.
  EXPECT_EQ(fitted({.7F, .8F, .1F, .4F, .4F}, {2, 3, 1, 3, 5}), Values(5, 0x1.03a83cp-1F));
  EXPECT_EQ(fitted({.9F, .8F, .2F}, {3, 5, 4}), Values(3, 0x1.3ffffep-1F));
  EXPECT_EQ(fitted({1, .5F, .2F, .3F}, {3, 5, 2, 4}), Values(4, 0x1.03a83cp-1F));

  // Equal values are in order. Pooling these would change their last bit.
  EXPECT_EQ(fitted({.9F, .9F, 5}, {1, 2, 1}), (Values{.9F, .9F, 5}));
  EXPECT_EQ(fitted({5, .9F, .9F}, {1, 1, 2}, Direction::OPT_NONINC), (Values{5, .9F, .9F}));
}

/// The cases 1000.49, 1000.48 and so on.
Values falling(int count) {
  Values Y;
  for (int i = 0; i < count; ++i) Y.push_back(static_cast<float>(100049 - i) / 100);
  return Y;
}

TEST(IsotonicFit, TurnsToDoublePrecisionOnlyIfItDrifts) {
  // By a separate calculation, single precision is off by 0.0004 standard deviations with 50 cases,
  // one place above 1000.245, and by 0.0014 with 60.
  EXPECT_EQ(fitted(falling(50), Counts(50, 1)), Values(50, 0x1.f41f5ep+9F));
  EXPECT_EQ(fitted(falling(60), Counts(60, 1)), Values(60, 1000.195F));
  EXPECT_EQ(fitted(falling(1000), Counts(1000, 1)), Values(1000, 995.495F));

  // One block that drifts changes them all: on its own this one is a last place below 0.625.
  Values Y = falling(1000);
  Counts N(1000, 1);
  Y.insert(Y.begin(), {.9F, .8F, .2F});
  N.insert(N.begin(), {3, 5, 4});
  EXPECT_EQ(fitted(Y, N).front(), 0.625);
}

TEST(IsotonicFit, CopesWithZeroCountsLargeCountsAndOverflow) {
  EXPECT_EQ(fitted({3, 1, 5}, {0, 0, 2}), (Values{2, 2, 5}));
  EXPECT_EQ(fitted({3, 2, 1}, Counts(3, 32767)), Values(3, 2));
  EXPECT_EQ(fitted({0x3p126, 0x1p126}, {100, 100}), Values(2, 0x2p126));
}

/// The largest, over blocks that start at or before case i, of the smallest mean that takes it in.
double max_min(const Values& Y, const Counts& N, std::size_t i) {
  double largest = -1e9;
  for (std::size_t first = 0; first <= i; ++first) {
    double smallest = 1e9;
    double sum = 0;
    double count = 0;
    for (std::size_t last = first; last < Y.size(); ++last) {
      sum += N[last] * double{Y[last]};
      count += N[last];
      if (last >= i) smallest = std::min(smallest, sum / count);
    }
    largest = std::max(largest, smallest);
  }
  return largest;
}

TEST(IsotonicFit, AgreesWithTheMaxMinFormulaOnRandomData) {
  std::mt19937 random(1);
  for (std::size_t n = 2; n <= 60; ++n) {
    Values Y;
    Counts N;
    for (std::size_t i = 0; i < n; ++i) {
      Y.push_back(static_cast<float>(i + random() % 16) / 10);
      N.push_back(static_cast<int>(1 + random() % 9));
    }
    const Values YISO = fitted(Y, N);
    EXPECT_TRUE(std::is_sorted(YISO.begin(), YISO.end()));
    EXPECT_NEAR(std::inner_product(N.begin(), N.end(), YISO.begin(), 0.0),
                std::inner_product(N.begin(), N.end(), Y.begin(), 0.0), 1e-3);
    for (std::size_t i = 0; i < n; ++i) EXPECT_NEAR(YISO[i], max_min(Y, N, i), 1e-5);

    const Values mirrored =
        fitted({Y.rbegin(), Y.rend()}, {N.rbegin(), N.rend()}, Direction::OPT_NONINC);
    EXPECT_THAT(Values(mirrored.rbegin(), mirrored.rend()),
                testing::Pointwise(testing::FloatNear(1e-5F), YISO));
  }
}

}  // namespace
}  // namespace isotonic
