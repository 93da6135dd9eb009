#pragma once
// How a long search meets its caller: the message pump, a stop request, progress, limits.

#include <cstddef>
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

/// How a search ended.
enum class SearchEnd {
  kComplete,  ///< every result was found
  kStopped,   ///< the caller asked to stop
  kLimit,     ///< the result limit was reached; the list holds the first results in order
};

}  // namespace uz
