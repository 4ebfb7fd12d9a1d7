#include "core/influence_diagonal.h"

#include <cmath>
#include <numeric>

namespace core {
namespace {

/// Fills S from the last row of B upwards, with zeros in the rows of the two end points. Returns
/// the estimate of the rounding error: each diagonal entry of B is uncertain in its last place, and
/// S carries that into the results.
double invert_central_band(std::size_t n, double C1, Band& BAND) {
  constexpr double kUnitRoundoff = 0x1p-53;
  SymmetricBand& S = BAND.S;
  S.diagonal[0] = S.first[0] = S.second[0] = S.diagonal[n - 1] = 0;

  double diagonal_below = 0;
  double first_below = 0;
  double diagonal_two_below = 0;
  double amplification = 0;
  for (std::size_t i = n - 2; i >= 1; --i) {
    const double L_first = BAND.L_first[i];
    const double L_second = BAND.L_second[i];
    const double second = -first_below * L_first - diagonal_two_below * L_second;
    const double first = -diagonal_below * L_first - first_below * L_second;
    const double diagonal = 1 / BAND.pivot[i] - first * L_first - second * L_second;
    amplification += std::abs(diagonal * C1 * BAND.QDQ.diagonal[i]);

    S.second[i] = second;
    S.first[i] = first_below = first;
    diagonal_two_below = diagonal_below;
    S.diagonal[i] = diagonal_below = diagonal;
  }
  return kUnitRoundoff * amplification;
}

/// (Q·S·Q')(r,r) for an inner point r. QL, QM and QR are the left, middle and right entries of row
/// r of Q.
double QSQ_diagonal(const Band& BAND, std::size_t r) {
  const auto& [diagonal, first, second] = BAND.S;
  const double QL = 1 / BAND.H[r - 1];
  const double QR = 1 / BAND.H[r];
  const double QM = -QR - QL;
  const double left = diagonal[r - 1] * QL + first[r - 1] * QM + second[r - 1] * QR;
  const double middle = first[r - 1] * QL + diagonal[r] * QM + first[r] * QR;
  const double right = second[r - 1] * QL + first[r] * QM + diagonal[r + 1] * QR;
  return left * QL + middle * QM + right * QR;
}

}  // namespace

Influence HATDIA(Band& BAND, std::span<const double> DY, double C1, std::span<double> HDIAG) {
  const std::size_t n = DY.size();
  const double rounding_error = invert_central_band(n, C1, BAND);

  // The first and the last row of Q have one entry each.
  const auto end_leverage = [&](std::size_t end, std::size_t neighbour, double Q) {
    return 1 - C1 * square(DY[end]) * (BAND.S.diagonal[neighbour] * Q) * Q;
  };
  HDIAG[0] = end_leverage(0, 1, 1 / BAND.H[0]);
  for (std::size_t r = 1; r < n - 1; ++r) {
    HDIAG[r] = 1 - C1 * square(DY[r]) * QSQ_diagonal(BAND, r);
  }
  HDIAG[n - 1] = end_leverage(n - 1, n - 2, 1 / BAND.H[n - 2]);

  return {std::accumulate(HDIAG.begin(), HDIAG.end(), 0.0), rounding_error};
}

}  // namespace core
