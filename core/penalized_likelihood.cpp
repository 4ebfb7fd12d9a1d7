/*
 * Sums the log-likelihood over the points from ETA alone, each point weighted by its count, and
 * writes it less the penalty.
 */
#include "core/penalized_likelihood.h"

#include <cmath>

namespace core {

void PENLIK(const recordio::Unit& results, const Points& points, std::span<const double> ETA,
            Model MODEL, double PEN1, double PEN2) {
  double likelihood = 0;
  for (std::size_t i = 0; i < ETA.size(); ++i) {
    const double E = std::exp(ETA[i]);
    // At ETA = 0 this is log 2 under the Binomial model and 1 otherwise.
    const double cumulant = MODEL == Model::Binomial ? std::log(1 + E) : E;
    likelihood += points.N[i] * (points.Y[i] * ETA[i] - cumulant);
  }
  results.write_free("Penalized likelihood = ", likelihood - PEN1 * PEN2);
}

}  // namespace core
