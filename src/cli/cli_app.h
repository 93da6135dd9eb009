#pragma once
// uzlovik-cli: report, render and convert commands over the core.

#include <ostream>

namespace uz::cli {

/// Exit codes of the tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;

/// Runs the tool with the given arguments; output goes to `out`, the one-line error message
/// to `err`. Returns the exit code.
int Run(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace uz::cli
