// One spline under a generalised linear model, with its cross-validation scores
// (O'Sullivan, Yandell and Raynor 1986, Journal of the American Statistical Association 81:96).
//
// The Normal model takes one smoothing step with the counts as weights. The others take penalised
// iteratively reweighted least squares: each pass smooths ETA + (Y - MU)/V with weights N·V, where
// MU and V are the mean and the variance at the linear predictor ETA of the pass before.
//
// With residuals R = Y - YHAT and weights W = N/V (V = 1 under the Normal model), over n points:
//
//   GCV = n·Σ W·R² / (n - EFFP)²        OCV = (1/n)·Σ W·(R/(1 - HDIAG))²
#pragma once

#include <cstddef>
#include <vector>

#include "core/family.h"
#include "core/points.h"
#include "core/smoothing_spline.h"

namespace core {

struct FitSettings {
  Model MODEL = Model::Normal;
  int MAXIT = 0;   ///< most passes
  double TOL = 0;  ///< a pass converges if it changes ETA by less than this part of its range
};

/// The results of GLISP. Whatever a call does not reach stays as it was.
struct Fit {
  explicit Fit(std::size_t NPTS) : YHAT(NPTS), ETA(NPTS) {}

  std::vector<double> YHAT;  ///< fitted mean
  std::vector<double> ETA;   ///< fitted linear predictor; not under the Normal model
  double EFFP = 0;           ///< effective number of parameters
  double GCV = 0;            ///< generalised cross-validation score; infinite if there is none
  double OCV = 0;            ///< ordinary (leave-one-out) cross-validation score, likewise
  int ITER = 0;              ///< passes used; not under the Normal model
  bool IERR = false;         ///< a fit has failed; it is for the caller to clear this
};

/// The mean over the points, whatever their counts. The iteration starts from it.
double plain_mean(std::span<const double> Y);

/// Owns the work arrays, so a fit allocates nothing.
class SplineFitter {
 public:
  /// Fits from 4 to NMAX points for the smoothing parameter `LAMBDA`. A linear predictor outside
  /// [-15, 15], where the weights all but vanish, fails the fit and leaves YHAT and the scores
  /// alone. Running out of passes is no failure.
  void GLISP(double LAMBDA, const Points& points, const FitSettings& settings, Fit& fit);

 private:
  void fit_normal(double LAMBDA, const Points& points, Fit& fit);
  bool fit_iteratively(double LAMBDA, const Points& points, const FitSettings& settings, Fit& fit);
  bool start_from_mean(const Points& points, Model MODEL);
  void relinearise(const Points& points, std::span<const double> ETA, Model MODEL);
  void score(const Points& points, Model MODEL, Fit& fit) const;

  SmoothingSpline spline_;
  Column HDIAG{};   ///< leverages of the last smoothing step
  Column ETAOLD{};  ///< linear predictor of the pass before
  Column ZWORK{};   ///< working response
  Column SDW{};     ///< standard deviations for the smoothing step
};

}  // namespace core
