#pragma once

#include "estimator/recordio/record_formatter.h"
#include "platform/platform.h"

namespace estimator {

/// Quilvern: reads one data file, then fits and bootstraps splines until the user quits.
void ESTMAIN(recordio::RecordFormatter& formatter, const platform::Platform& clock);

}  // namespace estimator
