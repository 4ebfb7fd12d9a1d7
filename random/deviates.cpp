#include "random/deviates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "random/uniform.h"

namespace variates {
namespace {

constexpr float single(double value) { return static_cast<float>(value); }
constexpr double wide(float value) { return value; }

// C libraries round their single-precision functions differently, and one seed is to give one
// stream everywhere. Square roots need no such care: they are always rounded correctly.
float single_log(float x) { return single(std::log(wide(x))); }
float single_exp(float x) { return single(std::exp(wide(x))); }
float single_tan(float x) { return single(std::tan(wide(x))); }

/// Two independent standard normal deviates.
std::pair<float, float> polar_pair(std::int32_t& ISEED) {
  while (true) {
    const float x1 = 2 * UNIRAN(ISEED) - 1;
    const float x2 = 2 * UNIRAN(ISEED) - 1;
    const float s = single(wide(x1) * x1 + wide(x2) * x2);
    if (s < 1 && s > 0) {
      const float f = std::sqrt(-2 * single_log(s) / s);
      return {f * x1, f * x2};
    }
  }
}

int successes_counted(int NT, float P, std::int32_t& ISEED) {
  int successes = 0;
  for (int trial = 0; trial < NT; ++trial) {
    if (UNIRAN(ISEED) <= P) ++successes;
  }
  return successes;
}

std::int64_t poisson_by_product(float AMEAN, std::int32_t& ISEED) {
  const float limit = single_exp(-AMEAN);
  std::int64_t count = 0;
  float product = UNIRAN(ISEED);
  for (; product > limit; ++count) product *= UNIRAN(ISEED);
  return count;
}

std::int64_t poisson_by_rejection(float AMEAN, std::int32_t& ISEED) {
  const float width = std::sqrt(2 * AMEAN);
  const float log_mean = single_log(AMEAN);
  const float log_peak = single(wide(AMEAN) * log_mean - LOGGAM(AMEAN + 1));
  while (true) {
    const float y = single_tan(std::numbers::pi_v<float> * UNIRAN(ISEED));
    const float candidate = single(wide(width) * y + AMEAN);
    if (candidate < 0) continue;

    const float k = std::trunc(candidate);
    const float log_height = single(wide(k) * log_mean - LOGGAM(k + 1) - log_peak);
    const float height = single_exp(log_height);
    const float acceptance = single((wide(y) * y + 1) * height * 0.9F);
    if (UNIRAN(ISEED) <= acceptance) return static_cast<std::int64_t>(k);
  }
}

}  // namespace

float Deviates::GAUSS(float AMEAN, float SD, std::int32_t& ISEED, Init INIT) {
  const auto scaled = [&](float z) { return single(wide(SD) * z + AMEAN); };
  if (GSAVE) return scaled(*std::exchange(GSAVE, std::nullopt));

  initialise(ISEED, INIT);
  const auto [first, second] = polar_pair(ISEED);
  GSAVE = second;
  return scaled(first);
}

int Deviates::IBINOM(int NT, float P, std::int32_t& ISEED, Init INIT) {
  initialise(ISEED, INIT);
  const float successes = single(NT * wide(P));
  const float failures = single((1 - wide(P)) * NT);
  if (successes < 20 || failures < 20) return successes_counted(NT, P, ISEED);

  const float deviate = GAUSS(successes, std::sqrt(P * failures), ISEED, Init::Continue);
  return std::clamp(static_cast<int>(std::lround(deviate)), 0, NT);
}

std::int64_t Deviates::IPOISS(float AMEAN, std::int32_t& ISEED, Init INIT) {
  initialise(ISEED, INIT);
  if (AMEAN < 12) return poisson_by_product(AMEAN, ISEED);
  if (AMEAN <= 32767) return poisson_by_rejection(AMEAN, ISEED);

  // From here on, single precision would spoil the acceptance test and inflate the variance, while
  // the distribution is as good as normal: its skewness is below 0.006.
  return std::llround(wide(AMEAN) + GAUSS(0, std::sqrt(AMEAN), ISEED, Init::Continue));
}

void Deviates::initialise(std::int32_t& ISEED, Init INIT) const {
  if (INIT == Init::Reseed) ISEED = SEED(clock_.time_of_day());
}

float LOGGAM(float z) {
  // These very values belong to the stream. The fourth coefficient and the root of 2π are not the
  // nearest ones to the true constants.
  constexpr std::array kCoefficients{76.18009185791015625F,
                                     -86.50531768798828125F,
                                     24.01409912109375F,
                                     -1.23173999786376953125F,
                                     0.001208579982630908489227294921875F,
                                     -0.00000536382003701874054968357086181640625F};
  constexpr float kRootOfTwoPi = 2.5066280364990234375F;

  float x = z - 1;
  const float shifted = x + 5.5F;
  const float leading = single((x + 0.5) * single_log(shifted) - shifted);
  float series = 1;
  for (const float coefficient : kCoefficients) {
    x += 1;
    series = single(series + wide(coefficient) / x);
  }
  return leading + single_log(kRootOfTwoPi * series);
}

}  // namespace variates
