/*
 * Checks spline fits and their scores against results reached another way: refitting without a
 * point, exact fractions and the equations that hold at the optimum. The helper fitted fills the
 * outputs with a marker before it runs a new fitter, so the tests can also tell which outputs were
 * left alone when a fit stopped early, failed or had no use for them. The last test checks the
 * text that PENLIK writes.
 */
#include "core/scored_fit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "core/penalized_likelihood.h"
#include "tests/support/helpers.h"

namespace core {
namespace {

using testing::Each;
using Vector = std::vector<double>;

// The marker is a possible ETA as well, from which a Poisson fit without passes still works out
// YHAT = exp(-7).
constexpr double kUntouched = -7;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Data {
  Vector X{0, 0.7, 1.1, 2.5, 3, 4.2, 4.9, 6};
  Vector Y{0.1, 0.25, 0.6, 0.5, 0.9, 0.7, 0.4, 0.3};
  std::vector<int> N{10, 4, 5, 2, 10, 10, 5, 1};
};

Fit fitted(const Data& data, double LAMBDA, const FitSettings& settings, bool IERR = false) {
  Fit fit(data.X.size());
  fit.YHAT = fit.ETA = Vector(data.X.size(), kUntouched);
  fit.EFFP = fit.GCV = fit.OCV = kUntouched;
  fit.ITER = static_cast<int>(kUntouched);
  fit.IERR = IERR;
  std::make_unique<SplineFitter>()->GLISP(LAMBDA, {data.X, data.Y, data.N}, settings, fit);
  return fit;
}

TEST(ScoredFit, OCVIsWhatLeavingEachPointOutGives) {
  constexpr double kStiffness = 2;
  const Data data;
  const std::size_t n = data.X.size();
  const auto spline = std::make_unique<SmoothingSpline>();
  double sum = 0;
  for (std::size_t out = 0; out < n; ++out) {
    // A point without weight is left out, and still has a fitted value.
    Vector DY;
    // The square of 1e100 sinks the weight to 1e-200, yet the point still counts in n = 8, so the
    // penalty n·LAMBDA stays at 2 as in the full fit.
    for (std::size_t i = 0; i < n; ++i) DY.push_back(i == out ? 1e100 : 1 / std::sqrt(data.N[i]));
    Vector FIT(n);
    Vector HDIAG(n);
    spline->SMTHS(kStiffness / 8, {data.X, data.Y, DY}, FIT, HDIAG);
    sum += data.N[out] * square(data.Y[out] - FIT[out]);
  }
  // The mean is over the 8 points, not over the sum of N, which is 47.
  EXPECT_NEAR(fitted(data, kStiffness / 8, {}).OCV, sum / 8, 1e-10);
}

TEST(ScoredFit, NormalFitHasExactScoresAndLeavesTheRestAlone) {
  const Fit fit = fitted({{1, 2, 3, 4, 5}, {0, 1, 0, 1, 0}, {1, 1, 1, 1, 1}}, 0.2, {}, true);
  // The fit is 6, 11, 12, 11, 6 over 23, so the squared residuals add up to (36 + 144 + 144 + 144
  // + 36) / 529 = 504/529, and 1046/391 is EFFP.
  EXPECT_NEAR(fit.GCV, 5 * (504.0 / 529) / square(5 - 1046.0 / 391), 1e-14);
  EXPECT_THAT(fit.ETA, Each(kUntouched));
  EXPECT_EQ(fit.ITER, kUntouched);
  EXPECT_TRUE(fit.IERR);
}

// At the optimum, the jump of f''' at each point is its residual N·(Y - MU) over n·LAMBDA, and f''
// is 0 outside the data. Integrating that must give back the changes of slope of ETA.
TEST(ScoredFit, ConvergedFitSatisfiesItsScoreEquations) {
  constexpr double LAMBDA = 0.05;
  const Data data;
  for (const Model MODEL : {Model::Binomial, Model::Poisson}) {
    const Fit fit = fitted(data, LAMBDA, {MODEL, 50, 1e-12});
    ASSERT_LT(fit.ITER, 50);
    double third = 0;
    double second = 0;
    double slope = 0;
    for (std::size_t i = 0; i < data.X.size(); ++i) {
      const double E = std::exp(fit.ETA[i]);
      EXPECT_DOUBLE_EQ(fit.YHAT[i], MODEL == Model::Binomial ? 1 / (1 + 1 / E) : E);
      third += data.N[i] * (data.Y[i] - fit.YHAT[i]) / (8 * LAMBDA);
      if (i + 1 == data.X.size()) break;

      const double h = data.X[i + 1] - data.X[i];
      // Within an interval ETA(i+1) = ETA(i) + h·slope + h²·second/2 + h³·third/6, solved here for
      // the slope at the left end.
      const double implied = (fit.ETA[i + 1] - fit.ETA[i]) / h - h * (second / 2 + third * h / 6);
      if (i > 0) {  // The first interval only sets the slope.
        EXPECT_NEAR(implied, slope, 1e-9);
      }
      slope = implied + h * (second + third * h / 2);
      second += third * h;
    }
    // By now third includes the last residual and second has reached the last point. Both must
    // vanish for f to go on as a straight line.
    EXPECT_NEAR(third, 0, 1e-9);
    EXPECT_NEAR(second, 0, 1e-9);
  }
}

TEST(ScoredFit, CountsItsPassesAndScoresWhereverTheyEnd) {
  const Data data;
  const Fit converged = fitted(data, 0.05, {Model::Binomial, 50, 0.005});
  ASSERT_GT(converged.ITER, 2);
  // A tolerance of 0 leaves the stop to the limit on passes, so the same ETA shows that ITER
  // counts the passes made.
  EXPECT_EQ(fitted(data, 0.05, {Model::Binomial, converged.ITER, 0}).ETA, converged.ETA);

  const Fit cut_short = fitted(data, 0.05, {Model::Binomial, 2, 0.005});
  EXPECT_EQ(cut_short.ITER, 2);
  EXPECT_FALSE(cut_short.IERR);
  EXPECT_NE(cut_short.GCV, converged.GCV);
  EXPECT_NEAR(cut_short.GCV, converged.GCV, 0.05 * converged.GCV);

  const Fit no_pass = fitted(data, 0.05, {Model::Poisson, 0, 0.005});
  EXPECT_EQ(no_pass.ITER, 0);
  EXPECT_THAT(no_pass.ETA, Each(kUntouched));
  EXPECT_THAT(no_pass.YHAT, Each(std::exp(kUntouched)));
  EXPECT_EQ(no_pass.EFFP, kUntouched);
  EXPECT_GT(no_pass.GCV, 0);

  // A constant Y is met at the start, and one pass is needed to see that nothing moves.
  const Data flat{.Y = Vector(8, 0.5)};
  EXPECT_EQ(fitted(flat, 0.05, {Model::Binomial, 50, 0.005}).ITER, 1);

  // The first pass moves these fits from the plain mean to a constant, one down and one up, which
  // is not yet convergence.
  for (const Vector& Y : {Vector{0.25, 1.75, 1.75, 0.25}, Vector{1.75, 0.25, 0.25, 1.75}}) {
    // The weights put the weighted means at 0.625 and 1.375, either side of the plain mean of 1. Y
    // is symmetric, so the straight line that an infinite LAMBDA forces is level.
    const Data level{{0, 1, 2, 3}, Y, {3, 1, 1, 3}};
    const Fit first_pass = fitted(level, kInfinity, {Model::Poisson, 1, 0.005});
    ASSERT_THAT(first_pass.ETA, Each(first_pass.ETA[0]));
    EXPECT_GT(fitted(level, kInfinity, {Model::Poisson, 9, 0.005}).ITER, 1);
  }
}

TEST(ScoredFit, FailureAtTheStartTouchesNothingButTheFlag) {
  EXPECT_FALSE(fitted({.Y = Vector(8, std::exp(14.99))}, 1, {Model::Poisson, 9, 0.005}).IERR);
  // The logarithm of the mean may not pass 15 either way, and a mean of -1 has no logarithm.
  for (const double Y : {std::exp(-15.01), std::exp(15.01), -1.0}) {
    const Fit fit = fitted({.Y = Vector(8, Y)}, 1, {Model::Poisson, 9, 0.005});
    EXPECT_TRUE(fit.IERR);
    EXPECT_THAT((Vector{fit.YHAT[0], fit.ETA[0], fit.EFFP, fit.GCV, fit.OCV, 1.0 * fit.ITER}),
                Each(kUntouched));
  }
}

TEST(ScoredFit, FailureInAPassLeavesThatPassButNoScores) {
  // A straight line parts the zeros from the ones and costs no penalty, so ETA grows until it
  // passes 15. ITER then reads as the limit.
  const Fit fit = fitted({.Y = {0, 0, 0, 0, 1, 1, 1, 1}}, 1, {Model::Binomial, 99, 0.005});
  EXPECT_TRUE(fit.IERR);
  EXPECT_EQ(fit.ITER, 99);
  EXPECT_GT(std::max(-fit.ETA.front(), fit.ETA.back()), 15);
  EXPECT_GT(fit.EFFP, 2);
  EXPECT_THAT((Vector{fit.YHAT.front(), fit.YHAT.back(), fit.GCV, fit.OCV}), Each(kUntouched));

  EXPECT_TRUE(fitted({}, std::nan(""), {Model::Binomial, 99, 0.005}).IERR);
}

TEST(ScoredFit, InterpolationHasNoScores) {
  // As LAMBDA nears 0, EFFP nears n, and GCV would divide by zero or by rounding noise. An
  // infinite score loses in a search for the smallest.
  for (const double LAMBDA : {0.0, 1e-14, std::nan("")}) {
    const Fit fit = fitted({}, LAMBDA, {});
    EXPECT_EQ(fit.GCV, kInfinity) << LAMBDA;
    EXPECT_EQ(fit.OCV, kInfinity) << LAMBDA;
  }
  EXPECT_LT(fitted({}, 1e-9, {}).GCV, kInfinity);
}

TEST(PenalizedLikelihood, IsWrittenToTheResultsFile) {
  // With ETA of 0 and ln 3, the binomial terms are 2·(0 - ln 2) and ln 3 - ln 4, together
  // ln(3/16). The Poisson terms are 2·(0 - 1) and ln 3 - 3. The penalty takes 1/2 from both.
  const Data data{{1, 2}, {0.5, 1}, {2, 1}};
  const auto record = [&](Model MODEL) {
    return support::written_to_file([&](const recordio::Unit& file) {
      PENLIK(file, {data.X, data.Y, data.N}, Vector{0, std::log(3)}, MODEL, 2, 0.25);
    });
  };
  // ln(3/16) - 1/2, and ln 3 - 11/2.
  EXPECT_EQ(record(Model::Binomial), " Penalized likelihood =         -2.17397643357170\r\n");
  EXPECT_EQ(record(Model::Poisson), " Penalized likelihood =         -4.40138771133190\r\n");
}

}  // namespace
}  // namespace core
