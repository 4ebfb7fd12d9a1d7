#include "core/state_space_smoother.h"

#include <algorithm>

namespace core {
namespace {

Information observed(Information known, double weight, double Y) {
  known.determinant += weight * known.J22;
  known.level += weight * Y * known.J22;
  known.slope += weight * (known.b2 - Y * known.J12);
  known.J11 += weight;
  known.b1 += weight * Y;
  return known;
}

/// The same knowledge an interval h further on. With M = T⁻ᵀ·J·T⁻¹ and A = I + M·W, J becomes
/// A⁻¹·M, b becomes A⁻¹·T⁻ᵀ·b, and the mean moves by T. Here that is multiplied out. J12 is never
/// positive, so each sum for J has terms of one sign.
inline Information advanced(const Information& known, double h, double flexibility) {
  const auto [J11, J12, J22, b1, b2, determinant, level, slope] = known;
  const double W22 = h * flexibility;
  const double W12 = h * W22 / 2;
  const double W11 = h * h * W22 * (1.0 / 3);
  const double W_determinant = W12 * W12 * (1.0 / 3);
  const double M12 = J12 - h * J11;
  const double M22 = J22 - h * (J12 + M12);
  const double shrink =  // 1 / det A
      1 / (1 + J11 * W11 - 2 * J12 * W12 + J22 * W22 + determinant * W_determinant);

  return {.J11 = (J11 + determinant * W22) * shrink,
          .J12 = (M12 - determinant * W12) * shrink,
          .J22 = (M22 + determinant * W11) * shrink,
          .b1 = (b1 + level * W22 + slope * W12) * shrink,
          .b2 = (b2 - h * b1 - level * W12 - slope * W11 / 2) * shrink,
          .determinant = determinant * shrink,
          .level = (level + h * slope) * shrink,
          .slope = slope * shrink};
}

struct FittedPoint {
  double value;
  double leverage;
};

/// Adds up what is known of a point from its two sides, whose slopes have opposite signs, and from
/// its own observation.
FittedPoint fitted(const Information& left, const Information& right, double weight, double Y) {
  const double own = weight * (left.J22 + right.J22);
  const double determinant = left.determinant + right.determinant + left.J11 * right.J22 +
                             right.J11 * left.J22 + 2 * left.J12 * right.J12 + own;
  const double level = left.level + right.level + left.b1 * right.J22 + right.b1 * left.J22 +
                       left.b2 * right.J12 + right.b2 * left.J12 + own * Y;
  return {level / determinant, own / determinant};
}

}  // namespace

double StateSpaceSmoother::smooth(double stiffness, const WeightedPoints& points,
                                  std::span<double> FIT, std::span<double> HDIAG) {
  const auto [X, Y, DY] = points;
  const std::size_t n = X.size();
  for (std::size_t i = 0; i < n; ++i) weight_[i] = 1 / square(DY[i]);

  // A range of X below 1 is stretched to 1, or the squares of its intervals might underflow.
  const double stretch = 1 / std::clamp(X.back() - X.front(), 1e-300, 1.0);
  const double flexibility = 1 / (stiffness * stretch * stretch * stretch);

  // The two filters share a loop so that one can work while the other waits for its division.
  from_left_[0] = from_right_[n - 1] = {};
  for (std::size_t i = 0, j = n - 1; j > 0; ++i, --j) {
    from_left_[i + 1] = advanced(observed(from_left_[i], weight_[i], Y[i]),
                                 (X[i + 1] - X[i]) * stretch, flexibility);
    from_right_[j - 1] = advanced(observed(from_right_[j], weight_[j], Y[j]),
                                  (X[j] - X[j - 1]) * stretch, flexibility);
  }

  double trace = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto [value, leverage] = fitted(from_left_[i], from_right_[i], weight_[i], Y[i]);
    FIT[i] = value;
    HDIAG[i] = leverage;
    trace += leverage;
  }
  return trace;
}

}  // namespace core
