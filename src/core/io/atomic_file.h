#pragma once
// Writing a file so that it is either replaced whole or left as it was, and only when it is
// a regular file the user may write.
//
// A save never touches anything but a regular file: a device, a pipe, a socket or a folder
// is refused before anything is read or written (as root, saving onto /dev/null must not
// replace the device). A symbolic link is followed to the file it names, and the link stays;
// a dangling link makes the file it names. A file the user may not write (the system's own
// rule, so root may write a read-only file) is refused, although the folder would let the
// save rename a new file over it. The new file keeps the old one's permissions and, where
// the system allows, its owner.
//
// The data goes into a temporary file ".<name>.tmp-XXXXXX" beside the target, which is
// renamed over it at the end. A save killed half-way leaves its temporary file behind; the
// next save of the same file removes every such file that no running save holds (each save
// holds a lock on its temporary file while it writes).

#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

namespace uz {

/// Reasons of a refused save that have no errno of their own.
enum class SaveErrc {
  kNotRegularFile = 1,  ///< the target is a device, a pipe or a socket
  kOldFileTooLarge,     ///< the old file is larger than its reader's bound, so it cannot be kept
};
/// The category of SaveErrc; its messages are short English texts like strerror's.
const std::error_category& SaveCategory();
std::error_code make_error_code(SaveErrc e);

/// The file a save of `path` writes.
struct SaveTarget {
  std::string path;     ///< `path` with its symbolic links followed
  bool exists = false;  ///< false for a new file (also the target of a dangling link)
};

/// Follows `path`'s symbolic links and checks that a save may replace what they lead to.
/// Throws std::system_error naming `path`: kNotRegularFile for a device, a pipe or a
/// socket, EISDIR for a folder, EACCES (or the system's error) when the user may not write
/// the file, ELOOP for a loop of links. Reads nothing. O(length of the link chain).
SaveTarget CheckSaveTarget(const std::string& path);

/// A temporary file beside the target that replaces it on `Commit`. Until then the target is
/// untouched; an AtomicFile destroyed without `Commit` removes its temporary file.
/// Errors throw std::system_error carrying the reason and the target's name (as given).
class AtomicFile {
 public:
  /// Checks the target (`CheckSaveTarget`), removes temporary files left by killed saves of
  /// it and opens a new temporary file.
  explicit AtomicFile(std::string target);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile();

  /// The open temporary file to write into.
  std::FILE* stream() { return stream_; }
  /// Appends bytes; throws on a write error.
  void Write(std::string_view data);
  /// Flushes to disk and renames the temporary file over the target (which is checked again
  /// just before).
  void Commit();

 private:
  [[noreturn]] void Fail(std::error_code error);
  std::string name_;    // the target as the caller named it, for messages
  std::string target_;  // the file that is replaced
  std::string temp_;
  std::FILE* stream_ = nullptr;
  bool committed_ = false;
};

/// Writes `data` to `target` through an AtomicFile.
void WriteFileAtomically(const std::string& target, std::string_view data);

}  // namespace uz

template <>
struct std::is_error_code_enum<uz::SaveErrc> : std::true_type {};
