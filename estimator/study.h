// What Quilvern's analyses work on.
#pragma once

#include <cmath>
#include <memory>
#include <utility>

#include "core/scored_fit.h"
#include "estimator/data_preparation.h"

namespace estimator {

/// The values of ln(lambda) to try. A fixed value is a grid of one point.
struct Grid {
  double XLO = 0;   ///< lower limit, or the fixed value
  double XHI = 0;   ///< upper limit
  int NSTEP = 0;    ///< number of points
  double STEP = 0;  ///< distance between them

  bool is_search() const { return NSTEP > 1; }

  /// XLL, the ln(lambda) of a point, counted from 0.
  double at(int ISTEP) const { return XLO + ISTEP * STEP; }
};

/// The best point of a scan over a grid.
struct Minimum {
  double GCVMIN;  ///< its GCV score
  double XLLMIN;  ///< its ln(lambda)
};

/// The points, the model and the latest fit. They last for the whole run.
struct Study {
  Study(Cases points, const core::FitSettings& fit_settings)
      : data(std::move(points)), settings(fit_settings), fit(data.X.size()) {}

  /// Fits the points at ln(lambda) = `XLL`. False if the fit fails.
  bool fit_at(double XLL) {
    fitter->GLISP(std::exp(XLL), data.points(), settings, fit);
    return !std::exchange(fit.IERR, false);
  }

  /// Goes back to the best fit of a scan, unless the latest fit scored the same. That cannot fail,
  /// because it has succeeded before.
  void refit_at(const Minimum& minimum) {
    if (fit.GCV != minimum.GCVMIN) fit_at(minimum.XLLMIN);
  }

  bool is_normal() const { return settings.MODEL == core::Model::Normal; }

  Cases data;  ///< a bootstrap sample replaces Y for good
  core::FitSettings settings;
  core::Fit fit;
  std::unique_ptr<core::SplineFitter> fitter = std::make_unique<core::SplineFitter>();
};

}  // namespace estimator
