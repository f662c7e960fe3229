#pragma once
#include <cstddef>

// Long text operations report the bytes they have gone through, in pieces of about
// kMeterPiece, so that their caller can stop them (its report may throw). The default
// meter reports nowhere and costs a test per piece.
namespace text {

inline constexpr std::size_t kMeterPiece = std::size_t{1} << 20;

class Meter {
public:
  using Report = void (*)(void* owner, std::size_t bytes);
  constexpr Meter() = default;
  constexpr Meter(Report report, void* owner) : report_(report), owner_(owner) {}

  void operator()(std::size_t bytes) const {
    if (report_ != nullptr && bytes != 0) report_(owner_, bytes);
  }

private:
  Report report_ = nullptr;
  void* owner_ = nullptr;
};

}  // namespace text
