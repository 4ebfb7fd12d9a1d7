#include "estimator/bootstrap_sampler.h"

#include <cmath>

#include "estimator/cases/statistics.h"
#include "random/uniform.h"

namespace estimator {
namespace {

// The residuals are those of the points' means, but the divisor is the number of individuals. With
// tied X this comes out too small; the user's guide warns of it.
float residual_variance(const Study& study) {
  const auto& [X, Y, N] = study.data;
  float sum = 0;
  for (std::size_t i = 0; i < Y.size(); ++i) {
    sum = static_cast<float>(sum + N[i] * core::square(Y[i] - study.fit.YHAT[i]));
  }
  return static_cast<float>(double{sum} / cases::total_count(N));
}

}  // namespace

void BootstrapSampler::BOOTY(Study& study) {
  if (!IBOOT()) freeze(study);
  for (std::size_t i = 0; i < YHAT0.size(); ++i) {
    study.data.Y[i] = mean_of_draws(study.data.N[i], YHAT0[i], study.settings.MODEL);
  }
}

void BootstrapSampler::freeze(const Study& study) {
  for (const double YHAT : study.fit.YHAT) YHAT0.push_back(static_cast<float>(YHAT));
  ISEED = variates::SEED(clock_.time_of_day());
  if (study.is_normal()) SIGMA2 = residual_variance(study);
}

/// The mean response of `count` new individuals.
double BootstrapSampler::mean_of_draws(int count, float mean, core::Model MODEL) {
  constexpr auto INIT = variates::Init::Continue;
  const double individuals = count;
  if (MODEL == core::Model::Normal) {
    const float SD = std::sqrt(static_cast<float>(SIGMA2 / individuals));
    return double{mean} + deviates_.GAUSS(0, SD, ISEED, INIT);
  }
  if (MODEL == core::Model::Binomial)
    return deviates_.IBINOM(count, mean, ISEED, INIT) / individuals;
  const auto expected_total = static_cast<float>(individuals * mean);
  return static_cast<double>(deviates_.IPOISS(expected_total, ISEED, INIT)) / individuals;
}

}  // namespace estimator
