#pragma once

#include "estimator/data_preparation.h"
#include "estimator/recordio/record_formatter.h"

namespace estimator {

/// Asks for the data file and its layout, reads at most NMAX cases and returns them as points.
/// Cases that need sorting are also written to -DATA.SRT. A file that cannot be read whole stops
/// the program.
Cases RDDATA(recordio::RecordFormatter& formatter);

}  // namespace estimator
