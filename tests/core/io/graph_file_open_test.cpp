/*
 * Checks what OpenGraphFile reports beside the graph itself: the fault, the input error and the
 * number of edges the file declares, which may exceed the number read. Each case turns its text
 * into a file, a folder or nothing at all, then opens it into a graph that already has two
 * vertices and the directed flag. A refusal must leave that graph alone; a success must agree with
 * ReadGraphFile on the same path.
 */
#include "core/io/graph_file_open.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/io/input_file.h"
#include "support/temp_dir.h"

namespace uz {
namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

struct OpenCase {
  const char* name;
  const char* text;  // null: no file; "/": a folder; "+": a file one byte over the bound
  ImportFault fault;
  InputError input;
  int declaredEdges;
  int edgesRead;  // -1: the graph is left as it was
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// OpenCase. Failures then show the case name instead of the struct's raw bytes.
void PrintTo(const OpenCase& c, std::ostream* os) {
  *os << c.name;
}

class GraphFileOpenCases : public testing::TestWithParam<OpenCase> {};

TEST_P(GraphFileOpenCases, GivesTheStatusTheDeclaredEdgesAndWhatWasRead) {
  const OpenCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.File("g.bin");
  if (c.text && std::string(c.text) == "/")
    std::filesystem::create_directory(path);
  else if (c.text && std::string(c.text) == "+") {
    // The file starts with a proper [graph] section, so the size alone is the reason for the
    // refusal.
    WriteFile(path, "[graph]\n");
    std::filesystem::resize_file(path, kMaxGraphInputBytes + 1);  // sparse, never read
  } else if (c.text)
    WriteFile(path, c.text);
  // A working graph that a refused file must leave alone.
  TGraph g;
  g.Create(5, 5);
  g.Create(9, 9);
  g.Orgraph = true;
  const GraphFileOpen open = OpenGraphFile(path, g);
  EXPECT_EQ(open.error.fault, c.fault);
  EXPECT_EQ(open.error.input, c.input);
  EXPECT_EQ(open.declaredEdges, c.declaredEdges);
  if (c.edgesRead < 0) {
    EXPECT_EQ(g.VCount(), 2);
    EXPECT_EQ(g.ECount(), 0);
    EXPECT_TRUE(g.Orgraph);
    return;
  }
  EXPECT_EQ(g.ECount(), c.edgesRead);
  // The same graph as the reader of the program makes.
  TGraph same;
  EXPECT_EQ(ReadGraphFile(path, same).fault, ImportFault::kNone);
  EXPECT_EQ(same.VCount(), g.VCount());
  EXPECT_EQ(same.ECount(), g.ECount());
}

std::string TwoVertices(const char* count, const char* edges) {
  return std::string("[graph]\nVount=2\nEount=") + count + "\n[V1]\nX=1\ny=1\n[V2]\nX=9\ny=9\n" +
         edges;
}

// OpenCase keeps bare pointers into these strings, so they live at namespace scope and outlast the
// cases.
const std::string kWhole = TwoVertices("1", "[E1]\nP1=1\nP2=2\n");
const std::string kShort = TwoVertices("3", "[E1]\nP1=1\nP2=2\n");
const std::string kRefusedEntry = TwoVertices("2", "[E1]\nP1=1\nP2=2\n[E2]\nP1=2\nP2=2\n");
const std::string kHuge = TwoVertices("999999999", "");
const std::string kNegative = TwoVertices("-4", "");

// A declared count survives an early stop: kShort declares 3 edges but has one section, giving 3
// and 1; in kRefusedEntry the second edge is the loop 2–2, giving 2 and 1. Out-of-range counts are
// clamped, 999999999 to kMaxEdges and −4 to 0. A bare [Graph] is an empty graph with 0 edges read,
// not a refusal (−1).
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphFileOpenCases,
    testing::Values(
        OpenCase{"Whole", kWhole.c_str(), ImportFault::kNone, InputError::kNone, 1, 1},
        OpenCase{"EdgeListEndsEarly", kShort.c_str(), ImportFault::kNone, InputError::kNone, 3, 1},
        OpenCase{"LoopEndsTheList", kRefusedEntry.c_str(), ImportFault::kNone, InputError::kNone, 2,
                 1},
        OpenCase{"HugeCountIsCut", kHuge.c_str(), ImportFault::kNone, InputError::kNone, kMaxEdges,
                 0},
        OpenCase{"NegativeCount", kNegative.c_str(), ImportFault::kNone, InputError::kNone, 0, 0},
        OpenCase{"GraphSectionOnly", "[Graph]\n", ImportFault::kNone, InputError::kNone, 0, 0},
        OpenCase{"OtherIni", "[chk]\nchkNov=1\n", ImportFault::kNoGraph, InputError::kNone, 0, -1},
        OpenCase{"Empty", "", ImportFault::kNoGraph, InputError::kNone, 0, -1},
        OpenCase{"Binary", "\x01\xff\xfe garbage [graph", ImportFault::kNoGraph, InputError::kNone,
                 0, -1},
        OpenCase{"Missing", nullptr, ImportFault::kUnreadable, InputError::kSystem, 0, -1},
        OpenCase{"Folder", "/", ImportFault::kUnreadable, InputError::kIsDirectory, 0, -1},
        OpenCase{"TooLarge", "+", ImportFault::kUnreadable, InputError::kTooLarge, 0, -1}),
    [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uz
