// The weighted cubic smoothing spline: for n points, the function f that minimises
//
//   (1/n)·Σ((Y - f(X))/DY)² + LAMBDA·∫f''².
//
// It comes from Reinsch's banded system (band_solver.h), which weighs the residuals by
// PWT = 1/(n·LAMBDA + 1) and the roughness by 1 - PWT. That system loses all its digits when some X
// lie close together, so its rounding error is estimated, and above 1e-6 the same spline is
// computed by the stable route of state_space_smoother.h. The estimate is relative to each point's
// DY, so it is first multiplied by max(DY)/min(DY): an error that starts at a heavy point grows by
// up to that much at a light one.
#pragma once

#include <span>

#include "core/band_solver.h"
#include "core/points.h"
#include "core/state_space_smoother.h"

namespace core {

/// Throws std::invalid_argument unless there are from 4 to NMAX points, and as many entries in
/// each of the other arrays.
void require_fit_size(std::size_t NPTS, std::initializer_list<std::size_t> other_sizes);

/// Owns the work arrays, so a fit allocates nothing. Nothing is carried from one fit to the next.
class SmoothingSpline {
 public:
  /// Fits the spline for a `LAMBDA` from 0 to infinity, in time linear in the number of points.
  /// Fills `FIT`, its values at X, and `HDIAG`, the diagonal of the influence matrix that maps Y to
  /// FIT. Returns EFFP, the trace of that matrix, which is the effective number of parameters.
  double SMTHS(double LAMBDA, const WeightedPoints& points, std::span<double> FIT,
               std::span<double> HDIAG);

 private:
  Band BAND{};          ///< matrices of the banded system
  Coefficients COEF{};  ///< its vectors
  StateSpaceSmoother stable_route_;
};

}  // namespace core
