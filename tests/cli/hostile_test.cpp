// Hostile files and odd targets through the command-line tool: every case of
// hostile/cases.tsv with its expected outcome, and saves onto targets that are no regular
// file. Each run's peak memory and time are printed; the bounds are guards against runaway
// runs (a kill after 60 s of processor time, 512 MiB of memory outside sanitizer builds).
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
// Address sanitizer inflates memory use, so ExpectBounded skips the peak check when this is true.
// GCC announces it by a macro, Clang through __has_feature.
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// In KiB, the unit Linux uses for ru_maxrss: 512 * 1024 = 524288 KiB, which is 512 MiB.
constexpr long kMaxPeakKb = 512 * 1024;
// Processor time of the child, not wall time, so a busy machine does not use it up.
constexpr rlim_t kMaxCpuSeconds = 60;
constexpr uid_t kNobody = 65534;

// The defaults are also the result when a pipe cannot be made: code -1 equals no real exit code,
// so such a run cannot pass ExpectOutcome.
struct ToolRun {
  int code = -1;  // exit code; -1 when killed by a signal
  int signal = 0;
  std::string out;
  std::string err;
  long peakKb = 0;
  double seconds = 0;
};

// What a run is given besides its arguments.
struct Feed {
  std::string stdinFile;  // a file put through a pipe on the standard input ("" = /dev/null)
  std::string fd3File;    // a file put through a pipe on descriptor 3 ("" = none)
  bool asNobody = false;
};

// Reads until end of file, which a pipe reports once every write end is closed. A read error ends
// the loop too, and what came before it is returned.
std::string Slurp(int fd) {
  std::string s;
  char buffer[65536];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) s.append(buffer, static_cast<std::size_t>(n));
  return s;
}

// Copies a file into a pipe and closes it; stops quietly when the reader has gone.
std::thread Pump(const std::string& file, int fd) {
  // The path is captured by value because the thread may outlive the caller's string. The thread
  // owns fd from here on and closes it, which is how the tool sees the end of its input.
  return std::thread([file, fd] {
    const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    char buffer[65536];
    ssize_t n;
    // A file that cannot be opened skips the loop, and the tool then reads an empty input.
    while (in >= 0 && (n = ::read(in, buffer, sizeof buffer)) > 0)
      if (::write(fd, buffer, static_cast<std::size_t>(n)) != n) break;
    if (in >= 0) ::close(in);
    ::close(fd);
  });
}

