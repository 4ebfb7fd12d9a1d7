#pragma once

#include "estimator/recordio/record_formatter.h"
#include "platform/platform.h"

namespace isotonic {

/// Ostrane: reads one data file, then fits isotonic regressions until the user quits.
void ISOMAIN(recordio::RecordFormatter& formatter, const platform::Platform& clock);

}  // namespace isotonic
