// What the programs want to know about one array of their cases.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace cases {

struct Moments {
  float XMEAN;
  float XVAR;
};

/// The mean and the unbiased variance of the values `VAL`, each counted `N` times. The counts must
/// add up to at least 2.
///
/// Both come from sums and sums of squares held in single precision. Two passes in double precision
/// take over where those overflow, cancel by more than ten of their 24 bits, or give a variance
/// that is off by more than a thousandth, as rounding that piles up over many cases can.
Moments MEANVR(std::span<const double> VAL, std::span<const int> N);
Moments MEANVR(std::span<const float> VAL, std::span<const int> N);

/// Whether there is no variance: all the values are equal, or there are none.
bool NOVAR(std::span<const double> VAL);

/// The number of individuals behind the cases.
int total_count(std::span<const int> N);

/// The number, counted from 1, of the first case whose X is above that of the next.
template <class Real>
std::optional<int> first_case_out_of_order(const std::vector<Real>& X) {
  const auto next = std::is_sorted_until(X.begin(), X.end());
  if (next == X.end()) return std::nullopt;
  return static_cast<int>(next - X.begin());
}

}  // namespace cases
