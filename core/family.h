// The models, and the functions of the two that are fitted through a link. Those are the logit for
// the Binomial model and the logarithm for any other. No function guards its domain.
#pragma once

#include <cmath>

namespace core {

enum class Model { Normal = 1, Binomial = 2, Poisson = 3 };

/// The link: the linear predictor of the mean `MU`.
inline double LINKF(double MU, Model MODEL) {
  return std::log(MODEL == Model::Binomial ? MU / (1 - MU) : MU);
}

/// The inverse link: the mean at the linear predictor `ETA`.
inline double INVLNK(double ETA, Model MODEL) {
  const double E = std::exp(ETA);
  return MODEL == Model::Binomial ? E / (1 + E) : E;
}

/// The variance of one observation with mean `MU`.
inline double variance_at_mean(double MU, Model MODEL) {
  return MODEL == Model::Binomial ? (1 - MU) * MU : MU;
}

/// The variance function: the variance of one observation at the linear predictor `ETA`.
inline double VARFN(double ETA, Model MODEL) { return variance_at_mean(INVLNK(ETA, MODEL), MODEL); }

}  // namespace core
