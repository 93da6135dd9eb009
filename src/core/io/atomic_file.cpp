#include "core/io/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace uz {

namespace {

class SaveErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "uzlovik.save"; }
  std::string message(int code) const override {
    switch (static_cast<SaveErrc>(code)) {
      case SaveErrc::kNotRegularFile:
        return "Not a regular file";
      case SaveErrc::kOldFileTooLarge:
        return "File too large";
    }
    return "Unknown error";
  }
};

std::error_code Errno(int error) {
  return {error, std::generic_category()};
}

[[noreturn]] void Throw(std::error_code error, const std::string& name) {
  throw std::system_error(error, name);
}

std::string DirName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Refuses what is not a regular file the user may write; `st` describes `path` itself.
void CheckKind(const struct stat& st, const std::string& path, const std::string& name) {
  if (S_ISDIR(st.st_mode)) Throw(Errno(EISDIR), name);
  if (!S_ISREG(st.st_mode)) Throw(SaveErrc::kNotRegularFile, name);
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) Throw(Errno(errno), name);
}

std::string TempPrefix(const std::string& target) {
  return "." + BaseName(target) + ".tmp-";
}

// Removes the temporary files of earlier saves of `target` that were killed: a file that
// no running save holds locked. A save holding its file keeps it.
void RemoveStaleTemporaries(const std::string& target) {
  const std::string dir = DirName(target);
  const std::string prefix = TempPrefix(target);
  const std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.c_str()), ::closedir);
  if (!d) return;
  while (const dirent* entry = ::readdir(d.get())) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string path = dir + "/" + name;
    struct stat seen {};
    // Only regular files are opened: a device of that name is no temporary file of ours.
    if (::lstat(path.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode)) continue;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino &&
        named.st_dev == held.st_dev)
      ::unlink(path.c_str());
    ::close(fd);
  }
}

}  // namespace

const std::error_category& SaveCategory() {
  static const SaveErrorCategory category;
  return category;
}

std::error_code make_error_code(SaveErrc e) {
  return {static_cast<int>(e), SaveCategory()};
}

SaveTarget CheckSaveTarget(const std::string& path) {
  std::string p = path;
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) {
      if (errno == ENOENT) return {p, false};
      Throw(Errno(errno), path);
    }
    if (!S_ISLNK(st.st_mode)) {
      CheckKind(st, p, path);
      return {p, true};
    }
    if (hops >= 40) Throw(Errno(ELOOP), path);
    struct stat target {};
    if (::stat(p.c_str(), &target) == 0) {
      // The link leads somewhere; what it leads to decides. realpath also resolves the links
      // of /proc/self/fd, whose text names no file.
      CheckKind(target, p, path);
      char resolved[PATH_MAX];
      if (!::realpath(p.c_str(), resolved)) Throw(Errno(errno), path);
      p = resolved;
      continue;
    }
    if (errno != ENOENT) Throw(Errno(errno), path);
    // A dangling link: the save makes the file it names.
    char text[PATH_MAX];
    const ssize_t size = ::readlink(p.c_str(), text, sizeof text - 1);
    if (size < 0) Throw(Errno(errno), path);
    const std::string link(text, static_cast<std::size_t>(size));
    p = !link.empty() && link.front() == '/' ? link : DirName(p) + "/" + link;
  }
}

AtomicFile::AtomicFile(std::string target) : name_(std::move(target)) {
  const SaveTarget checked = CheckSaveTarget(name_);
  target_ = checked.path;
  RemoveStaleTemporaries(target_);
  int fd = -1;
  // A cleaner of another save may take a new file for a stale one in the moment before it
  // is locked; then it is gone and another one is made.
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temp_ = DirName(target_) + "/" + TempPrefix(target_) + "XXXXXX";
    fd = ::mkostemp(temp_.data(), O_CLOEXEC);
    if (fd < 0) {
      const int error = errno;
      temp_.clear();
      Throw(Errno(error), name_);
    }
    struct stat st {};
    if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
      ::close(fd);
      fd = -1;
    }
  }
  if (fd < 0) {
    temp_.clear();
    Throw(Errno(EAGAIN), name_);
  }
  // mkstemp makes the file private; give it the old file's owner and mode, or the mode a new
  // file would get. The owner first: changing it may clear set-id bits of the mode.
  struct stat old {};
  if (checked.exists && ::stat(target_.c_str(), &old) == 0) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Only root may give a file away; anyone else's new file stays theirs.
    }
    (void)::fchmod(fd, old.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    (void)::fchmod(fd, 0666 & ~mask);
  }
  stream_ = ::fdopen(fd, "wb");
  if (!stream_) {
    const int error = errno;
    ::close(fd);
    Fail(Errno(error));
  }
}

AtomicFile::~AtomicFile() {
  if (stream_) std::fclose(stream_);
  if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
}

void AtomicFile::Fail(std::error_code error) {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  Throw(error, name_);
}

void AtomicFile::Write(std::string_view data) {
  if (data.empty()) return;
  if (std::fwrite(data.data(), 1, data.size(), stream_) != data.size())
    Fail(Errno(errno ? errno : EIO));
}

void AtomicFile::Commit() {
  if (std::fflush(stream_) != 0 || ::fsync(::fileno(stream_)) != 0)
    Fail(Errno(errno ? errno : EIO));
  // The lock lives on in a duplicate of the descriptor until the rename, so that no cleaner
  // takes the finished file for a stale one.
  const int fd = ::dup(::fileno(stream_));
  if (std::fclose(stream_) != 0) {
    stream_ = nullptr;
    if (fd >= 0) ::close(fd);
    Fail(Errno(errno ? errno : EIO));
  }
  stream_ = nullptr;
  // Something else may have taken the target's place since the check (a device made there).
  struct stat now {};
  if (::lstat(target_.c_str(), &now) == 0 && !S_ISREG(now.st_mode)) {
    if (fd >= 0) ::close(fd);
    Fail(S_ISDIR(now.st_mode) ? Errno(EISDIR) : make_error_code(SaveErrc::kNotRegularFile));
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    Fail(Errno(error));
  }
  committed_ = true;
  if (fd >= 0) ::close(fd);
  // The new name on disk too, so that a crash now does not bring the old file back.
  const int dir = ::open(DirName(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
}

void WriteFileAtomically(const std::string& target, std::string_view data) {
  AtomicFile file(target);
  file.Write(data);
  file.Commit();
}

}  // namespace uz
