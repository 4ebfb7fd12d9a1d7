/*
 * Fits one spline for a given LAMBDA and scores it by cross-validation. GLISP checks the sizes,
 * takes either the single weighted step or the reweighted passes, and ends in the scoring. Both
 * routes leave the leverages of their last smoothing step in HDIAG, which the scoring reads, so it
 * has to follow them. The passes share the member arrays, so one fitter cannot run two fits at
 * once.
 */
#include "core/scored_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace core {
namespace {

/// False for a value that is not a number, too.
bool within_bounds(double ETA) { return std::abs(ETA) <= 15; }

// Sets the largest change against the range of ETA: a change of 0.01 over a range of 4 gives
// 0.0025, which passes a TOL of 0.005.
bool has_converged(std::span<const double> ETA, const Column& ETAOLD, double TOL) {
  double EMIN = ETA.front();
  double EMAX = ETA.front();
  double DMAX = 0;  // largest change
  for (std::size_t i = 0; i < ETA.size(); ++i) {
    EMIN = std::min(EMIN, ETA[i]);
    EMAX = std::max(EMAX, ETA[i]);
    DMAX = std::max(DMAX, std::abs(ETAOLD[i] - ETA[i]));
  }
  // A constant ETA has no range to divide by, so only an exact repeat counts as converged.
  if (EMAX == EMIN) return DMAX == 0;
  const double CONVM = DMAX / (EMAX - EMIN);
  return CONVM < TOL;
}

}  // namespace

void SplineFitter::GLISP(double LAMBDA, const Points& points, const FitSettings& settings,
                         Fit& fit) {
  require_fit_size(points.X.size(),
                   {points.Y.size(), points.N.size(), fit.YHAT.size(), fit.ETA.size()});
  if (settings.MODEL == Model::Normal) {
    fit_normal(LAMBDA, points, fit);
  } else if (!fit_iteratively(LAMBDA, points, settings, fit)) {
    // ETA, EFFP and ITER may by now hold values from the failed passes.
    fit.IERR = true;
    return;
  }
  score(points, settings.MODEL, fit);
}

void SplineFitter::fit_normal(double LAMBDA, const Points& points, Fit& fit) {
  const std::size_t NPTS = points.X.size();
  // SMTHS weights by 1/DY², so this makes the weight the count: N = 4 gives a deviation of 0.5 and
  // a weight of 4.
  for (std::size_t i = 0; i < NPTS; ++i) SDW[i] = 1 / std::sqrt(points.N[i]);
  fit.EFFP = spline_.SMTHS(LAMBDA, {points.X, points.Y, std::span(SDW).first(NPTS)}, fit.YHAT,
                           std::span(HDIAG).first(NPTS));
}

bool SplineFitter::fit_iteratively(double LAMBDA, const Points& points, const FitSettings& settings,
                                   Fit& fit) {
  const std::size_t NPTS = points.X.size();
  const WeightedPoints working{points.X, std::span(ZWORK).first(NPTS), std::span(SDW).first(NPTS)};
  if (!start_from_mean(points, settings.MODEL)) return false;

  // Stands if no pass converges, so an ITER equal to MAXIT can also mean convergence on the last
  // pass.
  fit.ITER = settings.MAXIT;
  for (int pass = 1; pass <= settings.MAXIT; ++pass) {
    // Has to read ETA, and save it in ETAOLD, before SMTHS overwrites it.
    if (pass > 1) relinearise(points, fit.ETA, settings.MODEL);
    fit.EFFP = spline_.SMTHS(LAMBDA, working, fit.ETA, std::span(HDIAG).first(NPTS));
    // Comes before the convergence test, where std::max would pass over a change that is not a
    // number.
    if (!std::all_of(fit.ETA.begin(), fit.ETA.end(), within_bounds)) return false;
    if (has_converged(fit.ETA, ETAOLD, settings.TOL)) {
      fit.ITER = pass;
      break;
    }
  }
  for (std::size_t i = 0; i < NPTS; ++i) fit.YHAT[i] = INVLNK(fit.ETA[i], settings.MODEL);
  return true;
}

/// Sets up the first pass from a constant fit. False if that is out of bounds already.
bool SplineFitter::start_from_mean(const Points& points, Model MODEL) {
  const double YBAR = plain_mean(points.Y);
  const double ETA0 = LINKF(YBAR, MODEL);
  // A mean of 0, or of 1 under the Binomial model, has an infinite ETA0 and stops here.
  if (!within_bounds(ETA0)) return false;

  const double V0 = VARFN(ETA0, MODEL);
  for (std::size_t i = 0; i < points.Y.size(); ++i) {
    ETAOLD[i] = ETA0;
    // With a Binomial YBAR of 0.5, ETA0 is 0 and V0 is 0.25, so Y = 0.75 becomes 1.
    ZWORK[i] = (points.Y[i] - YBAR) / V0 + ETA0;
    SDW[i] = std::sqrt(1 / (points.N[i] * V0));
  }
  return true;
}

/// Sets up a later pass from the linear predictor of the one before.
void SplineFitter::relinearise(const Points& points, std::span<const double> ETA, Model MODEL) {
  for (std::size_t i = 0; i < ETA.size(); ++i) {
    const double MU = INVLNK(ETA[i], MODEL);
    const double V = variance_at_mean(MU, MODEL);
    ETAOLD[i] = ETA[i];
    ZWORK[i] = (points.Y[i] - MU) / V + ETA[i];
    SDW[i] = std::sqrt(1 / (points.N[i] * V));
  }
}

void SplineFitter::score(const Points& points, Model MODEL, Fit& fit) const {
  double squares = 0;
  double left_out_squares = 0;
  for (std::size_t i = 0; i < points.Y.size(); ++i) {
    const double R = points.Y[i] - fit.YHAT[i];
    const double W =
        MODEL == Model::Normal ? points.N[i] : points.N[i] / variance_at_mean(fit.YHAT[i], MODEL);
    // The division gives the residual the point would have if it were left out of the fit: a
    // leverage of 0.5 doubles it.
    left_out_squares += W * square(R / (1 - HDIAG[i]));
    squares += W * square(R);
  }

  // The scores of a fit that interpolates are 0/0 or rounding noise. As infinity, neither they nor
  // a score that is not a number can win a search.
  const auto n = static_cast<double>(points.Y.size());
  const bool interpolates = n - fit.EFFP < 1e-9 * n;
  const auto checked = [&](double value) {
    return interpolates || std::isnan(value) ? std::numeric_limits<double>::infinity() : value;
  };
  fit.GCV = checked(squares * n / square(n - fit.EFFP));
  fit.OCV = checked(left_out_squares / n);
}

double plain_mean(std::span<const double> Y) {
  return std::accumulate(Y.begin(), Y.end(), 0.0) / static_cast<double>(Y.size());
}

}  // namespace core
