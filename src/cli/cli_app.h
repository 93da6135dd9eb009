#pragma once
// uzlovik-cli: report, render and convert commands over the core.

#include <ostream>

namespace uz::cli {

/// Exit codes of the tool: 0 done; 1 a failure of the run itself (out of memory, a write
/// error on the output); 2 bad input (arguments, files that cannot be read, hold no graph,
/// exceed their size bound or cannot be written), said in one line on stderr.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadInput = 2;

/// Runs the tool with the given arguments; output goes to `out`, the one-line error message
/// to `err`. Returns the exit code.
int Run(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace uz::cli
