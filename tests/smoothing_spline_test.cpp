/*
 * Checks the smoothing spline solver against exact fractions, the limits of no and infinite
 * smoothing, a dense solve in long double and figures of higher precision. A test builds a
 * Problem, solves it through SMTHS or the state space smoother, and compares the fit, the diagonal
 * of the matrix that takes Y to the fit, and the sum of that diagonal, EFFP. Closely spaced X and
 * uneven weights supply the hard cases, where the banded method loses digits.
 */
#include "core/smoothing_spline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

namespace core {
namespace {

using testing::DoubleNear;
using testing::Pointwise;
using Vector = std::vector<double>;

struct Problem {
  Vector X;
  Vector Y;
  Vector DY;
};

// The solvers fill FIT and HDIAG in place and return EFFP, so both vectors get their size
// beforehand.
struct Solution {
  explicit Solution(std::size_t n) : FIT(n), HDIAG(n) {}
  Vector FIT;
  Vector HDIAG;
  double EFFP = 0;
};

Solution solve(const Problem& problem, double LAMBDA) {
  // One object for all the fits of a test, so that anything left over from another size shows.
  static SmoothingSpline spline;
  Solution solution(problem.X.size());
  solution.EFFP =
      spline.SMTHS(LAMBDA, {problem.X, problem.Y, problem.DY}, solution.FIT, solution.HDIAG);
  return solution;
}

Solution solve_by_stable_route(const Problem& problem, double LAMBDA) {
  Solution solution(problem.X.size());
  // This smoother takes the whole penalty n·LAMBDA, where SMTHS takes LAMBDA alone.
  solution.EFFP = std::make_unique<StateSpaceSmoother>()->smooth(
      static_cast<double>(problem.X.size()) * LAMBDA, {problem.X, problem.Y, problem.DY},
      solution.FIT, solution.HDIAG);
  return solution;
}

/// Gauss-Jordan elimination, which turns the columns to the right of the square into solutions.
void eliminate(std::vector<std::vector<long double>>& rows) {
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // Brings the largest entry left in the column to the pivot. The spline system has a corner of
    // zeros, so without the swaps a pivot could be 0.
    for (std::size_t i = k + 1; i < rows.size(); ++i) {
      if (std::abs(rows[i][k]) > std::abs(rows[k][k])) std::swap(rows[i], rows[k]);
    }
    // A copy, because the loop below turns the entry itself into 1 partway along the row.
    const long double pivot = rows[k][k];
    for (long double& entry : rows[k]) entry /= pivot;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const long double factor = i == k ? 0 : rows[i][k];
      for (std::size_t j = 0; j < rows[i].size(); ++j) rows[i][j] -= factor * rows[k][j];
    }
  }
}

/// Shares nothing with the code under test: f = a + b·x + Σ c(j)·|x - X(j)|³/12, where
/// f(X(i)) + n·LAMBDA·DY(i)²·c(i) = Y(i) and Σ c = Σ c·X = 0.
Solution solve_densely(const Problem& problem, double LAMBDA) {
  const auto& [X, Y, DY] = problem;
  const std::size_t n = X.size();
  // The unknowns c, a and b take n + 2 columns. The n columns after them start as the identity,
  // one for each Y.
  std::vector rows(n + 2, std::vector<long double>(2 * n + 2));
  Vector ridge;
  for (std::size_t i = 0; i < n; ++i) {
    ridge.push_back(static_cast<double>(n) * LAMBDA * DY[i] * DY[i]);
    for (std::size_t j = 0; j < n; ++j) rows[i][j] = std::pow(std::abs(X[i] - X[j]), 3.0L) / 12;
    rows[i][i] = ridge[i];
    rows[i][n] = rows[n][i] = rows[i][n + 2 + i] = 1;
    rows[i][n + 1] = rows[n + 1][i] = X[i];
  }
  eliminate(rows);

  Solution solution(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Row i now holds c(i) as a weighted sum of the Y, with the weights in its last n columns.
    const long double c = std::inner_product(Y.begin(), Y.end(), &rows[i][n + 2], 0.0L);
    solution.FIT[i] = static_cast<double>(Y[i] - ridge[i] * c);
    // This is the rate at which FIT(i) changes with Y(i), since c(i) changes by the weight it
    // gives to Y(i).
    solution.HDIAG[i] = static_cast<double>(1 - ridge[i] * rows[i][n + 2 + i]);
    solution.EFFP += solution.HDIAG[i];
  }
  return solution;
}

void expect_same(const Solution& actual, const Solution& expected, double tolerance) {
  EXPECT_THAT(actual.FIT, Pointwise(DoubleNear(tolerance), expected.FIT));
  EXPECT_THAT(actual.HDIAG, Pointwise(DoubleNear(tolerance), expected.HDIAG));
  EXPECT_NEAR(actual.EFFP, expected.EFFP, 3 * tolerance);
}

