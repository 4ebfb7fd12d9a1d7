/*
 * Runs the whole dialogue. ESTMAIN asks for an option and a model, reads the data and checks that
 * they can be fitted, then hands over to an Analyst, which carries out options until the user
 * quits. The Analyst's study, sampler, grid and replication count last from one option to the
 * next, so a bootstrap sample drawn under one option is the Y that a later fit sees.
 */
#include "estimator/quilvern.h"

#include <utility>

#include "estimator/analysis.h"
#include "estimator/bootstrap.h"
#include "estimator/cases/statistics.h"
#include "estimator/data_input.h"
#include "estimator/program_stop.h"
#include "estimator/questions.h"

namespace estimator {
namespace {

using core::Model;
using recordio::Console;
using recordio::RecordFormatter;
using recordio::Unit;

/// The convergence tolerance: 0.005 as single precision has it.
constexpr double TOL = 0.005F;

/// Whether the iteration has a mean to start from.
bool mean_suits_model(std::span<const double> Y, Model MODEL) {
  const double YBAR = core::plain_mean(Y);
  // The logit is finite only strictly between 0 and 1, and the logarithm only above 0, so a mean
  // on the boundary is refused as well.
  return MODEL == Model::Normal || (YBAR > 0 && (MODEL == Model::Poisson || YBAR < 1));
}

void stop_unless_fit_is_possible(const Console& console, const Cases& data, Model MODEL) {
  const auto stop_with = [&](const char* message) {
    console.write_free(message);
    stop_program();
  };
  // These checks see merged points: if X = 1 and X = 2 each have responses 0 and 1, both means are
  // 0.5 and there is no variance. This check comes first, so a file with a single X is reported
  // here and not as having too few points.
  if (cases::NOVAR(data.Y)) stop_with(" Error -- Y has no variance");
  if (data.X.size() < core::kFewestPoints) stop_with(" Error -- fewer than 4 unique X-values");
  if (!mean_suits_model(data.Y, MODEL)) stop_with(" Error -- Y is out of range for this model");
}

/// Carries out the menu's options, and remembers the answers from one to the next.
class Analyst {
 public:
  // The formatter and the clock are kept by reference, here and in the sampler, and must outlive
  // the Analyst.
  Analyst(RecordFormatter& formatter, const platform::Platform& clock, Study study)
      : formatter_(formatter), console_(formatter), study_(std::move(study)), sampler_(clock) {}

  void work_from(Option IOPT) {
    while (IOPT != Option::OPT_QUIT) {
      if (IOPT == Option::OPT_BOOTSAMPLE) {
        draw_sample();
      } else if (IOPT == Option::OPT_GRID || IOPT == Option::OPT_FIXED) {
        fit_spline(IOPT);
      } else {
        estimate_standard_errors(IOPT);
      }
      IOPT = ask_subsequent_option(console_, sampler_.IBOOT(), IOPT);
    }
  }

 private:
  void draw_sample() {
    // The first draw freezes the current fit as the source of all samples, so a fit must exist by
    // then. It does, because the first menu offers only the two fits, and fit_spline does not
    // return until one succeeds.
    sampler_.BOOTY(study_);
    console_.write("(/A)", " New bootstrap sample created");
  }

  /// After a failed fit the user tries other settings, and the results file keeps every attempt.
  void fit_spline(Option IOPT) {
    const Unit results = recordio::open_results_file(formatter_);
    do {
      // Asked again after each failure, with the last answers as defaults, so the user can change
      // just the lambda.
      ask_settings(IOPT);
      WRHEAD(results, study_, grid_);
    } while (!FITRUN(console_, results, study_, grid_));
    results.CLOSE();
  }

  void estimate_standard_errors(Option IOPT) {
    NBOOT = ask_replications(console_, NBOOT);
    const Unit results = recordio::open_results_file(formatter_);
    ask_settings(IOPT);
    WRHEAD(results, study_, grid_);
    // There is no retry loop here, since BOOTSE itself replaces samples whose fit fails. It leaves
    // its last sample in Y, so the next menu speaks of the bootstrap sample.
    BOOTSE(console_, results, study_, sampler_, grid_, NBOOT);
    results.CLOSE();
  }

  void ask_settings(Option IOPT) {
    const bool search = IOPT == Option::OPT_GRID || IOPT == Option::OPT_SE_GRID;
    // Passing the old grid in is what lets a null answer repeat an earlier limit or lambda.
    grid_ = search ? ask_grid(console_, grid_) : ask_fixed_lambda(console_, grid_);
    if (!study_.is_normal()) {
      study_.settings.MAXIT = ask_most_iterations(console_, study_.settings.MAXIT);
    }
  }

  RecordFormatter& formatter_;
  Console console_;
  Study study_;
  BootstrapSampler sampler_;
  Grid grid_;
  int NBOOT = 0;  ///< number of bootstrap replications
};

}  // namespace

void ESTMAIN(RecordFormatter& formatter, const platform::Platform& clock) {
  const Console console(formatter);
  console.write("(/////A///A)", " ESTIMATION OF GLM REGRESSION SURFACE USING A CUBIC SPLINE",
                "              Version 15 September, 1989");
  const Option IOPT = ask_first_option(console);
  // Quitting here comes before any question about the model or the data file.
  if (IOPT == Option::OPT_QUIT) return;

  const Model MODEL = ask_model(console);
  Cases data = RDDATA(formatter);
  // Has to precede the next statement, which moves the data into the study.
  stop_unless_fit_is_possible(console, data, MODEL);

  Analyst analyst(formatter, clock, Study(std::move(data), {.MODEL = MODEL, .TOL = TOL}));
  analyst.work_from(IOPT);
}

}  // namespace estimator
