// Saves onto odd targets: only a regular file the user may write is replaced, links are
// followed and kept, modes are kept, and killed saves leave nothing behind at the next one.
#include "core/io/atomic_file.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "core/io/ini_file.h"
#include "core/io/input_file.h"
#include "core/model/graph.h"
#include "support/temp_dir.h"

namespace uz {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

constexpr uid_t kNobody = 65534;

// The number of temporary files of saves left in `dir`.
int Temporaries(const fs::path& dir) {
  int n = 0;
  for (const auto& entry : fs::directory_iterator(dir))
    n += entry.path().filename().string().find(".tmp-") != std::string::npos;
  return n;
}

// Runs `body` in a child process as the user "nobody"; its result is the child's exit code
// (-1 when it could not drop to that user).
int AsNobody(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
      ::_exit(255);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
  return WEXITSTATUS(status);
}

// The reason a save of a small graph onto `path` gives, or "" when it is written.
std::string SaveReason(const std::string& path) {
  TGraph g;
  g.Create(3);
  try {
    g.SaveTofile(path);
    return "";
  } catch (const IniWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    return e.reason().empty() ? "(no reason)" : e.reason();
  }
}

class SaveTargets : public testing::Test {
 protected:
  TempDir dir;
};

TEST_F(SaveTargets, DeviceNodeIsRefusedAndStaysADevice) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
  // A null device of our own, so that the machine's /dev/null is never at risk.
  const std::string node = dir.File("null");
  if (::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
    GTEST_SKIP() << "mknod is not allowed here: " << std::strerror(errno);
  EXPECT_EQ(SaveReason(node), "Not a regular file");
  struct stat st {};
  ASSERT_EQ(::lstat(node.c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(Temporaries(dir.path()), 0);
}

TEST_F(SaveTargets, PipesFoldersAndLinksToThemAreRefusedWithoutWaiting) {
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  fs::create_directory(dir.File("folder"));
  fs::create_symlink(fifo, dir.File("to-fifo"));
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // What /proc/self/fd/1 is when the output goes into a pipe.
  const std::string procLink = "/proc/self/fd/" + std::to_string(fds[1]);
  EXPECT_EQ(SaveReason(fifo), "Not a regular file");
  EXPECT_EQ(SaveReason(dir.File("to-fifo")), "Not a regular file");
  EXPECT_EQ(SaveReason(dir.File("folder")), std::strerror(EISDIR));
  if (fs::exists("/proc/self/fd")) {
    EXPECT_EQ(SaveReason(procLink), "Not a regular file");
  }
  ::close(fds[0]);
  ::close(fds[1]);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_symlink(dir.File("to-fifo")));
  EXPECT_EQ(Temporaries(dir.path()), 0);
}

TEST_F(SaveTargets, LinkIsFollowedAndKept) {
  const std::string real = dir.File("real.bin");
  WriteFile(real, "[extra]\nkeep=1\n");
  fs::create_symlink("real.bin", dir.File("link.bin"));
  fs::create_symlink(dir.File("link.bin"), dir.File("link2.bin"));
  EXPECT_EQ(SaveReason(dir.File("link2.bin")), "");
  EXPECT_TRUE(fs::is_symlink(dir.File("link.bin")));
  EXPECT_TRUE(fs::is_symlink(dir.File("link2.bin")));
  TIniFile saved(real);
  EXPECT_EQ(saved.ReadInteger("graph", "Vount", 0), 3);
  EXPECT_EQ(saved.ReadString("extra", "keep", ""), "1");
}

TEST_F(SaveTargets, DanglingLinkMakesItsTargetAndStaysALink) {
  fs::create_symlink("made.bin", dir.File("dangling.bin"));
  EXPECT_EQ(SaveReason(dir.File("dangling.bin")), "");
  EXPECT_TRUE(fs::is_symlink(dir.File("dangling.bin")));
  EXPECT_TRUE(fs::is_regular_file(dir.File("made.bin")));
  fs::create_symlink("loop-b", dir.File("loop-a"));
  fs::create_symlink("loop-a", dir.File("loop-b"));
  EXPECT_EQ(SaveReason(dir.File("loop-a")), std::strerror(ELOOP));
}

TEST_F(SaveTargets, NewFileKeepsTheOldMode) {
  const std::string path = dir.File("g.bin");
  WriteFile(path, "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(SaveReason(path), "");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SaveTargets, ReadOnlyFileIsRefusedForAnOrdinaryUser) {
  const std::string path = dir.File("ro.bin");
  WriteFile(path, "[graph]\nVount=0\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  if (::geteuid() != 0) {
    EXPECT_EQ(SaveReason(path), std::strerror(EACCES));
    EXPECT_EQ(ReadFile(path), "[graph]\nVount=0\n");
    return;
  }
  // As root: the system lets root write it, and the save keeps its read-only mode.
  EXPECT_EQ(SaveReason(path), "");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // As nobody, in a folder anyone may write, on a file nobody owns but may only read.
  WriteFile(path, "[graph]\nVount=0\n");
  fs::permissions(dir.path(), fs::perms::all);
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  const int code = AsNobody([&] { return SaveReason(path) == std::strerror(EACCES) ? 0 : 1; });
  if (code < 0) GTEST_SKIP() << "cannot run as nobody here";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadFile(path), "[graph]\nVount=0\n");
  EXPECT_EQ(Temporaries(dir.path()), 0);
}

TEST_F(SaveTargets, OldFileAboveTheBoundIsNotReplaced) {
  const std::string path = dir.File("big.bin");
  {
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kMaxGraphInputBytes) + 1), 0);  // sparse
    ::close(fd);
  }
  EXPECT_EQ(SaveReason(path), "File too large");
  EXPECT_EQ(fs::file_size(path), kMaxGraphInputBytes + 1);
}

// A save killed at any moment leaves either the old or the new file whole, and the next save
// leaves no temporary file of the killed ones.
TEST_F(SaveTargets, KilledSavesLeaveNothingAfterTheNextSave) {
  const std::string path = dir.File("g.bin");
  TGraph big;
  big.Create(40);  // 780 edges: a save takes a few milliseconds
  big.SaveTofile(path);
  const std::string whole = ReadFile(path);
  std::mt19937 rng(15);
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round << " (seed 15)");
    const pid_t pid = ::fork();
    if (pid == 0) {
      for (;;) big.SaveTofile(path);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(rng));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ASSERT_EQ(ReadFile(path), whole);
  }
  big.SaveTofile(path);
  EXPECT_EQ(Temporaries(dir.path()), 0);
  EXPECT_EQ(ReadFile(path), whole);
}

TEST_F(SaveTargets, RunningSaveKeepsItsTemporaryFile) {
  const std::string path = dir.File("g.bin");
  AtomicFile first(path);
  first.Write("one");
  WriteFileAtomically(path, "two");  // cleans up, but not the temporary file in use
  EXPECT_EQ(Temporaries(dir.path()), 1);
  first.Commit();
  EXPECT_EQ(ReadFile(path), "one");
  EXPECT_EQ(Temporaries(dir.path()), 0);
}

}  // namespace
}  // namespace uz
