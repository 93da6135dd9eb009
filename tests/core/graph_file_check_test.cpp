/*
 * Checks how CheckGraphFile classifies a path as a graph, another kind of file or something
 * unreadable, and which edge count it reports. For graphs the same file is then loaded with
 * TGraph::Create, which sets the declared count beside the number of edges really read.
 */
#include "core/graph_file_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/graph.h"
#include "temp_dir.h"

namespace uz {
namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

struct CheckCase {
  const char* name;
  const char* text;  // null: no file; "/" : a folder; "|": a named pipe
  GraphFileKind kind;
  int declaredEdges;
  int edgesRead;  // what TGraph::Create then makes (kGraph only)
};

class GraphFileCheckCases : public testing::TestWithParam<CheckCase> {};

TEST_P(GraphFileCheckCases, TellsTheKindAndTheDeclaredEdges) {
  const CheckCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.File("g.bin");
  if (c.text && std::string(c.text) == "/")
    std::filesystem::create_directory(path);
  else if (c.text && std::string(c.text) == "|")
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  else if (c.text)
    WriteFile(path, c.text);
  const GraphFileCheck check = CheckGraphFile(path);
  EXPECT_EQ(check.kind, c.kind);
  EXPECT_EQ(check.declaredEdges, c.declaredEdges);
  // Files of the other kinds have no edge count to compare, so edgesRead is unused for them.
  if (c.kind != GraphFileKind::kGraph) return;
  TGraph g;
  g.Create(path);
  EXPECT_EQ(g.ECount(), c.edgesRead);
}

// The percent sign marks the place of the edge count; WithEdges replaces it and appends the edge
// sections.
constexpr const char* kTwoVertices = "[graph]\nVount=2\nEount=%\n[V1]\nX=1\ny=1\n[V2]\nX=9\ny=9\n";

std::string WithEdges(const char* count, const char* edges) {
  std::string text = kTwoVertices;
  text.replace(text.find('%'), 1, count);
  return text + edges;
}

// The cases keep only c_str() pointers into these strings, so they must live at namespace scope
// and not be temporaries.
const std::string kWhole = WithEdges("1", "[E1]\nP1=1\nP2=2\n");
const std::string kShort = WithEdges("3", "[E1]\nP1=1\nP2=2\n");
const std::string kHuge = WithEdges("999999999", "");
const std::string kNegative = WithEdges("-4", "");

// The declared count is clamped but not checked against the sections: 3 stays 3 although only [E1]
// follows, 999999999 becomes kMaxEdges and −4 becomes 0. Section names match regardless of case,
// as [Graph] shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphFileCheckCases,
    testing::Values(CheckCase{"Whole", kWhole.c_str(), GraphFileKind::kGraph, 1, 1},
                    CheckCase{"EdgeListEndsEarly", kShort.c_str(), GraphFileKind::kGraph, 3, 1},
                    CheckCase{"HugeCountIsCut", kHuge.c_str(), GraphFileKind::kGraph, kMaxEdges, 0},
                    CheckCase{"NegativeCount", kNegative.c_str(), GraphFileKind::kGraph, 0, 0},
                    CheckCase{"GraphSectionOnly", "[Graph]\n", GraphFileKind::kGraph, 0, 0},
                    CheckCase{"OtherIni", "[chk]\nchkNov=1\n", GraphFileKind::kNoGraph, 0, 0},
                    CheckCase{"Empty", "", GraphFileKind::kNoGraph, 0, 0},
                    CheckCase{"Binary", "\x01\xff\xfe garbage [graph", GraphFileKind::kNoGraph, 0,
                              0},
                    CheckCase{"Missing", nullptr, GraphFileKind::kUnreadable, 0, 0},
                    CheckCase{"Folder", "/", GraphFileKind::kUnreadable, 0, 0},
                    CheckCase{"NamedPipe", "|", GraphFileKind::kUnreadable, 0, 0}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uz
