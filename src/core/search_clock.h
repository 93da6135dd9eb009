#pragma once
// The pace of a long exact search: how often it pumps the window's messages and asks whether
// to stop.

#include <chrono>
#include <cstdint>

#include "core/search_control.h"

namespace uz {

/// Counts a search's steps; every `stepsPerLook` steps (kStepsPerLook unless told: 1 for
/// steps that take long themselves) it reads the clock, and once kPumpEvery has passed since
/// the last time it pumps the messages and asks the control whether to stop.
class SearchClock {
 public:
  static constexpr std::uint32_t kStepsPerLook = 256;
  static constexpr std::chrono::milliseconds kPumpEvery{5};

  explicit SearchClock(const SearchControl& control, std::uint32_t stepsPerLook = kStepsPerLook)
      : control_(control), last_(std::chrono::steady_clock::now()), stride_(stepsPerLook) {}
  /// One step; false when the caller asked to stop (then on every later step too). O(1).
  bool Tick() {
    if (stopped_) return false;
    if (++steps_ < stride_) return true;
    steps_ = 0;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < kPumpEvery) return true;
    last_ = now;
    return Look();
  }
  /// Pumps and asks at once, whatever the count; false when asked to stop. O(1).
  bool Look() {
    control_.PumpMessages();
    stopped_ = stopped_ || control_.StopRequested();
    return !stopped_;
  }
  bool Stopped() const { return stopped_; }

 private:
  const SearchControl& control_;
  std::chrono::steady_clock::time_point last_;
  std::uint32_t stride_;
  std::uint32_t steps_ = 0;
  bool stopped_ = false;
};

}  // namespace uz
