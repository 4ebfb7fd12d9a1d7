/*
 * Fits the spline at each ln(lambda) of a grid, writes the scores, and reports the fit with the
 * smallest GCV. WRHEAD writes the settings block and needs no fit, while FITRUN scans, refits and
 * reports. A fixed lambda takes the same path as a search, as a grid of one step, and only the
 * wording differs. The writers share study.fit, which holds one fit at a time, so each must be
 * called while the fit it describes is current.
 */
#include "estimator/analysis.h"

#include <optional>

#include "estimator/cases/statistics.h"

namespace estimator {
namespace {

using core::Model;
using recordio::Unit;

void write_scores_heading(const Unit& results, const Study& study, const Grid& grid) {
  if (grid.is_search()) {
    results.write("(/A)", " Grid search to find minimizer of cross validation function");
  }
  results.write("(/A)", study.is_normal()
                            ? "  ln(lambda)      GCV score       OCV score "
                            : "  ln(lambda)      GCV score       OCV score     #iter");
}

// Reads the scores from study.fit, so it has to run after the fit at XLL and before the next one.
// The iteration count fills the extra i5 column that the heading announces for the models other
// than Normal.
void write_scores(const Unit& results, const Study& study, double XLL) {
  const core::Fit& fit = study.fit;
  if (study.is_normal()) {
    results.write("(f10.5,4x,2G16.8)", XLL, fit.GCV, fit.OCV);
    return;
  }
  results.write("(f10.5,4x,2G16.8,i5)", XLL, fit.GCV, fit.OCV, fit.ITER);
  // The test is on the count alone: with MAXIT at 20, a fit that took 20 iterations gets the note
  // and one that took 19 does not.
  if (fit.ITER == study.settings.MAXIT) {
    results.write_free("NOTE: maximum number of iterations used");
  }
}

/// Nothing if a fit fails.
std::optional<Minimum> scan_upward(const Unit& results, Study& study, const Grid& grid) {
  std::optional<Minimum> minimum;
  for (int ISTEP = 0; ISTEP < grid.NSTEP; ++ISTEP) {
    const double XLL = grid.at(ISTEP);
    // A failed fit ends the scan at once and drops the minimum so far, but the rows already
    // written stay in the results file.
    if (!study.fit_at(XLL)) return std::nullopt;
    // The strict comparison keeps the earliest of equal minima: GCVs of 2.0, 1.5 and 1.5 select
    // the second step.
    if (!minimum || study.fit.GCV < minimum->GCVMIN) minimum = {study.fit.GCV, XLL};
    write_scores(results, study, XLL);
  }
  return minimum;
}

void write_moments(const Unit& results, const Study& study) {
  const auto write_row = [&](const char* label, std::span<const double> values) {
    // Each point counts N times, so these are moments over individuals. Y is a point's mean
    // response, however, so the spread among individuals that share an X does not enter the
    // variance.
    const auto [XMEAN, XVAR] = cases::MEANVR(values, study.data.N);
    results.write("(A,2E13.5)", label, XMEAN, XVAR);
  };
  results.write_free("           Mean       Variance");
  write_row(" X    ", study.data.X);
  write_row(" Y    ", study.data.Y);
  write_row(" YHAT ", study.fit.YHAT);
}

// Each heading must match the columns of write_fitted_values: four for Normal, and five for the
// others, whose linear predictor ETA is shown as a logit or a logarithm.
const char* fitted_values_heading(Model MODEL) {
  if (MODEL == Model::Normal) return "       X        N        YHAT         Y   ";
  if (MODEL == Model::Binomial) return "       X        N        YHAT   ln YHAT/(1-YHAT)   Y";
  return "       X        N        YHAT       ln YHAT        Y";
}

void write_fitted_values(const Unit& results, const Study& study) {
  const auto& [X, Y, N] = study.data;
  const core::Fit& fit = study.fit;
  results.write_free(fitted_values_heading(study.settings.MODEL));
  for (std::size_t i = 0; i < X.size(); ++i) {
    if (study.is_normal()) {
      results.write("(F12.5,I6,1X,2F12.5)", X[i], N[i], fit.YHAT[i], Y[i]);
    } else {
      results.write("(F12.5,I6,1X,3F12.5)", X[i], N[i], fit.YHAT[i], fit.ETA[i], Y[i]);
    }
  }
}

void write_report(const Unit& results, const Study& study, const Grid& grid, double XLLMIN) {
  results.write_free(" ");
  results.write_free(
      grid.is_search() ? "ln(lambda) at smallest value of gcvf on grid=" : "ln(lambda) chosen=",
      XLLMIN);
  results.write_free("Effective number of \"parameters\"=", study.fit.EFFP);
  results.write_free(" ");
  results.write_free("Results at this value of lambda:");
  results.write_free(" ");
  write_moments(results, study);
  results.write_free(" ");
  write_fitted_values(results, study);
}

}  // namespace

void WRHEAD(const Unit& results, const Study& study, const Grid& grid) {
  // Observations are the summed counts and points are the separate X values: two points with
  // counts 3 and 1 give 4 observations.
  const int NOBS = cases::total_count(study.data.N);
  const auto NPTS = static_cast<int>(study.data.X.size());
  results.write_free("No. of observations =  ", NOBS);
  results.write_free("No. of points =        ", NPTS);
  if (grid.is_search()) {
    results.write_free("No. of grid steps =    ", grid.NSTEP);
    results.write("(A,2G18.6)", " Grid limits =     ", grid.XLO, grid.XHI);
  } else {
    // A fixed fit has its single ln(lambda) in XLO, where ask_fixed_lambda puts it.
    results.write("(A,G18.6)", " Fixed lambda =    ", grid.XLO);
  }
  if (!study.is_normal()) {
    results.write_free("Max no. of iterations =", study.settings.MAXIT);
    results.write("(A,F9.6)", " Convergence tolerance set to ", study.settings.TOL);
  }
  results.write("(A)", "  ");
}

bool FITRUN(const Unit& console, const Unit& results, Study& study, const Grid& grid) {
  write_scores_heading(results, study, grid);
  const std::optional<Minimum> minimum = scan_upward(results, study, grid);
  if (!minimum) {
    console.write("(//A)", " Program crashed (GLM weight is zero). Try a larger lambda");
    return false;
  }
  // The scan runs on to the last step, so study.fit no longer belongs to the minimum unless that
  // came last. The report reads study.fit and therefore needs this call first.
  study.refit_at(*minimum);
  write_report(results, study, grid, minimum->XLLMIN);
  return true;
}

}  // namespace estimator
