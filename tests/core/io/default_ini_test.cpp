/*
 * Checks how Default.ini turns into an AppState and back, and what happens when something else
 * sits at its path. The reading cases compare the recent list with a written-out expectation and
 * with LiteralRecent, a plain loop over the indexes, so a reader that takes a shorter way through
 * the keys must still agree with the simple rule. The writing tests compare the whole file text,
 * because keys left over from an earlier state are part of the result. The last group expects a
 * pipe, a link to one or a folder to read like a missing file.
 */
#include "core/io/default_ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/io/ini_file.h"
#include "core/io/options_file.h"
#include "core/model/colorarray.h"
#include "support/temp_dir.h"

namespace uz {
namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;
using Files = std::vector<std::string>;

// The reading as it is described: one lookup per index from 0 to the count.
Files LiteralRecent(const std::string& filename) {
  const TIniFile ini(filename);
  Files out;
  const int k = ini.ReadInteger("options", "openfilecount", -1);
  // The stored count is the last index, not the number of entries, so the bound is inclusive: 2
  // looks up file0, file1 and file2, and the default of -1 looks up nothing. One lookup per index
  // suits small counts only, so the huge count test relies on its expected list alone.
  for (int i = 0; i <= k; ++i) {
    std::string v = ini.ReadString("OpenFiles", "file" + std::to_string(i), "error");
    // The word "error" marks a missing key, so a key that really holds this value drops out too,
    // as the case ValueErrorSkipped expects.
    if (v != "error") out.push_back(v);
  }
  return out;
}

struct RecentCase {
  const char* name;
  const char* text;
  Files expected;
};

class DefaultIniRead : public testing::TestWithParam<RecentCase> {};

TEST_P(DefaultIniRead, ListHoldsPresentKeysUpToTheCountInIndexOrder) {
  TempDir dir;
  const std::string file = dir.File("Default.ini");
  WriteFile(file, GetParam().text);
  const AppState state = ReadDefaultIni(file);
  EXPECT_EQ(state.recent, GetParam().expected);
  EXPECT_EQ(state.recent, LiteralRecent(file));
}

// In GapAtIndexOne file2 stands before file0 in the text, yet the list follows the index, and the
// missing file1 leaves no empty entry. FILE1 is found as file1, so key case does not matter, while
// file01 is not file1 because the key text has to match.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultIniRead,
    testing::Values(
        RecentCase{"GapAtIndexOne",
                   "[options]\nopenfilecount=2\n[OpenFiles]\nfile2=/c.bin\nfile0=/a.bin\n",
                   {"/a.bin", "/c.bin"}},
        RecentCase{"KeysBeyondCountIgnored",
                   "[options]\nopenfilecount=0\n[OpenFiles]\nfile0=/a.bin\nfile1=/b.bin\n",
                   {"/a.bin"}},
        RecentCase{"NoCountMeansEmpty", "[OpenFiles]\nfile0=/a.bin\n", {}},
        RecentCase{"ValueErrorSkipped",
                   "[options]\nopenfilecount=1\n[OpenFiles]\nfile0=error\nFILE1=/b.bin\n",
                   {"/b.bin"}},
        RecentCase{"LeadingZeroIsAnotherKey",
                   "[options]\nopenfilecount=3\n[OpenFiles]\nfile01=/x.bin\nfile3=/d.bin\n",
                   {"/d.bin"}},
        RecentCase{"DuplicateKeyFirstWins",
                   "[options]\nopenfilecount=0\n[OpenFiles]\nfile0=/a.bin\nfile0=/z.bin\n",
                   {"/a.bin"}}),
    [](const testing::TestParamInfo<RecentCase>& info) { return std::string(info.param.name); });

TEST(DefaultIni, FifteenEntriesAllLoaded) {
  TempDir dir;
  const std::string file = dir.File("Default.ini");
  std::string text = "[options]\nfileopt=/o.ini\nopenfilecount=14\n[OpenFiles]\n";
  // Indexes 0 to 14 make fifteen entries, which is why the text above gives the count as 14.
  for (int i = 0; i < 15; ++i)
    text += "file" + std::to_string(i) + "=/g" + std::to_string(i) + ".bin\n";
  WriteFile(file, text);
  const AppState state = ReadDefaultIni(file);
  EXPECT_EQ(state.fileopt, "/o.ini");
  ASSERT_EQ(state.recent.size(), 15u);
  EXPECT_EQ(state.recent[14], "/g14.bin");
}

