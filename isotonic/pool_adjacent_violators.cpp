#include "isotonic/pool_adjacent_violators.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "estimator/cases/statistics.h"

namespace isotonic {
namespace {

/// The cases from `first` to `last`, both included.
struct Block {
  std::size_t first;
  std::size_t last;
};

/// Whether the fitted value `A` of an earlier case is in order with `B` of a later one.
template <class Real>
bool INORD(Real A, Real B, Direction IOPT) {
  return (IOPT == Direction::OPT_NONDEC && A <= B) || (IOPT == Direction::OPT_NONINC && A >= B);
}

/// The weighted mean of `merged`, whose left block ends at case M. The sum runs outwards from
/// there, over the right block and then over the left, and is rounded to `Sum` at every case.
template <class Sum, class Real, class Weight>
Real merged_mean(std::span<Real> YISO, std::size_t M, Block merged, Weight weight) {
  Sum SUM = 0;
  double NSUM = 0;
  const auto add = [&](std::size_t j) {
    SUM = static_cast<Sum>(SUM + weight(j) * double{YISO[j]});
    NSUM += weight(j);
  };
  for (std::size_t j = M + 1; j <= merged.last; ++j) add(j);
  for (std::size_t j = M + 1; j > merged.first; --j) add(j - 1);
  return static_cast<Real>(SUM / NSUM);
}

/// Merges the block that ends at case `M` with the one that begins after it.
template <class Real>
Block POOL(std::span<Real> YISO, std::span<const int> N, std::size_t M) {
  std::size_t JLO = M;
  std::size_t JHI = M + 1;
  while (JLO > 0 && YISO[JLO - 1] == YISO[JLO]) --JLO;
  while (JHI + 1 < YISO.size() && YISO[JHI + 1] == YISO[JHI]) ++JHI;
  const Block merged{JLO, JHI};

  bool any_count = false;
  for (std::size_t j = JLO; j <= JHI; ++j) any_count |= N[j] != 0;
  const auto weight = [&](std::size_t j) { return any_count ? N[j] : 1; };

  Real mean = merged_mean<Real>(YISO, M, merged, weight);
  if (!std::isfinite(mean)) mean = merged_mean<double>(YISO, M, merged, weight);
  for (std::size_t j = JLO; j <= JHI; ++j) YISO[j] = mean;
  return merged;
}

/// Merges blocks from left to right until all are in order, with values and sums held as `Real`.
template <class Real>
void scan(std::span<Real> YISO, std::span<const int> N, Direction IOPT) {
  const auto violated_after = [&](std::size_t i) {
    return i + 1 < YISO.size() && !INORD(YISO[i], YISO[i + 1], IOPT);
  };
  const auto violated_before = [&](std::size_t i) { return i > 0 && violated_after(i - 1); };

  for (std::size_t next = 0; next < YISO.size();) {
    // The block grows forward and backward by turns, for as long as either end is out of order.
    Block block{next, next};
    do {
      if (violated_after(block.last)) block = POOL(YISO, N, block.last);
      if (violated_before(block.first)) block = POOL(YISO, N, block.first - 1);
    } while (violated_after(block.last) || violated_before(block.first));
    next = block.last + 1;
  }
}

}  // namespace

void fit_isotonic(std::span<float> YISO, std::span<const int> N, Direction IOPT) {
  if (YISO.size() < 2) return;
  const double tolerated_drift = std::sqrt(double{cases::MEANVR(YISO, N).XVAR}) / 1000;
  std::vector<double> precise(YISO.begin(), YISO.end());
  scan<float>(YISO, N, IOPT);
  scan<double>(precise, N, IOPT);

  const auto agree = [&](float value, double precise_value) {
    return std::abs(value - precise_value) <= tolerated_drift;
  };
  if (std::equal(YISO.begin(), YISO.end(), precise.begin(), agree)) return;
  for (std::size_t i = 0; i < YISO.size(); ++i) YISO[i] = static_cast<float>(precise[i]);
}

}  // namespace isotonic
