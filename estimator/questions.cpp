/*
 * Holds the wording of the menus and questions, and turns the answers into options, models and
 * grids. The functions keep no state: earlier answers come in as arguments and serve as the
 * defaults, and the caller stores what is returned. Questions about settings repeat until the
 * answer is acceptable, whereas a menu answer that is not listed leads to quitting.
 */
#include "estimator/questions.h"

#include <cstdint>

namespace estimator {
namespace {

using recordio::Console;
using recordio::Question;

// Both menus share these two entries, until a bootstrap sample replaces Y and the later menu words
// them differently.
constexpr const char* kGridEntry = "1. Find spline minimizing the GCV function (grid search)";
constexpr const char* kFixedEntry = "2. Compute spline for a given value of smoothing parameter";

const Question kFirstMenu{"(///A,/2(/5X,A)//A\\)",
                          {" Enter option number:", kGridEntry, kFixedEntry, " ?"}};
const Question kModelQuestion{"(////A,/3(/10X,A)//A\\)",
                              {" Enter model type:", "0. Y is Normal             -- Linear Model",
                               "1. Y is Binomial (0 or 1)  -- Logistic Model",
                               "2. Y is Poisson            -- Log-linear Model", " ?"}};
const Question kLowerLimitQuestion{
    "(/A/A\\)", {" Enter limits to grid search (natural log scale)", " Lower limit ?"}};
const Question kUpperLimitQuestion{"(A\\)", {" Upper limit ?"}};
const Question kStepsQuestion{"(/A/A\\)", {" Enter number of steps to search in grid", " ?"}};
const Question kFixedLambdaQuestion{
    "(/A/A\\)", {" Enter value for smoothing parameter (natural log scale)", " ?"}};
const Question kIterationsQuestion{"(/A/A\\)", {" Enter maximum # of iterations", " ?"}};
const Question kReplicationsQuestion{"(/A/A\\)", {" Enter number of bootstrap replications", " ?"}};

void show_subsequent_menu(const Console& console, bool IBOOT) {
  console.write("(//A/)", " Enter subsequent option:");
  console.write(
      "(2(/5X,A))",
      IBOOT ? "1. Find GCV spline using the bootstrap sample (grid search)" : kGridEntry,
      IBOOT ? "2. Compute spline using the bootstrap sample (fixed lambda)" : kFixedEntry);
  console.write("(6(/5X,A)//A\\)", "3. Create single bootstrap sample of Y using original spline",
                " ", "4. Estimate bootstrap standard error of YHATs (grid search)",
                "5. Estimate bootstrap standard error of YHATs (fixed lambda)", " ", "9. Quit",
                " ?");
}

Option listed_or_quit(int answer, Option last_listed) {
  // Relies on the options being numbered from 1 without gaps up to last_listed. In the first menu,
  // which ends at 2, an answer of 3 quits; in the later one, which ends at 5, it draws a sample.
  // The 9 shown for quitting needs no case of its own.
  const bool listed = answer >= 1 && answer <= static_cast<int>(last_listed);
  return listed ? static_cast<Option>(answer) : Option::OPT_QUIT;
}

/// Passes `acceptable` on, after the complaint if it is false.
bool accept(const Console& console, bool acceptable, const char* complaint) {
  if (!acceptable) console.write_free(complaint);
  return acceptable;
}

int ask_at_least(int least, const Console& console, const Question& question, int answer,
                 const char* complaint) {
  do {
    // A refused answer becomes the default of the next round. If at least 2 is wanted and the user
    // enters 1, a null answer then repeats the 1 and is refused again.
    answer = console.ask(question, answer);
  } while (!accept(console, answer >= least, complaint));
  return answer;
}

}  // namespace

Option ask_first_option(const Console& console) {
  return listed_or_quit(console.ask(kFirstMenu, 0), Option::OPT_FIXED);
}

Option ask_subsequent_option(const Console& console, bool IBOOT, Option IOPT) {
  const int answer =
      console.ask([&] { show_subsequent_menu(console, IBOOT); }, static_cast<int>(IOPT));
  return listed_or_quit(answer, Option::OPT_SE_FIXED);
}

core::Model ask_model(const Console& console) {
  // The menu counts from 0 and the models from 1. A null answer adds 1 to the last code again,
  // within the 16 bits of an answer.
  int MODEL = 0;
  do {
    // A null answer to the first round gives 0 + 1 = 1, the Normal model. An entry of 7 gives 8
    // and is refused, and a null answer after it gives 9.
    MODEL = static_cast<std::int16_t>(console.ask(kModelQuestion, MODEL) + 1);
  } while (MODEL < 1 || MODEL > 3);
  return static_cast<core::Model>(MODEL);
}

Grid ask_grid(const Console& console, Grid grid) {
  do {
    grid.XLO = console.ask(kLowerLimitQuestion, grid.XLO);
    grid.XHI = console.ask(kUpperLimitQuestion, grid.XHI);
  } while (!accept(console, grid.XLO < grid.XHI, "Error, upper limit not greater than lower"));
  grid.NSTEP =
      ask_at_least(2, console, kStepsQuestion, grid.NSTEP, "Error, must have more than one step");
  // NSTEP counts grid points, which leaves NSTEP - 1 intervals: limits of -10 and 10 with 21 steps
  // give 20/20 = 1. The minimum of 2 above keeps the divisor from being 0.
  grid.STEP = (grid.XHI - grid.XLO) / (grid.NSTEP - 1);
  return grid;
}

Grid ask_fixed_lambda(const Console& console, Grid grid) {
  // The fixed value shares XLO with the search, so it becomes the default lower limit of a later
  // search, while XHI is left as it was. NSTEP becomes 1, so a later search does not accept a null
  // answer for the number of steps.
  grid.XLO = console.ask(kFixedLambdaQuestion, grid.XLO);
  grid.NSTEP = 1;
  grid.STEP = 0;
  return grid;
}

int ask_most_iterations(const Console& console, int MAXIT) {
  return ask_at_least(1, console, kIterationsQuestion, MAXIT,
                      "Error, must have at least one iteration");
}

int ask_replications(const Console& console, int NBOOT) {
  // At least one replicate is needed because the bootstrap means and errors are divided by their
  // number.
  return ask_at_least(1, console, kReplicationsQuestion, NBOOT,
                      "Error, must have at least one replication");
}

}  // namespace estimator
