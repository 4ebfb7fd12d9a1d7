// Exchanging two whole cases of parallel arrays.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace cases {

template <class Response>
void SWAPXY(std::vector<double>& X, std::vector<Response>& Y, std::size_t i, std::size_t j) {
  std::swap(X[i], X[j]);
  std::swap(Y[i], Y[j]);
}

// N has to move with X and Y, or a count would weight another case's mean. Equal i and j change
// nothing.
inline void SWAPXYN(std::vector<double>& X, std::vector<double>& Y, std::vector<int>& N,
                    std::size_t i, std::size_t j) {
  SWAPXY(X, Y, i, j);
  std::swap(N[i], N[j]);
}

}  // namespace cases
