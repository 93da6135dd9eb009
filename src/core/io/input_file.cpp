#include "core/io/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace uz {

namespace {

Input Failed(InputError error, int errorNumber = 0) {
  Input in;
  in.error = error;
  in.errorNumber = errorNumber;
  return in;
}

}  // namespace

std::string Input::Reason() const {
  switch (error) {
    case InputError::kNone:
      return {};
    case InputError::kSystem:
      return std::strerror(errorNumber);
    case InputError::kIsDirectory:
      return std::strerror(EISDIR);
    case InputError::kTooLarge:
      return std::strerror(EFBIG);
  }
  return {};
}

Input ReadInputDescriptor(int fd, std::size_t maxBytes) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return Failed(InputError::kSystem, errno);
  if (S_ISDIR(st.st_mode)) return Failed(InputError::kIsDirectory);
  Input in;
  if (S_ISREG(st.st_mode)) {
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return Failed(InputError::kTooLarge);
    // The size is only a hint (the file may grow while it is read); the loop below decides.
    in.bytes.reserve(static_cast<std::size_t>(st.st_size));
  }
  constexpr std::size_t kChunk = 64 * 1024;
  for (;;) {
    // One byte past the bound tells a file of exactly maxBytes from a longer one.
    const std::size_t room = maxBytes + 1 - in.bytes.size();
    const std::size_t want = std::min(kChunk, room);
    const std::size_t old = in.bytes.size();
    // Growing by doubling, but never past the bound: a pipe of maxBytes takes at most about
    // 1.5 times that while its buffer is moved.
    if (old + want > in.bytes.capacity()) {
      std::size_t grown = std::max(2 * in.bytes.capacity(), old + want);
      if (grown > (maxBytes + 1) / 2) grown = maxBytes + 1;  // the last step: to the bound
      in.bytes.reserve(grown);
    }
    in.bytes.resize(old + want);
    const ssize_t got = ::read(fd, in.bytes.data() + old, want);
    if (got < 0) {
      if (errno == EINTR) {
        in.bytes.resize(old);
        continue;
      }
      return Failed(InputError::kSystem, errno);
    }
    in.bytes.resize(old + static_cast<std::size_t>(got));
    if (got == 0) break;
    if (in.bytes.size() > maxBytes) return Failed(InputError::kTooLarge);
  }
  in.bytes.shrink_to_fit();
  return in;
}

Input ReadInputFile(const std::string& path, std::size_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return Failed(errno == EISDIR ? InputError::kIsDirectory : InputError::kSystem, errno);
  Input in = ReadInputDescriptor(fd, maxBytes);
  ::close(fd);
  return in;
}

Input ReadInput(const std::string& name, std::size_t maxBytes) {
  if (name == "-") return ReadInputDescriptor(STDIN_FILENO, maxBytes);
  return ReadInputFile(name, maxBytes);
}

}  // namespace uz
