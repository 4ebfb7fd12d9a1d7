// Count-weighted isotonic regression by the Pool-Adjacent-Violators algorithm (Barlow, Bartholomew,
// Bremner and Brunk 1972, Statistical Inference under Order Restrictions).
//
// A block is a run of cases whose fitted values are equal. Wherever two neighbouring blocks are out
// of order, both take their weighted mean, until none are. The means are held in single precision,
// so the order of the merges and of each sum is part of the result.
//
// Each merge sums rounded means again, so a block that grows case by case can drift. The same scan
// therefore runs in double precision too, and if the two differ at any case by more than a
// thousandth of Y's standard deviation, the whole fit is the double-precision one, rounded.
#pragma once

#include <span>

namespace isotonic {

/// Numbered as in the menu.
enum class Direction { OPT_NONDEC = 1, OPT_NONINC = 2 };

/// Replaces the responses in `YISO`, which are finite and in the order of X, by their fit. No count
/// `N` may be negative, and unless there is at most one case, their total must be at least 2. Cases
/// that are merged only with others of count 0 take their plain mean.
void fit_isotonic(std::span<float> YISO, std::span<const int> N, Direction IOPT);

}  // namespace isotonic
