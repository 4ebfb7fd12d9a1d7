#pragma once

#include <span>

#include "core/family.h"
#include "core/points.h"
#include "estimator/recordio/record_formatter.h"

namespace core {

/// Writes the penalised log-likelihood of a Binomial or Poisson fit to the results file: the
/// log-likelihood, up to terms without `ETA`, less the penalty `PEN1`·`PEN2`. It belongs to the
/// core's interface, although no program calls it.
void PENLIK(const recordio::Unit& results, const Points& points, std::span<const double> ETA,
            Model MODEL, double PEN1, double PEN2);

}  // namespace core
