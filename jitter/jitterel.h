#pragma once

#include "estimator/recordio/record_formatter.h"
#include "platform/platform.h"

namespace jitter {

/// Jitterel: writes the cases of one data file to -DATA.JTL, sorted and with the ties in X broken.
void JITMAIN(recordio::RecordFormatter& formatter, const platform::Platform& clock);

}  // namespace jitter
