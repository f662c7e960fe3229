#pragma once

namespace text {

// A uniformly distributed Double in [0, 1). Each thread's generator is seeded once.
double Rnd();

}  // namespace text
