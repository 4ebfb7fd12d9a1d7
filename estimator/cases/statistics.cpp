/*
 * Computes count-weighted moments in two ways and chooses between them, and answers two simpler
 * questions about an array. Both MEANVR overloads go through moments_of, which prefers the single
 * precision result and uses the double precision one as its check and its replacement.
 */
#include "estimator/cases/statistics.h"

#include <cmath>
#include <functional>
#include <numeric>

namespace cases {
namespace {

template <class Real>
std::optional<Moments> from_single_precision_sums(std::span<const Real> VAL,
                                                  std::span<const int> N) {
  float S1 = 0;
  float S2 = 0;
  float SN = 0;
  for (std::size_t i = 0; i < VAL.size(); ++i) {
    const double count = N[i];
    const Real square = VAL[i] * VAL[i];
    S1 = static_cast<float>(S1 + count * VAL[i]);
    S2 = static_cast<float>(S2 + count * square);
    SN = static_cast<float>(SN + count);
  }

  const float S1_squared = S1 * S1;
  const double total = SN;
  const double squares_about_mean = S2 - S1_squared / total;
  // Overflow shows up as a value that is not finite. The factor 1024 is 2 to the 10th, the ten
  // bits of cancellation allowed: for 100 and 101 the difference is 20201 - 20200.5 = 0.5, below
  // 20201/1024 = 19.7, so the sums are rejected.
  if (!std::isfinite(squares_about_mean) || squares_about_mean < S2 / 1024.0) return std::nullopt;
  return Moments{S1 / SN, static_cast<float>(squares_about_mean / (total - 1))};
}

template <class Real>
Moments from_two_passes(std::span<const Real> VAL, std::span<const int> N) {
  const double total = total_count(N);
  double sum = 0;
  // The value is widened before the product, which would otherwise be rounded to single precision
  // when Real is float.
  for (std::size_t i = 0; i < VAL.size(); ++i) sum += N[i] * double{VAL[i]};
  const double mean = sum / total;

  double squares_about_mean = 0;
  for (std::size_t i = 0; i < VAL.size(); ++i) {
    const double deviation = VAL[i] - mean;
    squares_about_mean += N[i] * (deviation * deviation);
  }
  return {static_cast<float>(mean), static_cast<float>(squares_about_mean / (total - 1))};
}

template <class Real>
Moments moments_of(std::span<const Real> VAL, std::span<const int> N) {
  const std::optional<Moments> summed = from_single_precision_sums(VAL, N);
  const Moments precise = from_two_passes(VAL, N);
  const double variance = precise.XVAR;
  return summed && std::abs(summed->XVAR - variance) <= variance / 1000 ? *summed : precise;
}

}  // namespace

Moments MEANVR(std::span<const double> VAL, std::span<const int> N) { return moments_of(VAL, N); }

Moments MEANVR(std::span<const float> VAL, std::span<const int> N) { return moments_of(VAL, N); }

bool NOVAR(std::span<const double> VAL) {
  // Looks for a neighbouring pair that differs; 2, 2, 3 has one, so the answer is false. A single
  // value has no pair and counts as no variance.
  return std::adjacent_find(VAL.begin(), VAL.end(), std::not_equal_to<>()) == VAL.end();
}

int total_count(std::span<const int> N) { return std::accumulate(N.begin(), N.end(), 0); }

}  // namespace cases
