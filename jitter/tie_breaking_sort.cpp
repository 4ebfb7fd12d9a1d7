#include "jitter/tie_breaking_sort.h"

#include "estimator/cases/exchange.h"

namespace jitter {
namespace {

/// Moves case `i` down into the sorted cases before it, and below any with the same X.
void sink(Cases& data, std::size_t i) {
  for (; i > 0 && data.X[i] <= data.X[i - 1]; --i) cases::SWAPXY(data.X, data.Y, i - 1, i);
}

}  // namespace

void SORTJT(Cases& data, float U, const std::function<float()>& uniform) {
  auto& [X, Y] = data;
  for (std::size_t i = 0; i < X.size(); ++i) {
    for (std::size_t j = i + 1; j < X.size(); ++j) {
      const bool tie = X[i] == X[j];
      if (tie) X[j] += U * (2 * double{uniform()} - 1);
      if (X[i] <= X[j]) continue;

      cases::SWAPXY(X, Y, i, j);
      if (tie) sink(data, i);  // The error may have taken it below cases that were in place.
    }
  }
}

}  // namespace jitter
