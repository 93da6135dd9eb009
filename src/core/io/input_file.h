#pragma once
// Reading one whole input into memory: a file, a pipe, a device or the standard input.
//
// Every reader of the program takes its input through `ReadInputFile` or `ReadInput`, so that
// an input is read exactly once (a pipe such as `<(cat g.bin)` can be read only once) and
// never beyond a size bound (`/dev/zero` never ends). The bounds live here, one per kind of
// file; a reader of a new format picks the bound of its kind or adds one here.

#include <cstddef>
#include <string>

namespace uz {

/// The largest file any graph is read from: the graph file, the adjacency and incidence
/// matrices and the other text imports. A graph the drawing area can show takes a few
/// kilobytes; the largest graph the program accepts (kMaxVertices vertices, kMaxEdges edges)
/// about 4 MiB as a graph file.
inline constexpr std::size_t kMaxGraphInputBytes = std::size_t{64} << 20;  // 64 MiB
/// The largest options file and Default.ini: a few hundred bytes each in use.
inline constexpr std::size_t kMaxSettingsInputBytes = std::size_t{1} << 20;  // 1 MiB

/// Why an input could not be read.
enum class InputError {
  kNone,         ///< read whole
  kSystem,       ///< opening or reading failed; `Input::errorNumber` holds the errno
  kIsDirectory,  ///< the name is a folder
  kTooLarge,     ///< the input holds more than the bound
};

/// An input read whole, or the reason it was not.
struct Input {
  std::string bytes;  ///< every byte of the input (empty unless `ok()`)
  InputError error = InputError::kNone;
  int errorNumber = 0;  ///< the errno of a kSystem error
  /// True when the input was read whole.
  bool ok() const { return error == InputError::kNone; }
  /// The reason as a short English text in the system's words ("No such file or directory",
  /// "Is a directory", "File too large"); empty when ok(). The callers put it after their
  /// own message.
  std::string Reason() const;
};

/// Reads the file `path` once, whatever it is (a regular file, a named pipe, a device, a
/// link to one of them), up to `maxBytes` bytes: an input holding more gives kTooLarge
/// without reading further than maxBytes + 1 bytes (a regular file larger than the bound is
/// refused by its size, unread). A folder gives kIsDirectory. Blocks as long as a pipe or a
/// terminal has no data and is not closed. Memory: the bytes read, and while the buffer of a
/// pipe grows about half as much again. O(bytes read).
Input ReadInputFile(const std::string& path, std::size_t maxBytes);

/// Reads an open file descriptor to its end in the same way (the descriptor is not closed).
Input ReadInputDescriptor(int fd, std::size_t maxBytes);

/// The command-line form: "-" names the standard input, any other name a file
/// (`ReadInputFile`).
Input ReadInput(const std::string& name, std::size_t maxBytes);

}  // namespace uz
