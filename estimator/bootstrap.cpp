#include "estimator/bootstrap.h"

#include <cmath>
#include <optional>
#include <vector>

#include "estimator/cases/statistics.h"
#include "estimator/program_stop.h"

namespace estimator {
namespace {

using recordio::Unit;

/// What has happened to the samples of one run.
struct Tally {
  int NDEGEN = 0;  ///< lost: all the responses were equal
  int NCRASH = 0;  ///< lost: a fit failed
  int NLOW = 0;    ///< lost: the minimum was at the lower limit
  int NUP = 0;     ///< kept, although the minimum was at the upper limit
};

/// Each point's sum and sum of squares over the replicates. In single precision the variance would
/// cancel to noise.
class ReplicateSums {
 public:
  explicit ReplicateSums(std::size_t NPTS) : BSUM(NPTS), BSSQ(NPTS) {}

  void add(std::span<const double> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      BSUM[i] += values[i];
      BSSQ[i] += core::square(values[i]);
    }
    ++replicates_;
  }

  float mean(std::size_t i) const { return static_cast<float>(BSUM[i] / replicates_); }

  float standard_error(std::size_t i) const {
    const double variance = (BSSQ[i] - core::square(BSUM[i]) / replicates_) / replicates_;
    return variance < 0 ? 0 : static_cast<float>(std::sqrt(variance));
  }

 private:
  std::vector<double> BSUM;
  std::vector<double> BSSQ;
  int replicates_ = 0;
};

/// Goes down the grid until GCV rises. Nothing if a fit fails.
std::optional<Minimum> scan_downward(Study& study, const Grid& grid, Tally& tally) {
  std::optional<Minimum> minimum;
  for (int ISTEP = grid.NSTEP - 1; ISTEP >= 0; --ISTEP) {
    const double XLL = grid.at(ISTEP);
    if (!study.fit_at(XLL)) return std::nullopt;
    if (!minimum || study.fit.GCV < minimum->GCVMIN) {
      minimum = {study.fit.GCV, XLL};
    } else if (study.fit.GCV > minimum->GCVMIN) {
      if (ISTEP == grid.NSTEP - 2) ++tally.NUP;
      break;
    }
  }
  return minimum;
}

/// Fits the study's sample as a replicate, or counts it as lost and returns false.
bool fit_replicate(Study& study, const Grid& grid, Tally& tally) {
  if (cases::NOVAR(study.data.Y)) {
    ++tally.NDEGEN;
    return false;
  }
  const std::optional<Minimum> minimum = scan_downward(study, grid, tally);
  if (!minimum) {
    ++tally.NCRASH;
    return false;
  }
  if (grid.is_search() && minimum->XLLMIN == grid.XLO) {
    ++tally.NLOW;
    return false;
  }
  study.refit_at(*minimum);
  return true;
}

void stop_if_too_many_lost(const Unit& console, const Tally& tally, int NBOOT) {
  if (tally.NDEGEN > NBOOT) {
    console.write_free("Too many degenerate random samples (> #bootstraps)");
    stop_program();
  }
  if (tally.NCRASH > NBOOT) {
    console.write_free("Program crashed too many times (> #bootstraps)");
    stop_program();
  }
  if (tally.NLOW > NBOOT) {
    console.write("(/a/a)", " Program failed to find minimum gcvf too many times",
                  " ( > #bootstraps)");
    stop_program();
  }
}

void write_summary(const Unit& results, const Tally& tally, const Grid& grid, int NBOOT) {
  const auto [NDEGEN, NCRASH, NLOW, NUP] = tally;
  results.write("(/A)", " Summary of bootstrap results");
  results.write("(/A,18X,I5)", " Number of bootstrap replications =", NBOOT);
  if (grid.is_search()) {
    results.write("(A,I5)", " Number of times min gcvf found at upper grid limit =", NUP);
  }
  results.write("(/A)", " Failures:");
  results.write("(A,I5)", " Number of times random sample was degenerate =      ", NDEGEN);
  results.write("(A,I5)", " Number of times program crashed (GLM weight=0) =    ", NCRASH);
  if (grid.is_search()) {
    results.write("(A,I5)", " Number of times min gcvf found at lower grid limit =", NLOW);
  }
  results.write("(A,I5)",
                " Total number of failures =                          ", NLOW + NCRASH + NDEGEN);
}

// YHAT0 and the Normal bands are single precision, and so show at most seven digits.
void write_bands(const Unit& results, const Study& study, std::span<const float> YHAT0,
                 const ReplicateSums& sums) {
  const core::Model MODEL = study.settings.MODEL;
  results.write("(//A)", "       X          YHAT      YHAT-1 SE   YHAT+1 SE   MEAN YHAT");
  for (std::size_t i = 0; i < YHAT0.size(); ++i) {
    const double X = study.data.X[i];
    const float SE = sums.standard_error(i);
    if (study.is_normal()) {
      results.write("(5F12.5)", X, YHAT0[i], YHAT0[i] - SE, YHAT0[i] + SE, sums.mean(i));
    } else {
      const double ETA = core::LINKF(YHAT0[i], MODEL);
      results.write("(5F12.5)", X, YHAT0[i], core::INVLNK(ETA - SE, MODEL),
                    core::INVLNK(ETA + SE, MODEL), core::INVLNK(sums.mean(i), MODEL));
    }
  }
}

}  // namespace

void BOOTSE(const Unit& console, const Unit& results, Study& study, BootstrapSampler& sampler,
            const Grid& grid, int NBOOT) {
  Tally tally;
  ReplicateSums sums(study.data.X.size());
  for (int IREP = 1; IREP <= NBOOT; ++IREP) {
    sampler.BOOTY(study);
    while (!fit_replicate(study, grid, tally)) {
      stop_if_too_many_lost(console, tally, NBOOT);
      sampler.BOOTY(study);
    }
    sums.add(study.is_normal() ? study.fit.YHAT : study.fit.ETA);
    console.write("(1X,I4)", IREP);
  }
  write_summary(results, tally, grid, NBOOT);
  write_bands(results, study, sampler.original_spline(), sums);
}

}  // namespace estimator
