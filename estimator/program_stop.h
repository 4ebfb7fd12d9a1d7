#pragma once

#include "estimator/recordio/record_formatter.h"

namespace estimator {

/// Ends Quilvern after a fatal message.
[[noreturn]] inline void stop_program() { throw recordio::FatalEnd{"Stop - Program terminated."}; }

}  // namespace estimator
