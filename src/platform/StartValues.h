#pragma once
#include <tuple>

namespace platform {

// A module's variables together with the values they held when the program was loaded, so that
// a reset puts them back without a second copy of each start value. Define it after the module's
// header is included: the header's initialisers have run by then (same translation unit, later
// definition), before main starts.
template <class... T>
class StartValues {
public:
  explicit StartValues(std::tuple<T&...> variables)
      : variables_(variables), start_(variables) {}

  void restore() { variables_ = start_; }

private:
  std::tuple<T&...> variables_;
  std::tuple<T...> start_;
};

}  // namespace platform