TEST(DefaultIni, HugeCountReadsOnlyPresentKeys) {
  TempDir dir;
  const std::string file = dir.File("Default.ini");
  // The count is the largest 32-bit int, so a lookup for each index would take over two billion
  // steps. The reader has to start from the keys that are present.
  WriteFile(file, "[options]\nopenfilecount=2147483647\n[OpenFiles]\nfile2000000000=/z.bin\n");
  EXPECT_EQ(ReadDefaultIni(file).recent, Files{"/z.bin"});
}

TEST(DefaultIni, EmptyStateWritesEmptyNameCountMinusOneAndNoFileKeys) {
  TempDir dir;
  const std::string file = dir.File("Default.ini");
  WriteDefaultIni(file, AppState{});
  // The count written is the list size minus one, so an empty list gives -1.
  EXPECT_EQ(ReadFile(file), "[options]\nfileopt=\nopenfilecount=-1\n");
}

TEST(DefaultIni, RewriteRenumbersAndLeavesOldKeysBehindTheCount) {
  TempDir dir;
  const std::string file = dir.File("Default.ini");
  WriteFile(file,
            "[options]\nfileopt=/o.ini\nopenfilecount=2\n[OpenFiles]\nfile0=/a.bin\n"
            "file2=/c.bin\n");
  AppState state = ReadDefaultIni(file);
  WriteDefaultIni(file, state);
  // The two entries found at 0 and 2 are written as file0 and file1, and the count drops from 2 to
  // 1. The old file2 stays in place because the writer deletes no key, and the new file1 goes to
  // the end of its section.
  EXPECT_EQ(ReadFile(file),
            "[options]\nfileopt=/o.ini\nopenfilecount=1\n[OpenFiles]\nfile0=/a.bin\n"
            "file2=/c.bin\nfile1=/c.bin\n");
  // The leftover file2 lies beyond the count of 1; if it were read, /c.bin would appear twice.
  EXPECT_EQ(ReadDefaultIni(file).recent, (Files{"/a.bin", "/c.bin"}));
}

TEST(DefaultIni, MissingFileGivesEmptyState) {
  TempDir dir;
  const AppState state = ReadDefaultIni(dir.File("none.ini"));
  EXPECT_TRUE(state.fileopt.empty());
  EXPECT_TRUE(state.recent.empty());
}

// A settings file that is no regular file is never opened (a pipe without a writer would block
// the reading for ever): it reads as a missing one, Default.ini as well as an options file.
struct NotRegular {
  const char* name;
  // Puts the odd target at `path`; `dir` is there for helpers beside it, such as the pipe a link
  // points to.
  std::function<void(const std::string& path, TempDir& dir)> make;
};

void PrintTo(const NotRegular& c, std::ostream* os) {
  *os << c.name;
}

class SettingsFileNotRegular : public testing::TestWithParam<NotRegular> {};

TEST_P(SettingsFileNotRegular, ReadsAsMissing) {
  TempDir dir;
  const std::string path = dir.File("settings.ini");
  GetParam().make(path, dir);
  const AppState state = ReadDefaultIni(path);
  EXPECT_TRUE(state.fileopt.empty());
  EXPECT_TRUE(state.recent.empty());
  // `missing` is filled from a path that does not exist and gives the values to compare with, so
  // the test need not repeat the default colours and radius.
  Colorarray read, missing;
  EXPECT_EQ(ReadOptionsFile(path, read), "");
  ReadOptionsFile(dir.File("none.ini"), missing);
  EXPECT_EQ(read.sizefont, kSizeFontOnReading);
  EXPECT_EQ(read.colorV, missing.colorV);
  EXPECT_EQ(read.rad, missing.rad);
  EXPECT_FALSE(std::filesystem::is_regular_file(path)) << "left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SettingsFileNotRegular,
    testing::Values(
        NotRegular{"Fifo", [](const std::string& path,
                              TempDir&) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        NotRegular{"LinkToFifo",
                   [](const std::string& path, TempDir& dir) {
                     // A failed ASSERT here leaves the lambda, not the test that called it.
                     ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
                     std::filesystem::create_symlink(dir.File("pipe"), path);
                   }},
        NotRegular{"Folder", [](const std::string& path,
                                TempDir&) { std::filesystem::create_directories(path); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uz
