#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "estimator/study.h"
#include "platform/platform.h"
#include "random/deviates.h"

namespace estimator {

/// Draws the samples of the parametric bootstrap. All the samples of a run come from one fit, the
/// one that was current at the first draw, and from one stream of deviates.
class BootstrapSampler {
 public:
  explicit BootstrapSampler(const platform::Platform& clock) : clock_(clock), deviates_(clock) {}

  /// Replaces the study's Y by a new sample.
  void BOOTY(Study& study);

  /// Whether a sample has been drawn, so that Y no longer holds the data.
  bool IBOOT() const { return !YHAT0.empty(); }

  /// The fitted means that the samples come from.
  std::span<const float> original_spline() const { return YHAT0; }

 private:
  void freeze(const Study& study);
  double mean_of_draws(int count, float mean, core::Model MODEL);

  const platform::Platform& clock_;
  variates::Deviates deviates_;
  std::int32_t ISEED = 0;
  std::vector<float> YHAT0;
  float SIGMA2 = 0;  ///< residual variance of one individual, under the Normal model
};

}  // namespace estimator
