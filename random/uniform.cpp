/*
 * Turns a clock time into a generator state and steps that state to draw uniform deviates.
 */
#include "random/uniform.h"

namespace variates {

std::int32_t SEED(const platform::TimeOfDay& time) {
  constexpr std::int32_t kSeedOnTheHour = 999'999;  // No other time gives it.
  const auto as_percent = [](int sixtieths) { return 100 * sixtieths / 60; };
  const std::int32_t seed =
      time.hundredths * 10'000 + as_percent(time.second) * 100 + as_percent(time.minute);
  return seed != 0 ? seed : kSeedOnTheHour;
}

float UNIRAN(std::int32_t& ISEED) {
  constexpr std::int64_t kMultiplier = std::int64_t{24'112} * 26'143;
  constexpr std::int64_t kModulus = 2'147'483'647;
  ISEED = static_cast<std::int32_t>(ISEED * kMultiplier % kModulus);
  // The state is at most 2^31 - 2, so the odd number is at most 2^24 - 1, which a float holds
  // exactly.
  const std::int32_t odd_number = 2 * (ISEED / 256) + 1;
  return static_cast<float>(odd_number) / 0x1p24F;
}

}  // namespace variates
