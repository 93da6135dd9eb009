/*
 * Tests the INI graph file: SaveTofile writes a [graph] section, then V and E sections numbered
 * from 1, and reading takes them back. Two ways of reading are covered. TGraph::Create(path)
 * always replaces the graph, leaving it empty when the file holds none, while ReadGraphFile
 * reports a fault and leaves the graph untouched. Reading stops at the first edge it cannot accept
 * and keeps those before it. The last test compares the reader with a step-by-step reference on
 * random files.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "core/io/graph_file_open.h"
#include "core/io/ini_file.h"
#include "core/io/input_file.h"
#include "core/model/graph.h"
#include "reference/graph_reference.h"
#include "support/graph_builder.h"
#include "support/temp_dir.h"

namespace uz {
namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

class GraphFile : public testing::Test {
 protected:
  TempDir dir;
  // Must stay below dir: members are initialized in order of declaration, and this one calls
  // dir.File.
  std::string path = dir.File("g.bin");
};

TEST_F(GraphFile, ExampleIsWrittenLineForLine) {
  TGraph g;
  g.Orgraph = true;
  g.Vzves = true;
  g.comment = "Клика 3";
  TV a = g.Create(250, 150);
  TV b = g.Create(50, 150);
  g.Create(b, a)->ves = 7;
  g.SaveTofile(path);
  EXPECT_EQ(ReadFile(path),
            "[graph]\nVount=2\nEount=1\nOrgraph=1\nVzves=1\nWeb=0\nComment=Клика 3\n"
            "[V1]\nX=250\ny=150\n[V2]\nX=50\ny=150\n"
            "[E1]\nP1=2\nP2=1\nVes=7\nPotok=0\n");
}

// Vertices from the lower left to the upper right.
std::array<int, 2> Falling(int i, int) {
  // Vertex 1 lands on (30, 343) and vertex 6 on (180, 258). No coordinate repeats among the six,
  // so swapped axes or vertices would show.
  return {30 * i, 360 - 17 * i};
}

TEST_F(GraphFile, RoundTripKeepsEverythingStored) {
  TGraph g;
  g.comment = " e1 e3";
  const test::Arcs edges{{6, 1, -5000}, {1, 6, -4000}, {2, 3, -3000}, {5, 4, -2000}, {3, 1, -1000}};
  test::Fill(g, 6, edges, {.directed = true, .web = true, .layout = Falling});
  // Flows run from −5 to −1 and the weights are negative too, so signs must survive. The weights
  // must also come back although Vzves is off. The vertex color set next is not stored: every
  // vertex reads back as kWhite.
  for (int j = 1; j <= g.ECount(); ++j) g.E[j]->potok = j - 6;
  g.V[2]->color = 255;
  g.SaveTofile(path);

  TGraph r;
  r.Create(path);
  EXPECT_TRUE(r.Orgraph);
  EXPECT_FALSE(r.Vzves);
  EXPECT_TRUE(r.Web);
  EXPECT_EQ(r.comment, " e1 e3");
  ASSERT_EQ(r.VCount(), 6);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(r.V[i]->x, g.V[i]->x);
    EXPECT_EQ(r.V[i]->y, g.V[i]->y);
    EXPECT_EQ(r.V[i]->color, kWhite);
  }
  ASSERT_EQ(r.ECount(), 5);
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(r.Num(r.E[j]->p1), edges[j - 1].tail);
    EXPECT_EQ(r.Num(r.E[j]->p2), edges[j - 1].head);
    EXPECT_EQ(r.E[j]->ves, g.E[j]->ves);
    EXPECT_EQ(r.E[j]->potok, g.E[j]->potok);
  }
}

TEST_F(GraphFile, EmptyGraphWritesOnlyGraphSection) {
  TGraph g;
  g.Vzves = true;
  g.comment = "c";
  g.SaveTofile(path);
  EXPECT_EQ(ReadFile(path), "[graph]\nVount=0\nEount=0\nOrgraph=0\nVzves=1\nWeb=0\nComment=c\n");
  TGraph r;
  r.Orgraph = true;
  r.Create(path);
  EXPECT_EQ(r.VCount(), 0);
  EXPECT_FALSE(r.Orgraph);
  EXPECT_TRUE(r.Vzves);
}

TEST_F(GraphFile, ResultGraphIsNumberedOnItsOwn) {
  TGraph g;
  g.Create(5);
  TGraph sub;
  // The file uses numbers within sub: vertex 3 of g becomes 1 and vertex 5 becomes 2, so the edge
  // 5→3 is stored as P1=2, P2=1.
  sub.Add(g.V[3]);
  sub.Add(g.V[5]);
  sub.Add(g.GetE(g.V[3], g.V[5]));
  sub.SaveTofile(path);
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("graph", "Vount", 0), 2);
  EXPECT_EQ(ini.ReadInteger("E1", "P1", 0), 2);  // the stored edge runs 5→3
  EXPECT_EQ(ini.ReadInteger("E1", "P2", 0), 1);
}

TEST_F(GraphFile, SavingSmallerGraphLeavesOldSectionsThatReadingIgnores) {
  TGraph big;
  big.Create(5);
  big.SaveTofile(path);
  TGraph small;
  small.Create(2);
  small.SaveTofile(path);
  // Saving writes into the existing file and leaves sections it does not touch. [V5] is still
  // there, and Vount=2 is what keeps the reader from using it.
  TIniFile ini(path);
  EXPECT_TRUE(ini.SectionExists("V5"));
  TGraph r;
  r.Create(path);
  EXPECT_EQ(r.VCount(), 2);
  EXPECT_EQ(r.ECount(), 1);
}

struct ReadCase {
  const char* name;
  std::string text;
  int vertices;
  int edges;
  bool orgraph;
  bool web;
};

class GraphFileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(GraphFileRead, ReadsWhatItCanAndStops) {
  TempDir dir;
  const std::string path = dir.File("g.bin");
  WriteFile(path, GetParam().text);
  TGraph g;
  g.Create(path);
  EXPECT_EQ(g.VCount(), GetParam().vertices);
  EXPECT_EQ(g.ECount(), GetParam().edges);
  EXPECT_EQ(g.Orgraph, GetParam().orgraph);
  EXPECT_EQ(g.Web, GetParam().web);
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Ends inside an open [E2] section, so each case appends that edge's keys. E1 is a good edge 1–2,
// which leaves one edge when E2 is refused.
const std::string kTwoEdges = "[V1]\nX=1\ny=1\n[V2]\nX=2\ny=2\n[V3]\n[E1]\nP1=1\nP2=2\n[E2]\n";

// Vertices are limited by Vount, by the number of sections of any kind and by kMaxVertices. One
// [graph] section allows 1 vertex; [graph], [E1] and [E2] allow 3, enough for edges 1–3 and 2–3.
// The "[]" lines supply more sections than kMaxVertices, so that limit decides. In
// DuplicateUndirectedStops, E2 repeats 1–2 backwards, and the valid E3 after it is not read
// either.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphFileRead,
    testing::Values(
        ReadCase{"NoGraphSection", "[V1]\nX=1\n", 0, 0, false, false},
        ReadCase{"VountNotANumber", "[graph]\nVount=abc\nWeb=5\n", 0, 0, false, true},
        ReadCase{"VountHex", "[graph]\nVount=0x3\n[V1]\n[V2]\n", 3, 0, false, false},
        ReadCase{"MissingVertexSection", "[graph]\nVount=3\n[V1]\nX=1\ny=1\n[V2]\n", 3, 0, false,
                 false},
        // One vertex per section at most: a huge count in a tiny file makes no more.
        ReadCase{"CountBeyondTheFile", "[graph]\nVount=2147483647\n", 1, 0, false, false},
        ReadCase{"CountBeyondTheFileWithEdges",
                 "[graph]\nVount=1000\nEount=2\n[E1]\nP1=1\nP2=3\n[E2]\nP1=2\nP2=3\n", 3, 2, false,
                 false},
        ReadCase{"DuplicateUndirectedStops",
                 "[graph]\nVount=3\nEount=3\n" + kTwoEdges + "P1=2\nP2=1\n[E3]\nP1=2\nP2=3\n", 3, 1,
                 false, false},
        ReadCase{"ReverseDirectedIsAllowed",
                 "[graph]\nVount=3\nEount=2\nOrgraph=1\n" + kTwoEdges + "P1=2\nP2=1\n", 3, 2, true,
                 false},
        ReadCase{"LoopStops", "[graph]\nVount=3\nEount=2\n" + kTwoEdges + "P1=3\nP2=3\n", 3, 1,
                 false, false},
        ReadCase{"MissingEndStops", "[graph]\nVount=3\nEount=2\n" + kTwoEdges + "P1=3\n", 3, 1,
                 false, false},
        ReadCase{"EndOutOfRangeStops", "[graph]\nVount=3\nEount=2\n" + kTwoEdges + "P1=1\nP2=4\n",
                 3, 1, false, false},
        ReadCase{"EndZeroStops", "[graph]\nVount=3\nEount=2\n" + kTwoEdges + "P1=0\nP2=1\n", 3, 1,
                 false, false},
        ReadCase{"HugeCountsAreCut",
                 "[graph]\nVount=2000000000\nEount=2000000000\n" + Repeat("[]\n", kMaxVertices + 5),
                 kMaxVertices, 0, false, false},
        ReadCase{"NegativeCounts", "[graph]\nVount=-5\nEount=-1\n", 0, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The bytes are made when the case runs: the largest is 64 MiB, and every process of the test
// program would otherwise build and copy it while registering the cases.
struct StatusCase {
  const char* name;
  std::string (*bytes)();
  ImportFault fault;
  InputError input = InputError::kNone;
};

class GraphFileFaultTable : public testing::TestWithParam<StatusCase> {};

// A file that holds no graph says so, and the graph it was read into stays as it was.
TEST_P(GraphFileFaultTable, TellsWhatTheFileHolds) {
  TempDir dir;
  const std::string path = dir.File("g.bin");
  WriteFile(path, GetParam().bytes());
  TGraph g;
  // Three vertices and a set flag, so that a refused file that still cleared or replaced anything
  // would be noticed.
  g.Create(3);
  g.Vzves = true;
  const ImportError error = ReadGraphFile(path, g);
  EXPECT_EQ(error.fault, GetParam().fault);
  EXPECT_EQ(error.input, GetParam().input);
  if (GetParam().fault != ImportFault::kNone) {
    EXPECT_EQ(g.VCount(), 3);
    EXPECT_TRUE(g.Vzves);
    TGraph old;
    old.Create(4);
    old.Orgraph = true;
    old.Create(path);  // the window's reader: an empty graph, flags cleared
    EXPECT_EQ(old.VCount(), 0);
    EXPECT_FALSE(old.Orgraph);
  }
}

std::string RandomBytes(unsigned seed, std::size_t n) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  // The standard fixes the output of mt19937 for a given seed, so the low bytes taken here are the
  // same on every platform.
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

// A [graph] section is what makes a file a graph: V1 and E1 alone give kNoGraph, while an empty
// [Graph], in any case of letters shown here, reads without a fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphFileFaultTable,
    testing::Values(
        StatusCase{"Empty", [] { return std::string(); }, ImportFault::kNoGraph},
        StatusCase{"RandomBytesSeed7", [] { return RandomBytes(7, 4096); }, ImportFault::kNoGraph},
        StatusCase{"OtherSectionsOnly", [] { return std::string("[V1]\nX=1\n[E1]\n"); },
                   ImportFault::kNoGraph},
        StatusCase{"OptionsFile", [] { return std::string("[chk]\nchkNov=1\n"); },
                   ImportFault::kNoGraph},
        StatusCase{"EmptyGraphSection", [] { return std::string("[Graph]\n"); },
                   ImportFault::kNone},
        StatusCase{"TooLarge", [] { return std::string(kMaxGraphInputBytes + 1, '\n'); },
                   ImportFault::kUnreadable, InputError::kTooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphFile, MissingFileAndFolderAreUnreadable) {
  TGraph g;
  EXPECT_EQ(ReadGraphFile(dir.File("none.bin"), g).fault, ImportFault::kUnreadable);
  EXPECT_EQ(ReadGraphFile(dir.path().string(), g).fault, ImportFault::kUnreadable);
}

TEST_F(GraphFile, CommentEndingInCarriageReturnSurvivesSaves) {
  TGraph g;
  g.Create(2);
  // Lines end in a bare \n, so this comment written as it stands would look like a CRLF line and
  // come back as "a". Repeating the save over the same file checks that nothing builds up.
  g.comment = "a\r";
  for (int save = 0; save < 3; ++save) {
    g.SaveTofile(path);
    TGraph r;
    r.Create(path);
    EXPECT_EQ(r.comment, "a\r") << "after save " << save;
  }
}

TEST_F(GraphFile, WindowsFileWithCrlfAndCp1251Reads) {
  // The comment is in CP1251, where \xC3 is Г, and must come back in the encoding of the literals
  // here. Potok is left out of [E1], and the edge is still read.
  WriteFile(path,
            "[graph]\r\nVount=2\r\nEount=1\r\nOrgraph=0\r\nVzves=1\r\nWeb=0\r\n"
            "Comment=\xC3\xF0\xE0\xF4 \xCF\xE5\xF2\xE5\xF0\xF1\xE5\xED\xE0\r\n"
            "[V1]\r\nX=10\r\ny=20\r\n[V2]\r\nX=30\r\ny=40\r\n[E1]\r\nP1=2\r\nP2=1\r\nVes=9\r\n");
  TGraph g;
  g.Create(path);
  EXPECT_EQ(g.comment, "Граф Петерсена");
  ASSERT_EQ(g.VCount(), 2);
  EXPECT_EQ(g.V[2]->y, 40);
  ASSERT_EQ(g.ECount(), 1);
  EXPECT_EQ(g.E[1]->p1, g.V[2]);
  EXPECT_EQ(g.E[1]->ves, 9);
  EXPECT_TRUE(g.Vzves);
}

TEST_F(GraphFile, MissingFileGivesEmptyGraphWithFlagsCleared) {
  TGraph g;
  g.Create(3);
  g.Orgraph = g.Vzves = g.Web = true;
  g.comment = "x";
  g.Create(dir.File("none.bin"));
  EXPECT_EQ(g.VCount(), 0);
  EXPECT_FALSE(g.Orgraph || g.Vzves || g.Web);
  EXPECT_EQ(g.comment, "");
}

TEST_F(GraphFile, WriteFailureNamesTheFileAndKeepsTheOldOne) {
  TGraph g;
  g.Create(3);
  const std::string bad = dir.File("missing/g.bin");
  // The folder "missing" does not exist, so the write fails with ENOENT. The message names the
  // path, and the system's text is kept apart in reason().
  try {
    g.SaveTofile(bad);
    FAIL();
  } catch (const IniWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + bad);
    EXPECT_EQ(e.reason(), std::strerror(ENOENT));
  }
}

// Files with loops, repeated and reversed edges and ends out of range: the reader's set of
// joined pairs stops where the step-by-step Create(V[a], V[b]) refuses.
TEST_F(GraphFile, RandomEdgeListsStopWhereCreateRefuses) {
  for (const test::Seed seed : test::Seeds(1, 200)) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    const int n = std::uniform_int_distribution<int>(0, 6)(rng);
    const int m = std::uniform_int_distribution<int>(0, 12)(rng);
    // Ends normally lie in 1..n, so only loops and repeated pairs stop the reading. Every fifth
    // seed allows n + 1 as well: with n = 6 an end may be 7, which is out of range. For n = 0 the
    // lower bound drops to 0 to keep the range valid.
    std::uniform_int_distribution<int> end(n == 0 ? 0 : 1, n + (seed % 5 == 0 ? 1 : 0));
    std::string text = "[graph]\nVount=" + std::to_string(n) + "\nEount=" + std::to_string(m) +
                       "\nOrgraph=" + std::to_string(seed % 2) + "\n";
    for (int i = 1; i <= n; ++i)
      text += "[V" + std::to_string(i) + "]\nX=" + std::to_string(i) + "\n";
    // Ves holds the section number, so a reader that skipped a refused edge and went on would
    // differ in weight as well as in count. Orgraph is 1 for odd seeds, where a reversed pair is a
    // new edge; for even seeds it is a duplicate.
    for (int j = 1; j <= m; ++j)
      text += "[E" + std::to_string(j) + "]\nP1=" + std::to_string(end(rng)) +
              "\nP2=" + std::to_string(end(rng)) + "\nVes=" + std::to_string(j) + "\n";
    testing_support::WriteFile(path, text);
    TGraph fast, slow;
    fast.Create(path);
    // Reads the same file edge by edge and serves as the expected result; counts are asserted
    // first so that the loop below indexes both graphs within range.
    reference::ReadGraphFile(slow, path);
    ASSERT_EQ(fast.VCount(), slow.VCount());
    ASSERT_EQ(fast.ECount(), slow.ECount());
    for (int j = 1; j <= fast.ECount(); ++j) {
      EXPECT_EQ(fast.Num(fast.E[j]->p1), slow.Num(slow.E[j]->p1)) << j;
      EXPECT_EQ(fast.Num(fast.E[j]->p2), slow.Num(slow.E[j]->p2)) << j;
      EXPECT_EQ(fast.E[j]->ves, slow.E[j]->ves) << j;
    }
  }
}

}  // namespace
}  // namespace uz
