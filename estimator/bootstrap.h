#pragma once

#include "estimator/bootstrap_sampler.h"
#include "estimator/recordio/record_formatter.h"
#include "estimator/study.h"

namespace estimator {

/// Bootstrap standard errors of the fitted values, from `NBOOT` replicates (at least 1). Counts the
/// replicates on the console, then writes a summary and a table to the results file.
///
/// Each replicate fits a new sample, at the fixed ln(lambda) or at the first minimum of GCV met
/// going down the grid. A sample is lost and drawn again if its responses are all equal, if a fit
/// fails, or if the minimum is at the lower limit; more than NBOOT losses of one kind stop the
/// program. Binomial and Poisson errors are formed on the scale of the linear predictor.
void BOOTSE(const recordio::Unit& console, const recordio::Unit& results, Study& study,
            BootstrapSampler& sampler, const Grid& grid, int NBOOT);

}  // namespace estimator
