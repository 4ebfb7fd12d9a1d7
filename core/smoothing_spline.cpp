/*
 * Computes a smoothing spline by the banded system and falls back on the state-space smoother when
 * the result is too inexact. The order is fixed: QBAND sets up the bands, BNDSLV factors them and
 * solves, and HATDIA needs that factor for the leverages. Each route fills FIT and HDIAG
 * completely, so the fallback overwrites what the banded one left there.
 */
#include "core/smoothing_spline.h"

#include <algorithm>
#include <stdexcept>

#include "core/influence_diagonal.h"

namespace core {
namespace {

/// The largest standard deviation over the smallest: exactly 1 if the weights are equal.
double unevenness(std::span<const double> DY) {
  double smallest = DY.front();
  double largest = DY.front();
  for (const double deviation : DY) {
    smallest = std::min(smallest, deviation);
    largest = std::max(largest, deviation);
  }
  return largest / smallest;
}

}  // namespace

void require_fit_size(std::size_t NPTS, std::initializer_list<std::size_t> other_sizes) {
  if (NPTS < kFewestPoints || NPTS > NMAX) {
    throw std::invalid_argument("a spline needs from 4 to NMAX points");
  }
  for (const std::size_t size : other_sizes) {
    if (size != NPTS) throw std::invalid_argument("the arrays of a fit differ in length");
  }
}

double SmoothingSpline::SMTHS(double LAMBDA, const WeightedPoints& points, std::span<double> FIT,
                              std::span<double> HDIAG) {
  constexpr double kToleratedError = 1e-6;
  const auto [X, Y, DY] = points;
  const std::size_t NPTS = X.size();
  require_fit_size(NPTS, {Y.size(), DY.size(), FIT.size(), HDIAG.size()});

  const double stiffness = static_cast<double>(NPTS) * LAMBDA;
  // 100 points and a LAMBDA of 0.01 give a stiffness of 1, a PWT of 0.5 and a C1 of 3.
  const double PWT = 1 / (stiffness + 1);
  const double C1 = penalty_factor(PWT);

  // Without a penalty the spline interpolates, even where the bands would overflow.
  if (C1 == 0) {
    std::copy(Y.begin(), Y.end(), FIT.begin());
    std::fill(HDIAG.begin(), HDIAG.end(), 1.0);
    return static_cast<double>(NPTS);
  }

  QBAND(points, BAND, COEF.QTY);
  if (BNDSLV(PWT, NPTS, BAND, COEF)) {
    for (std::size_t i = 0; i < NPTS; ++i) FIT[i] = Y[i] - C1 * square(DY[i]) * COEF.QU[i];
    const auto [TRACE, rounding_error] = HATDIA(BAND, DY, C1, HDIAG);
    // An estimate that is not a number fails this comparison too, and so goes to the stable route.
    if (rounding_error * unevenness(DY) <= kToleratedError) return TRACE;
  }
  return stable_route_.smooth(stiffness, points, FIT, HDIAG);
}

}  // namespace core
