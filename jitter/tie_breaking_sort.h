#pragma once

#include <functional>
#include <vector>

namespace jitter {

/// Parallel arrays with an entry for each case.
struct Cases {
  std::vector<double> X;  ///< trait value
  std::vector<float> Y;   ///< response
};

/// An exchange sort by X that breaks the ties it meets: the later case gets a random error between
/// -`U` and `U` added to its X, made from one `uniform` deviate in (0, 1). The order of the
/// comparisons decides which case gets which deviate, so no other sort gives the same result.
void SORTJT(Cases& data, float U, const std::function<float()>& uniform);

}  // namespace jitter
