// The cost of a fit in "chains a point". A chain is the time of one step of d = 4 - b / d * b, the
// dependency that runs through the factorisation and that no fit can be faster than. As a ratio the
// figure says how close the code is to the machine's limit, whatever the machine.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "estimator/bootstrap.h"
#include "tests/support/scripted_platform.h"

namespace {

using core::Model;

/// With X about a unit apart, small enough for the banded solve to be sound.
constexpr double kLogLambda = 0;

/// Responses between 0 and 1, which suit all three models. With `clustered` X, in groups of ten
/// that are 1e-7 apart, every fit takes the stable route.
estimator::Cases make_points(std::int64_t count, bool clustered) {
  estimator::Cases data;
  for (int i = 0; i < count; ++i) {
    const int place_in_group = i % 10;
    data.X.push_back(clustered ? i - place_in_group * (1 - 1e-7) : i + 0.3 * std::sin(i));
    data.Y.push_back(0.5 + 0.3 * std::sin(i / 50.0) + (7 * i % 11 - 5) / 30.0);
    data.N.push_back(1 + i % 3);
  }
  return data;
}

void set_points_per_iteration(benchmark::State& state, std::int64_t points) {
  state.counters["points"] = static_cast<double>(points);
}

void chain(benchmark::State& state) {
  constexpr int kSteps = 2000;
  // Not DoNotOptimize(b): g++ 12 then drops the store of 1, and the loop is timed on garbage.
  const volatile double hidden_one = 1;
  const double b = hidden_one;
  double d = 4;
  while (state.KeepRunning()) {
    for (int step = 0; step < kSteps; ++step) d = 4 - b / d * b;
    benchmark::DoNotOptimize(d);
  }
  set_points_per_iteration(state, kSteps);
}

void SMTHS(benchmark::State& state, bool clustered) {
  const estimator::Cases data = make_points(state.range(0), clustered);
  const std::vector<double> DY(data.X.size(), 1);
  std::vector<double> FIT(DY.size());
  std::vector<double> HDIAG(DY.size());
  const auto spline = std::make_unique<core::SmoothingSpline>();
  while (state.KeepRunning()) {
    benchmark::DoNotOptimize(spline->SMTHS(std::exp(kLogLambda), {data.X, data.Y, DY}, FIT, HDIAG));
  }
  set_points_per_iteration(state, state.range(0));
}

/// The start and the scores are shared out over the passes.
void GLISP_pass(benchmark::State& state, Model MODEL) {
  estimator::Study study(make_points(state.range(0), false), {MODEL, 20, 0.005});
  while (state.KeepRunning()) {
    if (!study.fit_at(kLogLambda)) state.SkipWithError("the fit failed");
  }
  set_points_per_iteration(state, state.range(0) * study.fit.ITER);
}

/// The final table is shared out over the replicates.
void bootstrap_replicate(benchmark::State& state, Model MODEL) {
  constexpr int NBOOT = 1000;
  support::ScriptedPlatform machine;
  recordio::RecordFormatter formatter(machine);
  const recordio::Unit console = formatter.unit(recordio::UnitNumber::Console);
  estimator::Study study(make_points(state.range(0), false), {MODEL});
  estimator::BootstrapSampler sampler(machine);
  study.fit_at(kLogLambda);
  while (state.KeepRunning()) {
    BOOTSE(console, console, study, sampler, {.XLO = kLogLambda, .NSTEP = 1}, NBOOT);
    machine.screen().clear();
  }
  set_points_per_iteration(state, state.range(0) * NBOOT);
}

/// Takes the first run for the chain.
class RatioReporter final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& /*context*/) override {
    std::printf("%-36s %12s %16s\n", "", "ns a point", "chains a point");
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const double nanoseconds = run.GetAdjustedCPUTime() / run.counters.at("points");
      if (chain_ == 0) chain_ = nanoseconds;
      std::printf("%-36s %12.2f %16.2f\n", run.benchmark_name().c_str(), nanoseconds,
                  nanoseconds / chain_);
    }
  }

 private:
  double chain_ = 0;
};

BENCHMARK(chain);
BENCHMARK_CAPTURE(SMTHS, banded, false)->Arg(100)->Arg(500)->Arg(2000);
BENCHMARK_CAPTURE(SMTHS, stable_route, true)->Arg(2000);
BENCHMARK_CAPTURE(GLISP_pass, Binomial, Model::Binomial)->Arg(2000);
BENCHMARK_CAPTURE(GLISP_pass, Poisson, Model::Poisson)->Arg(2000);
BENCHMARK_CAPTURE(bootstrap_replicate, Normal, Model::Normal)->Arg(2000);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
