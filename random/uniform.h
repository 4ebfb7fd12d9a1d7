// The root of every random draw: a multiplicative congruential generator modulo 2^31 - 1. Its
// state, ISEED, belongs to the caller.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace variates {

/// A state made from the minute, second and hundredths of a time. Never 0, which the generator
/// would never leave.
std::int32_t SEED(const platform::TimeOfDay& time);

/// Advances `ISEED` and returns a uniform deviate: an odd multiple of 2^-24, so never 0 or 1.
float UNIRAN(std::int32_t& ISEED);

}  // namespace variates
