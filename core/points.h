// The data of a fit, and how many there may be.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace core {

/// The limits on NPTS, the number of points of a fit.
inline constexpr std::size_t kFewestPoints = 4;
inline constexpr std::size_t NMAX = 2000;

/// A work array with a row for each point.
using Column = std::array<double, NMAX>;

/// One entry per distinct trait value, X strictly increasing.
struct Points {
  std::span<const double> X;  ///< trait value
  std::span<const double> Y;  ///< mean response
  std::span<const int> N;     ///< individuals behind the mean, at least 1
};

/// What one smoothing step works on, X strictly increasing.
struct WeightedPoints {
  std::span<const double> X;
  std::span<const double> Y;
  std::span<const double> DY;  ///< standard deviation of Y, above 0; the weight is 1/DY²
};

constexpr double square(double value) { return value * value; }

}  // namespace core
