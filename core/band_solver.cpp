#include "core/band_solver.h"

namespace core {
namespace {

/// Multiplies out Q'D²Q from the columns of D·Q.
void form_QDQ(std::size_t n, Band& BAND) {
  const Column& before = BAND.DQ_before;
  const Column& at = BAND.DQ_at;
  const Column& after = BAND.DQ_after;
  auto& [diagonal, first, second] = BAND.QDQ;

  for (std::size_t i = 1; i < n - 1; ++i) {
    diagonal[i] = square(at[i]) + square(before[i]) + square(after[i]);
  }
  for (std::size_t i = 1; i < n - 2; ++i) first[i] = before[i + 1] * at[i] + at[i + 1] * after[i];
  for (std::size_t i = 1; i < n - 3; ++i) second[i] = before[i + 2] * after[i];
  first[n - 2] = second[n - 3] = second[n - 2] = 0;
}

/// Factors B row by row, and on the way solves L·z = QTY into USOL. Each pivot waits for the one
/// before, so the rest of the row's work costs nothing extra here.
bool factor_and_substitute(double PWT, std::size_t n, Band& BAND, Coefficients& COEF) {
  /// What a finished row hands to the two below it.
  struct Row {
    double first = 0;   ///< its entry (i,i+1) after elimination
    double second = 0;  ///< its entry (i,i+2)
    double L_first = 0;
    double L_second = 0;
    double z = 0;
  };

  const double C1 = penalty_factor(PWT);
  const Column& H = BAND.H;
  Row above;
  Row two_above;
  bool pivots_positive = true;
  for (std::size_t i = 1; i < n - 1; ++i) {
    const double B_diagonal = C1 * BAND.QDQ.diagonal[i] + 2 * PWT * (H[i] + H[i - 1]);
    const double B_first = C1 * BAND.QDQ.first[i] + PWT * H[i];
    const double B_second = C1 * BAND.QDQ.second[i];

    const double pivot =
        B_diagonal - two_above.L_second * two_above.second - above.L_first * above.first;
    const double first = B_first - above.L_first * above.second;
    const double z = COEF.QTY[i] - above.z * above.L_first - two_above.z * two_above.L_second;
    two_above = above;
    above = {first, B_second, first / pivot, B_second / pivot, z};

    pivots_positive &= pivot > 0;
    BAND.pivot[i] = pivot;
    BAND.L_first[i] = above.L_first;
    BAND.L_second[i] = above.L_second;
    COEF.USOL[i] = z;
  }
  BAND.L_first[n - 2] = 0;  // It lies outside L.
  return pivots_positive;
}

/// Solves diag(pivot)·L'·u = z in place.
void substitute_back(std::size_t n, const Band& BAND, Column& USOL) {
  double below = 0;
  double two_below = 0;
  for (std::size_t i = n - 2; i >= 1; --i) {
    const double u =
        USOL[i] / BAND.pivot[i] - BAND.L_first[i] * below - BAND.L_second[i] * two_below;
    USOL[i] = u;
    two_below = below;
    below = u;
  }
  USOL[0] = USOL[n - 1] = 0;
}

/// Turns the slopes of the n-1 intervals into the change of slope at each of the n points, taking
/// the slope as 0 outside. That is Q'v at the inner points, and Q·v for a v that is 0 at the ends.
void slope_changes(std::span<const double> v, const Column& H, Column& changes) {
  const std::size_t n = v.size();
  Column& slope_before = changes;  // Each entry is replaced when it is no longer needed.
  slope_before[0] = 0;
  for (std::size_t i = 1; i < n; ++i) slope_before[i] = (v[i] - v[i - 1]) / H[i - 1];
  for (std::size_t i = 0; i < n - 1; ++i) changes[i] = slope_before[i + 1] - slope_before[i];
  changes[n - 1] = -slope_before[n - 1];
}

}  // namespace

void QBAND(const WeightedPoints& points, Band& BAND, Column& QTY) {
  const auto [X, Y, DY] = points;
  const std::size_t n = X.size();
  Column& H = BAND.H;

  for (std::size_t i = 0; i < n - 1; ++i) H[i] = X[i + 1] - X[i];
  for (std::size_t i = 1; i < n - 1; ++i) {
    BAND.DQ_before[i] = DY[i - 1] / H[i - 1];
    BAND.DQ_at[i] = -(DY[i] / H[i]) - DY[i] / H[i - 1];
    BAND.DQ_after[i] = DY[i + 1] / H[i];
  }
  form_QDQ(n, BAND);
  slope_changes(Y, H, QTY);
}

bool BNDSLV(double PWT, std::size_t NPTS, Band& BAND, Coefficients& COEF) {
  const bool pivots_positive = factor_and_substitute(PWT, NPTS, BAND, COEF);
  substitute_back(NPTS, BAND, COEF.USOL);
  slope_changes(std::span(COEF.USOL).first(NPTS), BAND.H, COEF.QU);
  return pivots_positive;
}

}  // namespace core