/// Uneven X and weights, with every third interval shrunk to `gap` times its length.
Problem uneven_problem(int n, double gap = 1) {
  Problem problem;
  double x = -3;
  for (int i = 0; i < n; ++i) {
    // Steps lie between 0.1 and 0.5 before any shrinking, so X rises.
    x += (0.3 + 0.2 * std::sin(2.1 * i)) * (i % 3 == 1 ? gap : 1);
    problem.X.push_back(x);
    problem.Y.push_back(std::sin(x) + std::cos(5.3 * i) / 2);
    problem.DY.push_back(std::exp(std::sin(1.7 * i)));
  }
  return problem;
}

auto is_fractions(Vector numerators, double denominator) {
  for (double& numerator : numerators) numerator /= denominator;
  return Pointwise(DoubleNear(1e-14), numerators);
}

TEST(SmoothingSpline, MeetsExactFractions) {
  // LAMBDA is 1/n in these problems, so n·LAMBDA = 1 and the answers are plain fractions. With
  // equal weights the fit keeps the sum of Y: here 46/23 = 2.
  const Solution five = solve({{1, 2, 3, 4, 5}, {0, 1, 0, 1, 0}, Vector(5, 1)}, 0.2);
  EXPECT_THAT(five.FIT, is_fractions({6, 11, 12, 11, 6}, 23));
  EXPECT_THAT(five.HDIAG, is_fractions({593, 302, 302, 302, 593}, 782));
  EXPECT_NEAR(five.EFFP, 1046.0 / 391, 1e-14);

  const Solution four = solve({{0, 1, 3, 4}, {1, 3, 2, 5}, {1, 1, 2, 1}}, 0.25);
  EXPECT_THAT(four.FIT, is_fractions({1144, 2034, 3350, 4088}, 853));
  EXPECT_THAT(four.HDIAG, is_fractions({1301, 932, 338, 1517}, 1706));
  EXPECT_NEAR(four.EFFP, 2044.0 / 853, 1e-14);

  EXPECT_THAT(solve({{1, 2, 3, 4}, {0, 1, 0, 1}, Vector(4, 1)}, 0.25).HDIAG,
              is_fractions({277, 141, 141, 277}, 357));
}

// The bits come from a separate, loop-by-loop transcription of the banded method. The stable route,
// or another order of operations, gives others.
TEST(SmoothingSpline, GivesTheBitsOfTheBandedSolveWhereThatIsSound) {
  const Solution solution = solve({{0, .7, 1.1, 2.5, 3, 4.2, 4.9, 6, 6.3, 7.7, 8.1, 9.9},
                                   {.1, .25, .6, .5, .9, .7, .4, .3, -.2, .35, .8, 1.3},
                                   {.3, 1.1, .7, 1.3, .9, .6, 1.7, .8, 1.2, .45, 1.9, .65}},
                                  3.7);
  EXPECT_EQ(solution.FIT[0], 0x1.65e94dcb7519ep-3);
  EXPECT_EQ(solution.FIT[6], 0x1.e211bdd7eb75cp-2);
  EXPECT_EQ(solution.HDIAG[6], 0x1.1fe26ea493db0p-5);
  EXPECT_EQ(solution.EFFP, 0x1.68bc3cea32204p+1);
}

TEST(SmoothingSpline, SolvesTheBandedSystemOfThreePoints) {
  const Problem problem{{0, 1, 2}, {0, 3, 0}, {1, 1, 1}};
  const auto BAND = std::make_unique<Band>();
  const auto COEF = std::make_unique<Coefficients>();
  // SMTHS refuses three points, so its steps are called directly, QBAND first because it fills the
  // BAND and QTY that BNDSLV works from. By hand, the second difference of Y is -6 and the matrix
  // entry 6·0.5·6 + 0.5·4 = 20. Their quotient -0.3, spread by 1, -2, 1, gives -0.3, 0.6, -0.3.
  QBAND({problem.X, problem.Y, problem.DY}, *BAND, COEF->QTY);
  EXPECT_TRUE(BNDSLV(0.5, 3, *BAND, *COEF));
  EXPECT_THAT(Vector(COEF->QU.begin(), COEF->QU.begin() + 3), is_fractions({-3, 6, -3}, 10));
}

