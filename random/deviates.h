// Normal, binomial and Poisson deviates.
//
// Their variables are single precision. The arithmetic within a formula is double, rounded once
// when the value is stored, and each logarithm, exponential and tangent is likewise computed in
// double precision and rounded once. Every rounding can change which uniforms are accepted, and so
// the rest of the stream.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/platform.h"

namespace variates {

/// The last argument of each generator: whether to seed from the clock before drawing.
enum class Init { Reseed = 1, Continue = 2 };

/// A program has one of these, for all its draws. A state `ISEED` must not be 0.
class Deviates {
 public:
  explicit Deviates(const platform::Platform& clock) : clock_(clock) {}

  /// A normal deviate with mean `AMEAN` and standard deviation `SD`, by the polar method. That
  /// makes two at a time, and a call that finds the second one waiting leaves `ISEED` alone.
  float GAUSS(float AMEAN, float SD, std::int32_t& ISEED, Init INIT);

  /// The successes in `NT` trials of probability `P`. They are counted one by one if fewer than 20
  /// successes or failures are expected, and otherwise come from a rounded normal deviate.
  int IBINOM(int NT, float P, std::int32_t& ISEED, Init INIT);

  /// A Poisson count with mean `AMEAN`: by a product of uniforms below 12, by rejection from a
  /// Lorentzian envelope up to 32767, and from a rounded normal deviate above that.
  std::int64_t IPOISS(float AMEAN, std::int32_t& ISEED, Init INIT);

 private:
  void initialise(std::int32_t& ISEED, Init INIT) const;

  const platform::Platform& clock_;
  std::optional<float> GSAVE;  ///< the waiting standard normal deviate
};

/// ln Γ(z) for z of at least 1, by Lanczos's series of six terms.
float LOGGAM(float z);

}  // namespace variates
