/*
 * Builds the new contents in a temporary file in the target's directory, then puts them in place
 * with a single rename. The constructor opens that file, Write fills it, and Commit comes once and
 * last. Failed writes and commits go through Fail, which leaves stream_ null, so the object cannot
 * be written to afterwards.
 */
#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace uz {

namespace {

// Saving through a symbolic link replaces the file it points at, not the link.
std::string ResolveLinks(const std::string& target) {
  std::error_code ec;
  if (std::filesystem::is_symlink(target, ec)) {
    auto resolved = std::filesystem::canonical(target, ec);
    if (!ec) return resolved.string();
  }
  return target;
}

}  // namespace

AtomicFile::AtomicFile(std::string target) : target_(ResolveLinks(target)) {
  const std::filesystem::path path(target_);
  auto dir = path.parent_path();
  // Same directory as the target, because rename cannot move a file across file systems.
  temp_ = (dir / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
  const int fd = ::mkstemp(temp_.data());
  if (fd < 0) {
    const int error = errno;
    temp_.clear();
    throw std::system_error(error, std::generic_category(), target);
  }
  // mkstemp makes the file private; give it the mode a new file would get, or the old one's.
  struct stat old {};
  if (::stat(target_.c_str(), &old) == 0) {
    (void)::fchmod(fd, old.st_mode & 07777);
  } else {
    // umask can only be read by setting it, hence the second call; a mask of 022 gives mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    (void)::fchmod(fd, 0666 & ~mask);
  }
  stream_ = ::fdopen(fd, "wb");
  if (!stream_) {
    const int error = errno;
    ::close(fd);
    // The destructor does not run when a constructor throws, so Fail does the cleanup itself.
    Fail(error);
  }
}

AtomicFile::~AtomicFile() {
  if (stream_) std::fclose(stream_);
  if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
}

void AtomicFile::Fail(int error) {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  throw std::system_error(error, std::generic_category(), target_);
}

void AtomicFile::Write(std::string_view data) {
  if (data.empty()) return;
  if (std::fwrite(data.data(), 1, data.size(), stream_) != data.size()) Fail(errno ? errno : EIO);
}

void AtomicFile::Commit() {
  if (std::fflush(stream_) != 0 || ::fsync(::fileno(stream_)) != 0) Fail(errno ? errno : EIO);
  if (std::fclose(stream_) != 0) {
    // fclose gives up the stream even when it fails; null keeps Fail from closing it twice.
    stream_ = nullptr;
    Fail(errno ? errno : EIO);
  }
  stream_ = nullptr;
  if (::rename(temp_.c_str(), target_.c_str()) != 0) Fail(errno);
  committed_ = true;
}

void WriteFileAtomically(const std::string& target, std::string_view data) {
  AtomicFile file(target);
  file.Write(data);
  file.Commit();
}

}  // namespace uz
