// The linear system of the smoothing spline (Reinsch 1967, Numerische Mathematik 10:177).
//
// With the n points numbered from 0, H(i) = X(i+1) - X(i) and D = diag(DY):
//
//   Q   n × (n-2); column i has 1/H(i-1), -1/H(i-1) - 1/H(i) and 1/H(i) in rows i-1, i and i+1
//   R   tridiagonal; R(i,i) = 2(H(i-1) + H(i)) and R(i,i+1) = H(i)
//   B   6(1 - PWT)·Q'D²Q + PWT·R, symmetric and positive definite with five bands
//
// The columns of Q, and the rows and columns of R and B, are those of the inner points, 1 to n-2.
// The order of the operations here decides the last digits of the results.
#pragma once

#include <cstddef>

#include "core/points.h"

namespace core {

/// The middle of a symmetric matrix. Entries that fall outside the matrix are 0.
struct SymmetricBand {
  Column diagonal;
  Column first;   ///< (i,i+1)
  Column second;  ///< (i,i+2)
};

/// The banded matrices of one fit.
struct Band {
  Column H;

  /// Column i of D·Q: its entries in rows i-1, i and i+1.
  Column DQ_before;
  Column DQ_at;
  Column DQ_after;

  SymmetricBand QDQ;  ///< Q'D²Q

  /// B = L·diag(pivot)·L', with L unit lower triangular.
  Column pivot;
  Column L_first;   ///< L(i+1,i)
  Column L_second;  ///< L(i+2,i)

  SymmetricBand S;  ///< the inverse of B
};

/// The vectors of one fit.
struct Coefficients {
  Column QTY;   ///< Q'Y
  Column USOL;  ///< solves B·USOL = QTY, and is 0 at both ends; 6·PWT·USOL is the spline's f''
  Column QU;    ///< Q·USOL
};

/// C1, the factor of Q'D²Q in B, and of D²·Q·USOL in the residuals.
constexpr double penalty_factor(double PWT) { return 6 * (1 - PWT); }

/// Sets up H, Q'D²Q and `QTY`. Needs from 3 to NMAX points.
void QBAND(const WeightedPoints& points, Band& BAND, Column& QTY);

/// Factors B and solves for USOL and QU. Returns false if rounding has made a pivot that is not
/// positive, which leaves the results meaningless.
bool BNDSLV(double PWT, std::size_t NPTS, Band& BAND, Coefficients& COEF);

}  // namespace core
