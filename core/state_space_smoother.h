// The smoothing spline by a route that keeps its digits however closely the X values lie
// (Wecker and Ansley 1983, Journal of the American Statistical Association 78:81).
//
// The spline is the smoothed mean of a state (f, f') which, over an interval h, moves by
// T = [[1, h], [0, 1]] plus noise of covariance W = [[h³/3, h²/2], [h²/2, h]] / stiffness. At each
// point f is observed with weight 1/DY², and the prior is flat. An information filter runs in from
// each end; at a point, what the two know and the point's own observation add up to the fit.
// Nothing is divided by h.
#pragma once

#include <array>
#include <span>

#include "core/points.h"

namespace core {

/// What some observations say about the state: its mean solves J·(f, f') = b.
struct Information {
  double J11 = 0;
  double J12 = 0;
  double J22 = 0;
  double b1 = 0;
  double b2 = 0;

  // These follow from J and b, but only by subtractions that cancel, so they are carried along.
  double determinant = 0;  ///< of J
  double level = 0;        ///< the mean of f, times the determinant
  double slope = 0;        ///< the mean of f', times the determinant
};

class StateSpaceSmoother {
 public:
  /// Minimises Σ((Y - f(X))/DY)² + stiffness·∫f''², for a stiffness above 0 and at most NMAX
  /// points. Fills the fitted values and the leverages, and returns the sum of the leverages.
  double smooth(double stiffness, const WeightedPoints& points, std::span<double> FIT,
                std::span<double> HDIAG);

 private:
  Column weight_{};

  /// At each point, what all the points to one side of it say. The slope is taken in the direction
  /// in which the filter runs.
  std::array<Information, NMAX> from_left_;
  std::array<Information, NMAX> from_right_;
};

}  // namespace core
