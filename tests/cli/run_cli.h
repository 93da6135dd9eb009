#pragma once
// Runs of the command-line tool (and of other commands) for the end-to-end tests: exit code,
// stdout and stderr.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace uz::cli_test {

struct RunResult {
  int code = -1;
  std::string out;
  std::string err;
};

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// `arg` as one word of the shell.
inline std::string Quote(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs the shell command `cmd`, its stderr kept apart from its stdout.
inline RunResult RunCommand(std::string cmd) {
  const std::filesystem::path errFile =
      std::filesystem::temp_directory_path() / ("uzlovik-cli-err-" + std::to_string(::getpid()));
  cmd += " 2>" + Quote(errFile.string());
  RunResult r;
  FILE* pipe = ::popen(cmd.c_str(), "r");
  if (!pipe) return r;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
  const int status = ::pclose(pipe);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.err = ReadAll(errFile);
  std::filesystem::remove(errFile);
  return r;
}

// Runs the tool with `args` (words; "@data/" at the start of one names a test data file).
inline RunResult RunCli(const std::vector<std::string>& args) {
  std::string cmd = Quote(UZLOVIK_CLI);
  for (const auto& a : args) {
    const std::string prefix = "@data/";
    cmd += " " + Quote(a.rfind(prefix, 0) == 0
                           ? std::string(UZLOVIK_CLI_DATA) + "/" + a.substr(prefix.size())
                           : a);
  }
  return RunCommand(cmd);
}

}  // namespace uz::cli_test
