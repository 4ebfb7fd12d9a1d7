// The leverages of a smoothing spline (Hutchinson and de Hoog 1985, Numerische Mathematik 47:99).
//
// In the notation of band_solver.h, the influence matrix that maps Y to the fitted values is
// I - C1·D²·Q·S·Q', where S is the inverse of B and C1 = 6(1 - PWT). A row of Q has three entries,
// so the diagonal needs only the middle five bands of S, and those follow from the factor of B in
// one backward pass.
#pragma once

#include <span>

#include "core/band_solver.h"

namespace core {

struct Influence {
  double TRACE;           ///< the sum of the diagonal
  double rounding_error;  ///< estimated, of the leverages and of FIT/DY relative to Y/DY
};

/// Fills `HDIAG`, the diagonal of the influence matrix, from `BAND` as BNDSLV left it. Needs from 4
/// to NMAX points.
Influence HATDIA(Band& BAND, std::span<const double> DY, double C1, std::span<double> HDIAG);

}  // namespace core
