// From the cases of a data file to the points of a fit.
#pragma once

#include <vector>

#include "core/points.h"

namespace estimator {

/// Parallel arrays with an entry for each case or, after GROUPX, for each point.
struct Cases {
  std::vector<double> X;  ///< trait value
  std::vector<double> Y;  ///< response, or the mean response of N individuals
  std::vector<int> N;     ///< count; 0 for the cases of the pair layout

  core::Points points() const { return {X, Y, N}; }
};

/// Sorts the cases by X.
void SORTXY(Cases& data);

/// Merges sorted cases with equal X into points. A count below 1 is taken as 1, the counts are
/// summed and Y is their weighted mean. Without any case there is still one point, of count 0,
/// so an empty file is reported as one X-value and then stops the run for want of variance.
Cases GROUPX(const Cases& data);

}  // namespace estimator