// Forks the tool, drains its two outputs, then reaps it and collects status and usage. SIGPIPE is
// ignored first, so a pump writing to a tool that has quit gets a failed write instead of killing
// the test program; the tool inherits that setting through exec.
ToolRun RunTool(const std::vector<std::string>& args, const Feed& feed = {}) {
  ::signal(SIGPIPE, SIG_IGN);
  // -1 marks a pipe that was not asked for; the checks on in[0] and three[0] below depend on it.
  int out[2], err[2], in[2] = {-1, -1}, three[2] = {-1, -1};
  // Close-on-exec keeps these originals out of the tool, while the copies made by dup2 stay open.
  // Without it the tool would hold the write end of its own input and never see its end.
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return {};
  if (!feed.stdinFile.empty() && ::pipe2(in, O_CLOEXEC) != 0) return {};
  if (!feed.fd3File.empty() && ::pipe2(three, O_CLOEXEC) != 0) return {};
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(in[0] >= 0 ? in[0] : null, 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    if (three[0] >= 0) ::dup2(three[0], 3);
    // Resource limits survive exec, so setting this in the child bounds the tool and leaves the
    // test program alone.
    const rlimit cpu{kMaxCpuSeconds, kMaxCpuSeconds};
    ::setrlimit(RLIMIT_CPU, &cpu);
    // Groups go first and the user last: after setuid the process no longer has the right to
    // change its groups. Exit code 126 tells the caller that the switch failed, 127 that exec did.
    if (feed.asNobody &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(126);
    // execv wants a list of mutable pointers ended by a null one. The strings belong to args,
    // which stays alive in the child until exec replaces it.
    std::vector<char*> argv{const_cast<char*>(UZLOVIK_CLI)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(UZLOVIK_CLI, argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  std::vector<std::thread> pumps;
  // The parent gives up its read end, so that once the tool quits the pump's write fails instead
  // of blocking on a full pipe.
  if (in[0] >= 0) {
    ::close(in[0]);
    pumps.push_back(Pump(feed.stdinFile, in[1]));
  }
  if (three[0] >= 0) {
    ::close(three[0]);
    pumps.push_back(Pump(feed.fd3File, three[1]));
  }
  ToolRun r;
  // Both outputs are read at the same time. Read one after the other, a tool that filled the
  // second pipe would block while the test still waited for the first to end.
  std::thread errReader([&] { r.err = Slurp(err[0]); });
  r.out = Slurp(out[0]);
  errReader.join();
  ::close(out[0]);
  ::close(err[0]);
  int status = 0;
  // wait4 fills in the usage of this one child; getrusage would give the largest peak among all
  // the children reaped so far.
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  // Joined after the wait: with the tool gone the pumps' writes fail, so they end even if the
  // input was not read to its end.
  for (auto& t : pumps) t.join();
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.peakKb = usage.ru_maxrss;
  // A child either exits or is killed, so at most one of the two fields leaves its default.
  if (WIFEXITED(status)) r.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
  return r;
}

// The large files of the cases, made once in a temporary folder.
class Generated {
 public:
  // Built on the first request for a "gen/" file and removed at program exit. LoadCases resolves
  // the names, so the files are written before the first run is timed.
  static Generated& Get() {
    static Generated g;
    return g;
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  ~Generated() {
    // The error_code form reports a failed removal without throwing, which a destructor must not
    // do.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

 private:
  Generated() {
    // mkdtemp writes the chosen name over the six X in place, hence the mutable string.
    std::string pattern = (fs::temp_directory_path() / "uzlovik-hostile-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    dir_ = pattern;
    // Above the 64 MiB bound, as a sparse file: refused by its size, never read.
    {
      const int fd = ::open(Path("above_bound.bin").c_str(), O_CREAT | O_WRONLY, 0644);
      // (64 << 20) + 1 = 67108865 bytes, one more than the bound. ftruncate sets the length
      // without writing data.
      if (fd < 0 || ::ftruncate(fd, (off_t{64} << 20) + 1) != 0) ADD_FAILURE() << "ftruncate";
      if (fd >= 0) ::close(fd);
    }
    // Below the 67108864 bytes of the bound, with room for the block by which Repeat may
    // overshoot, so size alone does not rule these files out.
    constexpr std::size_t kSize = 60'000'000;
    Repeat("empty_sections.bin", "[graph]\nVount=3\nEount=2\n", "[]\n", kSize);
    Repeat("blank_lines.bin", "[graph]\nVount=3\n", "\n", kSize);
    std::ofstream distinct(Path("distinct_sections.bin"), std::ios::binary);
    distinct << "[graph]\nVount=4\nEount=1\n[E1]\nP1=1\nP2=4\n";
    // The number makes every section name different: "[s0]", "[s1]" and so on. The count leaves
    // out the head written above.
    for (std::size_t i = 0, written = 0; written < kSize; ++i) {
      const std::string line = "[s" + std::to_string(i) + "]\n";
      distinct << line;
      written += line.size();
    }
  }
  // Writes head, then whole blocks of at least 1 MiB until size is reached, never cutting a unit.
  // For "[]\n" a block is 349526 units, 1048578 bytes, and 58 blocks give 60817524 bytes.
  void Repeat(const std::string& name, const std::string& head, const std::string& unit,
              std::size_t size) {
    std::string block;
    while (block.size() < (1u << 20)) block += unit;
    std::ofstream f(Path(name), std::ios::binary);
    f << head;
    for (std::size_t written = 0; written < size; written += block.size()) f << block;
  }
  fs::path dir_;
};

struct Case {
  std::string name;
  int code = 0;
  // Otherwise a piece of the single line expected on the standard error.
  std::string err;  // "-": none
  std::vector<std::string> args;
  Feed feed;
};

std::string Resolve(const std::string& name) {
  if (name.rfind("gen/", 0) == 0) return Generated::Get().Path(name.substr(4));
  return std::string(UZLOVIK_CLI_HOSTILE) + "/" + name;
}

// Columns are separated by tabs: name, exit code, message, arguments. The arguments are split at
// white space, so none can hold a space.
std::vector<Case> LoadCases() {
  std::ifstream in(std::string(UZLOVIK_CLI_HOSTILE) + "/cases.tsv");
  std::vector<Case> cases;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> columns;
    std::stringstream split(line);
    // getline yields no empty column after a final tab, so a row with nothing in its last column
    // counts three and is reported.
    for (std::string c; std::getline(split, c, '\t');) columns.push_back(c);
    if (columns.size() != 4) {
      ADD_FAILURE() << "cases.tsv: not four columns: " << line;
      continue;
    }
    Case c;
    c.name = columns[0];
    c.code = std::stoi(columns[1]);
    c.err = columns[2];
    std::stringstream words(columns[3]);
    for (std::string w; words >> w;) {
      // The longer marks are tested before the bare "@", which would match them too. "@pipe/x"
      // becomes /dev/fd/3 and "@stdin/x" becomes "-", with the file itself handed to RunTool
      // through the feed.
      if (w.rfind("@pipe/", 0) == 0) {
        c.feed.fd3File = Resolve(w.substr(6));
        w = "/dev/fd/3";
      } else if (w.rfind("@stdin/", 0) == 0) {
        c.feed.stdinFile = Resolve(w.substr(7));
        w = "-";
      } else if (w.rfind('@', 0) == 0) {
        w = Resolve(w.substr(1));
      }
      c.args.push_back(w);
    }
    cases.push_back(std::move(c));
  }
  return cases;
}

void PrintFigures(const std::string& name, const ToolRun& r) {
  // A stream of its own keeps the formatting flags from sticking to std::cout.
  std::ostringstream line;
  line << std::fixed << "  " << std::left << std::setw(34) << name << " exit " << r.code
       << "  peak " << std::right << std::setw(6) << std::setprecision(1) << r.peakKb / 1024.0
       << " MiB  " << std::setw(6) << std::setprecision(2) << r.seconds << " s\n";
  std::cout << line.str();
}

void ExpectBounded(const ToolRun& r) {
  EXPECT_EQ(r.signal, 0) << "killed by signal " << r.signal << " (SIGXCPU: over " << kMaxCpuSeconds
                         << " s of processor time)";
  if (!kSanitized) {
    EXPECT_LE(r.peakKb, kMaxPeakKb) << "peak memory above the bound";
  }
}

void ExpectOutcome(const ToolRun& r, int code, const std::string& err) {
  EXPECT_EQ(r.code, code) << r.err;
  if (err == "-") {
    EXPECT_EQ(r.err, "");
    return;
  }
  EXPECT_EQ(r.out, "");
  // Stops here on an empty message, where size() - 1 in the next check would wrap around.
  ASSERT_FALSE(r.err.empty());
  // The first line end must be the last character, which proves one complete line.
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "more than one line: " << r.err;
  EXPECT_EQ(r.err.rfind("uzlovik-cli: ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find(err), std::string::npos) << r.err;
}

TEST(HostileFiles, EachCaseGivesItsOutcomeWithinTheBounds) {
  const std::vector<Case> cases = LoadCases();
  // Keeps a missing or shortened table from passing as a loop over nothing.
  ASSERT_GE(cases.size(), 40u);
  std::cout << "uzlovik-cli on the hostile files" << (kSanitized ? " (sanitizer build)" : "")
            << ":\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
#ifndef UZLOVIK_CLI_RENDERS
    // A build without Qt refuses every picture before it reads its inputs.
    if (!c.args.empty() && c.args.front() == "render") continue;
#endif
    const ToolRun r = RunTool(c.args, c.feed);
    PrintFigures(c.name, r);
    ExpectBounded(r);
    ExpectOutcome(r, c.code, c.err);
  }
}

// The saves onto odd targets: convert of a small matrix with -o onto each.
class HostileTargets : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "uzlovik-targets-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }
  ToolRun Convert(const std::string& target, const Feed& feed = {}) {
    return RunTool(
        {"convert", "--adjacency", std::string(UZLOVIK_CLI_DATA) + "/adjacency.txt", "-o", target},
        feed);
  }
  fs::path dir_;
};

TEST_F(HostileTargets, NonRegularTargetsAreRefusedAndLeftAsTheyWere) {
  ASSERT_EQ(::mkfifo(File("fifo").c_str(), 0666), 0);
  fs::create_symlink(File("fifo"), File("to-fifo"));
  fs::create_directory(File("folder"));
  struct Target {
    std::string path;
    const char* reason;
  };
  std::vector<Target> targets{{File("fifo"), "Not a regular file"},
                              {File("to-fifo"), "Not a regular file"},
                              {File("folder"), "Is a directory"},
                              // The tool's own standard output, a pipe here.
                              {"/proc/self/fd/1", "Not a regular file"},
                              {File("missing/x.bin"), "No such file or directory"}};
  const bool root = ::geteuid() == 0;
  // Making a device node takes privileges that even root may lack in a container, so a failure
  // drops this target and prints the reason.
  if (root && ::mknod(File("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0)
    targets.push_back({File("null"), "Not a regular file"});
  else
    std::cout << "  (no device node: " << (root ? std::strerror(errno) : "not root") << ")\n";
  for (const Target& t : targets) {
    SCOPED_TRACE(t.path);
    const ToolRun r = Convert(t.path);
    PrintFigures("convert -o " + fs::path(t.path).filename().string(), r);
    ExpectBounded(r);
    ExpectOutcome(r, 2, std::string("не удалось сохранить граф: ") + t.path + ": " + t.reason);
  }
  // A save that put a new file in place of its target would change these types, even if it
  // reported an error.
  EXPECT_TRUE(fs::is_fifo(File("fifo")));
  EXPECT_TRUE(fs::is_symlink(File("to-fifo")));
  if (fs::exists(File("null"))) {
    EXPECT_TRUE(fs::is_character_file(File("null")));
  }
}

TEST_F(HostileTargets, LinksAreFollowedAndKept) {
  // The link is relative and its target does not exist yet, so the save has to create made.bin
  // beside the link.
  fs::create_symlink("made.bin", File("dangling.bin"));
  const ToolRun r = Convert(File("dangling.bin"));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(File("dangling.bin")));
  EXPECT_TRUE(fs::is_regular_file(File("made.bin")));
  // Reading back through the link shows that the saved bytes form a graph the tool accepts.
  const ToolRun again = RunTool({"report", File("dangling.bin")});
  EXPECT_EQ(again.code, 0) << again.err;
}

TEST_F(HostileTargets, ReadOnlyTargetIsRefusedForAnOrdinaryUser) {
  const std::string path = File("ro.bin");
  { std::ofstream(path) << "[graph]\nVount=0\n"; }
  ::chmod(path.c_str(), 0444);
  Feed feed;
  // Root passes permission checks whatever the mode, so the refusal can be seen only as another
  // user. With the folder writable, replacing the file by a rename would succeed, so the refusal
  // must come from the file's own mode.
  if (::geteuid() == 0) {
    // The tool runs as nobody, in a folder anyone may write, on a file nobody owns.
    ::chmod(dir_.c_str(), 0777);
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    feed.asNobody = true;
  }
  const ToolRun r = Convert(path, feed);
  // 126 is the code RunTool's child gives when it cannot change its user; the tool itself did not
  // run.
  if (r.code == 126) GTEST_SKIP() << "cannot run as nobody here";
  ExpectOutcome(r, 2, "не удалось сохранить граф: " + path + ": Permission denied");
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "[graph]\nVount=0\n");
}

}  // namespace
