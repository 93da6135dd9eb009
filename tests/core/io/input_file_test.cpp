// Inputs read once and within their bound, whatever they are: files, pipes, devices, folders.
#include "core/io/input_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>

#include "core/io/graph_file_open.h"
#include "core/model/graph.h"
#include "support/temp_dir.h"

namespace uz {
namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

// Writes `bytes` into a pipe from another thread and reads the pipe's end as an input.
Input ReadThroughPipe(const std::string& bytes, std::size_t bound) {
  std::signal(SIGPIPE, SIG_IGN);  // the writer learns of a reader that stopped by EPIPE
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  // A pipe holds a limited number of bytes, so writing from this thread before reading would block
  // for good on a larger input.
  std::thread writer([&] {
    std::size_t done = 0;
    while (done < bytes.size()) {
      // A write may take fewer bytes than offered, so the loop goes on from what was accepted.
      const ssize_t n = ::write(fds[1], bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;  // the reader stopped at its bound
      done += static_cast<std::size_t>(n);
    }
    ::close(fds[1]);
  });
  Input in = ReadInputDescriptor(fds[0], bound);
  ::close(fds[0]);
  // Joining comes after the read end is closed. If the reader stopped at its bound, the writer may
  // be blocked in write, and that close makes the call fail and lets the thread finish. It borrows
  // `fds` and `bytes`, so it must end before they go.
  writer.join();
  return in;
}

struct BoundCase {
  const char* name;
  std::size_t size;
  bool ok;
};

class InputBound : public testing::TestWithParam<BoundCase> {};

TEST_P(InputBound, FileAndPipeAgreeAtTheBound) {
  const std::size_t bound = 200000;  // more than one read of the pipe
  const std::string bytes(GetParam().size, 'x');
  TempDir dir;
  WriteFile(dir.File("f"), bytes);
  for (const Input& in : {ReadInputFile(dir.File("f"), bound), ReadThroughPipe(bytes, bound)}) {
    EXPECT_EQ(in.ok(), GetParam().ok);
    // A refused input holds no bytes at all, not the part that fitted.
    EXPECT_EQ(in.bytes, in.ok() ? bytes : std::string());
    EXPECT_EQ(in.error, GetParam().ok ? InputError::kNone : InputError::kTooLarge);
  }
}

// The bound itself is allowed: 200000 bytes pass and 200001 do not. "Far" leaves the writer with
// about 800000 bytes unread, which exercises its early stop.
INSTANTIATE_TEST_SUITE_P(Cases, InputBound,
                         testing::Values(BoundCase{"Empty", 0, true},
                                         BoundCase{"Exactly", 200000, true},
                                         BoundCase{"OneMore", 200001, false},
                                         BoundCase{"Far", 1000000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadInputFile, EndlessDeviceStopsAtTheBound) {
  // The device never reports an end, so counting the bytes read is what stops the call, here at
  // 1048576.
  const Input in = ReadInputFile("/dev/zero", 1 << 20);
  EXPECT_EQ(in.error, InputError::kTooLarge);
  EXPECT_TRUE(in.bytes.empty());
  EXPECT_EQ(in.Reason(), std::strerror(EFBIG));
  // An input that ends at once is a success with no bytes, distinct from a refusal.
  const Input none = ReadInputFile("/dev/null", 1 << 20);
  EXPECT_TRUE(none.ok());
  EXPECT_TRUE(none.bytes.empty());
}

TEST(ReadInputFile, FolderAndMissingFileSayWhy) {
  TempDir dir;
  EXPECT_EQ(ReadInputFile(dir.path().string(), 100).error, InputError::kIsDirectory);
  const Input missing = ReadInputFile(dir.File("none"), 100);
  EXPECT_EQ(missing.error, InputError::kSystem);
  // For a system failure the error number is kept, and Reason takes its text from it.
  EXPECT_EQ(missing.errorNumber, ENOENT);
  EXPECT_EQ(missing.Reason(), std::strerror(ENOENT));
}

TEST(ReadInputFile, NamedPipeIsReadOnceWhole) {
  TempDir dir;
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string graph = "[graph]\nVount=2\nEount=1\n[V1]\n[V2]\n[E1]\nP1=1\nP2=2\n";
  // Opening a named pipe for writing blocks until a reader opens it, so this needs its own thread.
  // The text is sent once, so a reader that opened the path a second time would find nothing more.
  std::thread writer([&] {
    const int fd = ::open(fifo.c_str(), O_WRONLY);
    if (fd < 0) return;
    EXPECT_EQ(::write(fd, graph.data(), graph.size()), static_cast<ssize_t>(graph.size()));
    ::close(fd);
  });
  TGraph g;
  EXPECT_EQ(ReadGraphFile(fifo, g).fault, ImportFault::kNone);
  writer.join();
  EXPECT_EQ(g.VCount(), 2);
  EXPECT_EQ(g.ECount(), 1);
}

}  // namespace
}  // namespace uz