TEST(SmoothingSpline, RunsFromInterpolationToTheStraightLine) {
  Problem problem{{1, 2, 3, 4, 5, 6, 7}, {0, 0, 0, 0, 0, 0, 28}, Vector(7, 1)};
  // The least squares line is 4 + 3·(x - 4), with diagonal 1/7 + (x - 4)²/28, or 13/28 at the
  // ends. Scaling X changes neither, but at 1e-200 a product of two X underflows to 0.
  for (const double unit : {1.0, 1e-200}) {
    for (double& x : problem.X) x *= unit;
    EXPECT_EQ(solve(problem, 0).FIT, problem.Y);
    EXPECT_EQ(solve(problem, 0).EFFP, 7);

    const Solution line = solve(problem, std::numeric_limits<double>::infinity());
    EXPECT_THAT(line.FIT, Pointwise(DoubleNear(1e-12), Vector{-5, -2, 1, 4, 7, 10, 13}));
    EXPECT_THAT(line.HDIAG, is_fractions({13, 8, 5, 4, 5, 8, 13}, 28));
  }
}

TEST(SmoothingSpline, BothRoutesAgreeWithADenseSolve) {
  // The largest size comes first, so the smaller ones meet an object that has already held more
  // points.
  for (const int n : {40, 4, 5, 6, 17}) {
    for (const double LAMBDA : {1e-5, 1e-2, 10.0}) {
      SCOPED_TRACE(testing::Message() << n << " points, lambda " << LAMBDA);
      const Problem problem = uneven_problem(n);
      const Solution dense = solve_densely(problem, LAMBDA);
      expect_same(solve(problem, LAMBDA), dense, 1e-9);
      expect_same(solve_by_stable_route(problem, LAMBDA), dense, 1e-9);
    }
  }
}

TEST(SmoothingSpline, KeepsSixDigitsHoweverCloselyXLie) {
  for (int digits = 1; digits <= 14; ++digits) {
    SCOPED_TRACE(digits);
    // At 14 digits the short steps are 1e-15 to 5e-15 long, a few times the spacing of doubles
    // near 3.
    const Problem problem = uneven_problem(30, std::pow(10.0, -digits));
    expect_same(solve(problem, 0.01), solve_densely(problem, 0.01), 1e-6);
  }
}

TEST(SmoothingSpline, StableRouteKeepsItsDigitsUnderVeryUnevenWeights) {
  Problem problem = uneven_problem(12, 1e-6);
  // DY now runs from about e^-7 to e^7, so the weights 1/DY² can differ by a factor near e^28, or
  // 1.4e12.
  for (double& DY : problem.DY) DY = std::pow(DY, 7);
  for (double& x : problem.X) x *= 100;
  expect_same(solve_by_stable_route(problem, 1e-3), solve_densely(problem, 1e-3), 1e-8);
}

TEST(SmoothingSpline, MeetsSixtyDigitArithmeticOnClusteredX) {
  Problem problem{{}, {}, Vector(1000, 1)};
  for (int i = 0; i < 1000; ++i) {
    problem.X.push_back(std::floor(i / 10.0) / 10 + i % 10 * 1e-7);
    problem.Y.push_back(std::sin(problem.X.back()) + (7 * i % 11 - 5) / 10.0);
  }
  const auto BAND = std::make_unique<Band>();
  const auto COEF = std::make_unique<Coefficients>();
  QBAND({problem.X, problem.Y, problem.DY}, *BAND, COEF->QTY);
  // The argument is 1/(1 + n·LAMBDA) for the LAMBDA of 1 used below. The banded solve reports
  // failure here, so the figures that follow need the other route.
  EXPECT_FALSE(BNDSLV(1.0 / 1001, 1000, *BAND, *COEF));

  const Solution solution = solve(problem, 1);
  EXPECT_NEAR(solution.EFFP, 2.989457903, 1e-9);
  EXPECT_NEAR(solution.FIT.front(), 0.687526603, 1e-9);
  EXPECT_NEAR(solution.FIT.back(), 0.435709939, 1e-9);
}

TEST(SmoothingSpline, MeetsSixtyDigitArithmeticUnderUnevenWeights) {
  // The last three points weigh 1e4 times as much as the first two, so the fit follows them with a
  // slope near -99.6 and reaches 101.59 at X = 0, where Y is 1. That distance magnifies an error
  // in the slope.
  const Problem problem{{0, 1, 1.00001, 1.00011, 1.01011}, {1, 3, 3, 2, 0}, {1, 1, .01, .01, .01}};
  const Vector exact{101.59233768, 2.0029696648, 2.0019737040, 1.9920140965, 0.99605266871};
  EXPECT_THAT(solve(problem, 1000).FIT, Pointwise(DoubleNear(1e-8), exact));
}

TEST(SmoothingSpline, RefusesTooFewOrTooManyPoints) {
  // Four points, used above, are the fewest accepted, and 2000 are the most.
  for (const int n : {0, 3, 2001}) {
    EXPECT_THROW(solve(uneven_problem(n), 1), std::invalid_argument) << n;
  }
  EXPECT_GT(solve(uneven_problem(2000), 1).EFFP, 2);
}

}  // namespace
}  // namespace core
