// Quilvern's menus and its questions about an analysis. Where a function takes an earlier answer,
// a null answer repeats it.
#pragma once

#include "core/family.h"
#include "estimator/recordio/dialogue.h"
#include "estimator/study.h"

namespace estimator {

/// The answer to a menu, which may be any number. One that the menu does not list means OPT_QUIT.
enum class Option {
  OPT_GRID = 1,
  OPT_FIXED = 2,
  OPT_BOOTSAMPLE = 3,
  OPT_SE_GRID = 4,
  OPT_SE_FIXED = 5,
  OPT_QUIT = 9,
};

Option ask_first_option(const recordio::Console& console);

/// `IBOOT` says whether Y holds a bootstrap sample, which changes the wording.
Option ask_subsequent_option(const recordio::Console& console, bool IBOOT, Option IOPT);

core::Model ask_model(const recordio::Console& console);
Grid ask_grid(const recordio::Console& console, Grid grid);
Grid ask_fixed_lambda(const recordio::Console& console, Grid grid);
int ask_most_iterations(const recordio::Console& console, int MAXIT);
int ask_replications(const recordio::Console& console, int NBOOT);

}  // namespace estimator
