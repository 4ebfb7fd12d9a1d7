#include "estimator/data_preparation.h"

#include <algorithm>

#include "estimator/cases/exchange.h"

namespace estimator {

// Not std::sort: the order among equal X shows in the sorted-data file, and decides the rounding of
// the merged means.
void SORTXY(Cases& data) {
  auto& [X, Y, N] = data;
  for (std::size_t i = 0; i < X.size(); ++i) {
    for (std::size_t j = i + 1; j < X.size(); ++j) {
      if (X[i] > X[j]) cases::SWAPXYN(X, Y, N, i, j);
    }
  }
}

Cases GROUPX(const Cases& data) {
  const auto& [X, Y, N] = data;
  if (X.empty()) return {{0}, {0}, {0}};

  Cases points;
  for (std::size_t begin = 0, end = 0; begin < X.size(); begin = end) {
    int total = 0;
    double SUM = 0;
    for (; end < X.size() && X[end] == X[begin]; ++end) {
      const int count = std::max(N[end], 1);
      total += count;
      SUM += count * Y[end];
    }
    const bool lone_case = end == begin + 1;  // It keeps its Y to the last bit.
    points.X.push_back(X[begin]);
    points.Y.push_back(lone_case ? Y[begin] : SUM / total);
    points.N.push_back(total);
  }
  return points;
}

}  // namespace estimator
