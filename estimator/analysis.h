// The grid search and the fixed fit, and what they write to the results file.
#pragma once

#include "estimator/recordio/record_formatter.h"
#include "estimator/study.h"

namespace estimator {

/// Writes the header block that opens every analysis.
void WRHEAD(const recordio::Unit& results, const Study& study, const Grid& grid);

/// Fits at each point of the grid, with a row of scores for each, and reports the first fit with
/// the smallest GCV. If a fit fails it says so on the console, writes no more and returns false.
bool FITRUN(const recordio::Unit& console, const recordio::Unit& results, Study& study,
            const Grid& grid);

}  // namespace estimator
