#pragma once
// How a long search meets its caller: the message pump, a stop request, progress, limits.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace uz {

/// Results a single enumeration keeps before it stops and says so: a million results of
/// any family fit in a few hundred MiB.
inline constexpr std::size_t kDefaultResultLimit = 2'000'000;

/// Passed to every search that can run long. A default-made control pumps nothing, never
/// stops and has the default limit, which is what tests and the command line want.
struct SearchControl {
  /// Processes the waiting window messages once (the window installs it; empty elsewhere).
  std::function<void()> pump;
  /// Asked at least every few milliseconds; true ends the search at once.
  std::function<bool()> stopRequested;
  /// Told the number of results found so far, now and then.
  std::function<void(std::size_t found)> progress;
  /// The search stops with `SearchEnd::kLimit` once it holds this many results.
  std::size_t resultLimit = kDefaultResultLimit;

  void PumpMessages() const {
    if (pump) pump();
  }
  bool StopRequested() const { return stopRequested && stopRequested(); }
  void Progress(std::size_t found) const {
    if (progress) progress(found);
  }
};

/// The pacing of every long search. The search counts its work in steps of well under a
/// microsecond each (a node of a set search, a step of a tree or route search); a step that
/// may take far longer (the visit of a block or piece) counts as kLongStep steps and reads
/// the clock. Once kStepsPerCheck steps are counted, or a long step finds kLongestGap gone,
/// the pacer checks: it pumps the messages, reports the results found and asks whether to
/// stop. So checks come about every 0.1 to 1 ms, and at least every 10 ms while long steps
/// end. O(1) per step; a search keeps one pacer for its whole run.
class SearchPacer {
 public:
  static constexpr std::uint32_t kStepsPerCheck = 4096;
  static constexpr std::uint32_t kLongStep = kStepsPerCheck / 64;
  static constexpr std::chrono::milliseconds kLongestGap{10};

  explicit SearchPacer(const SearchControl& control) : control_(control) {}

  /// Counts one step; true when a check is due (the caller then calls `Check`).
  bool Step() { return ++steps_ >= kStepsPerCheck; }
  /// Counts one step and checks when due; true when the search is to stop.
  bool Tick(std::size_t found) { return Step() && Check(found); }
  /// Counts a long step and checks when due; true when the search is to stop.
  bool LongTick(std::size_t found) {
    steps_ += kLongStep;
    const Clock::time_point now = Clock::now();
    if (last_ == Clock::time_point{}) last_ = now;  // the gap runs from the first long step
    if (steps_ < kStepsPerCheck && now - last_ < kLongestGap) return false;
    return Check(found);
  }
  /// Pumps, reports `found` and starts the count anew; true when the caller asked to stop.
  bool Check(std::size_t found) {
    steps_ = 0;
    last_ = {};
    return Ask(control_, found);
  }

 private:
  using Clock = std::chrono::steady_clock;
  // Out of line and without the pacer, so that a search's steps, which rarely lead here,
  // stay small and keep the count in a register.
  [[gnu::noinline]] static bool Ask(const SearchControl& control, std::size_t found) {
    control.PumpMessages();
    control.Progress(found);
    return control.StopRequested();
  }

  const SearchControl& control_;
  Clock::time_point last_{};  // the start of the gap; unset while no long step came
  std::uint32_t steps_ = 0;
};

/// How a search ended.
enum class SearchEnd {
  kComplete,  ///< every result was found
  kStopped,   ///< the caller asked to stop
  kLimit,     ///< the result limit was reached; the list holds the first results in order
};

}  // namespace uz
