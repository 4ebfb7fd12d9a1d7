/*
 * Checks the sort that separates equal X by random shifts, first with fixed deviates and results
 * worked by hand, then on random data with many ties. In both, Y carries the position a case had
 * in the input, so the sorted Y tell where each case went and which X it began with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "jitter/tie_breaking_sort.h"
#include "random/uniform.h"

namespace jitter {
namespace {

/// Cases whose Y is their position in the input.
Cases numbered(const std::vector<double>& X) {
  Cases data{X, std::vector<float>(X.size())};
  std::iota(data.Y.begin(), data.Y.end(), 0.0F);
  return data;
}

TEST(TieBreakingSort, MovesTheLaterCaseOfATieIntoPlace) {
  struct Case {
    std::vector<double> X;
    float U;
    float deviate;
    Cases sorted;
    int draws;
  };
  // A shift is U·(2·deviate - 1): with U = 4 and deviate 0.125 it is -3, which takes the second 3
  // to 0 and so to the front.
  const std::vector<Case> cases{
      {{}, 1, 0.25, {}, 0},
      {{5, 5}, 1, 0.25, {{4.5, 5}, {1, 0}}, 1},
      {{5, 5}, 1, 0.75, {{5, 5.5}, {0, 1}}, 1},
      {{5, 5}, -1, 0.25, {{5, 5.5}, {0, 1}}, 1},
      {{1, 2, 2}, 2, 0.25, {{1, 1, 2}, {2, 0, 1}}, 1},
      {{3, 1, 3, 2}, 4, 0.125, {{0, 1, 2, 3}, {2, 1, 3, 0}}, 1},
      {{7, 7, 7}, 0, 0.25, {{7, 7, 7}, {0, 1, 2}}, 3},
  };
  for (const Case& test : cases) {
    Cases data = numbered(test.X);
    int draws = 0;
    SORTJT(data, test.U, [&] {
      ++draws;
      return test.deviate;
    });
    EXPECT_EQ(data.X, test.sorted.X);
    EXPECT_EQ(data.Y, test.sorted.Y);
    EXPECT_EQ(draws, test.draws);
  }
}

TEST(TieBreakingSort, SortsRandomDataAndKeepsEachCaseWhole) {
  std::int32_t ISEED = 1;
  const auto uniform = [&] { return variates::UNIRAN(ISEED); };
  std::vector<double> X(500);
  for (double& x : X) x = static_cast<int>(20 * uniform());

  for (const float U : {0.001F, 3.0F}) {
    Cases data = numbered(X);
    SORTJT(data, U, uniform);
    EXPECT_TRUE(std::is_sorted(data.X.begin(), data.X.end()));
    EXPECT_TRUE(std::is_permutation(data.Y.begin(), data.Y.end(), numbered(X).Y.begin()));
    for (std::size_t i = 0; i < X.size(); ++i) {
      // A single shift is at most U in size, so this leaves room for a case that is shifted twice.
      EXPECT_NEAR(data.X[i], X[static_cast<std::size_t>(data.Y[i])], 2 * U);
    }
  }
}

}  // namespace
}  // namespace jitter
