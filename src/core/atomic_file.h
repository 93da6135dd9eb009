#pragma once
// Writing a file so that it is either replaced whole or left as it was.

#include <cstdio>
#include <string>
#include <string_view>

namespace uz {

/// A temporary file beside `target` that replaces it on `Commit`. Until then the target is
/// untouched; an AtomicFile destroyed without `Commit` removes its temporary file.
/// Errors throw std::system_error carrying the system's message and the target's name.
class AtomicFile {
 public:
  explicit AtomicFile(std::string target);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile();

  /// The open temporary file to write into.
  std::FILE* stream() { return stream_; }
  /// Appends bytes; throws on a write error.
  void Write(std::string_view data);
  /// Flushes to disk and renames the temporary file over the target (the target keeps
  /// its permissions when it existed).
  void Commit();

 private:
  void Fail(int error);
  std::string target_;
  std::string temp_;
  std::FILE* stream_ = nullptr;
  bool committed_ = false;
};

/// Writes `data` to `target` through an AtomicFile.
void WriteFileAtomically(const std::string& target, std::string_view data);

}  // namespace uz
