/*
 * Checks the readers and writers of the edge list and the adjacency list, and the path readers of
 * these two and GraphML. The table cases feed text straight to a reader and look at the graph, or
 * at the fault and its line when the text is refused. The round trips write random graphs and read
 * them back, comparing as much as each format can carry. The ImportInput tests go through the
 * format registry with pipes, the standard input, an oversized file and a folder, starting from a
 * graph of known size so that a refused read can be seen to leave it alone.
 */
#include "core/io/edge_list.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "core/io/graph_format.h"
#include "core/io/graphml.h"
#include "core/io/input_file.h"
#include "reference/route_random.h"
#include "support/graph_builder.h"
#include "support/temp_dir.h"

namespace uz {
namespace {

using testing_support::TempDir;
using testing_support::WriteFile;
using Edges = std::vector<std::tuple<int, int, int>>;  // from, to, weight

// The file readers of the three imports, through their rows of the registry.
bool ReadFileAs(const char* convertName, TGraph& g, const std::string& path, ImportError* error) {
  // The name must belong to a row of the registry, since the row is dereferenced at once.
  return ReadGraphFormatFile(*FormatByConvertName(convertName), g, path, error);
}
bool ReadEdgeListFile(TGraph& g, const std::string& path, ImportError* error = nullptr) {
  return ReadFileAs("edge-list", g, path, error);
}
bool ReadAdjacencyListFile(TGraph& g, const std::string& path, ImportError* error = nullptr) {
  return ReadFileAs("adjacency-list", g, path, error);
}
bool ReadGraphmlFile(TGraph& g, const std::string& path, ImportError* error) {
  return ReadFileAs("graphml", g, path, error);
}

// Turns the edges into plain numbers, so graphs with different vertex objects can be compared with
// ==. Edge numbers start at 1. The order of the edges and of the two ends is kept, so a reader
// that swaps either one fails the comparison.
Edges EdgesOf(const TGraph& g) {
  Edges e;
  for (int j = 1; j <= g.ECount(); ++j)
    e.emplace_back(g.Num(g.E[j]->p1), g.Num(g.E[j]->p2), g.E[j]->ves);
  return e;
}

enum class Format { kEdgeList, kAdjacency };

// The text is passed as a view with its length, so a NUL byte inside it reaches the reader instead
// of ending the text.
bool Read(Format f, TGraph& g, std::string_view text, ImportError* error) {
  return f == Format::kEdgeList ? ReadEdgeList(g, text, error) : ReadAdjacencyList(g, text, error);
}

struct ReadCase {
  const char* name;
  Format format;
  // A std::string and not a char pointer, because some cases hold NUL bytes and give their length
  // explicitly.
  std::string text;
  // Set on the graph before the read, as the text itself does not say it. It decides whether "2 1"
  // after "1 2" is a repeat or a second arc.
  bool directed;
  ImportFault fault;  // kNone: read
  std::size_t line;   // of the fault
  // The vertex count and the edges are compared after a successful read only, so refused cases
  // leave them 0 and empty.
  int vertices;
  Edges edges;
};

// Makes failure messages show the case name rather than a dump of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class TextImportCases : public testing::TestWithParam<ReadCase> {};

// A read replaces the graph and keeps its flags and caption; a refused one leaves it alone.
TEST_P(TextImportCases, TextBuildsGraphOrLeavesItUnchanged) {
  const ReadCase& c = GetParam();
  TGraph g;
  g.Orgraph = c.directed;
  g.Vzves = true;
  // Two vertices and the one edge between them are the state a refused read must leave behind. The
  // flags are set to known values first, so the checks below can tell whether a read changed them.
  g.Create(2);
  const TV kept = g.V[1];
  // Starts with values that no case expects, so a reader that forgets to set the fault, the line
  // or the offset is caught. A successful read has to clear them as well.
  ImportError error{ImportFault::kXml, 99, 99, {}};
  const bool ok = Read(c.format, g, c.text, &error);
  EXPECT_EQ(ok, c.fault == ImportFault::kNone);
  EXPECT_EQ(error.fault, c.fault);
  EXPECT_EQ(error.line, c.fault == ImportFault::kNone ? 0 : c.line);
  // These two formats report a place by line, so the offset stays 0 even for a fault.
  EXPECT_EQ(error.offset, 0u);
  EXPECT_EQ(g.Orgraph, c.directed);
  EXPECT_TRUE(g.Vzves);
  EXPECT_EQ(g.comment, "Клика 2");
  if (!ok) {
    EXPECT_EQ(g.VCount(), 2);
    // Compares the vertex pointer itself, which asks for more than an equal number of vertices:
    // the old vertex must still be in its place.
    EXPECT_EQ(g.V[1], kept);
    EXPECT_EQ(g.ECount(), 1);
    return;
  }
  EXPECT_EQ(g.VCount(), c.vertices);
  EXPECT_EQ(EdgesOf(g), c.edges);
  // The texts hold no coordinates, so the reader places vertex k on a circle according to k and
  // the final vertex count. The positions can therefore be settled only when the highest number is
  // known.
  for (int k = 1; k <= g.VCount(); ++k) {
    EXPECT_EQ(g.V[k]->x, CirclePoint(k, g.VCount()).x);
    EXPECT_EQ(g.V[k]->y, CirclePoint(k, g.VCount()).y);
  }
  for (int j = 1; j <= g.ECount(); ++j) EXPECT_EQ(g.E[j]->potok, 0);
}

constexpr ImportFault kOk = ImportFault::kNone;

// The vertex count is the highest number named: "1 2" and a lone "5" give five vertices, with 3, 4
// and 5 having no edges. A loop such as "2 2" adds no edge but still counts, which gives two
// vertices. In an undirected graph "2 1 4" after "1 2" is dropped with its weight, so the first
// edge keeps 0; in a directed one it becomes a second arc of weight 4. The weight 2147483648 is
// one above the largest 32-bit int and is a syntax fault, not a wrapped number.
INSTANTIATE_TEST_SUITE_P(
    Readers, TextImportCases,
    testing::Values(ReadCase{"EdgeListWithWeight",
                             Format::kEdgeList,
                             "1 2\n2 3 5\n",
                             false,
                             kOk,
                             0,
                             3,
                             {{1, 2, 0}, {2, 3, 5}}},
                    ReadCase{"EdgeListCommentsBlanksCrlfBom",
                             Format::kEdgeList,
                             "\xEF\xBB\xBF# a graph\r\n\r\n1 2 # first\r\n  3\t1  \r\n",
                             false,
                             kOk,
                             0,
                             3,
                             {{1, 2, 0}, {3, 1, 0}}},
                    ReadCase{"EdgeListLoneVertexCountsToo",
                             Format::kEdgeList,
                             "1 2\n5\n",
                             false,
                             kOk,
                             0,
                             5,
                             {{1, 2, 0}}},
                    ReadCase{"EdgeListCommasAndNegativeWeight",
                             Format::kEdgeList,
                             "1,2,-3\n",
                             false,
                             kOk,
                             0,
                             2,
                             {{1, 2, -3}}},
                    ReadCase{"EdgeListReverseIsDuplicateWhenUndirected",
                             Format::kEdgeList,
                             "1 2\n2 1 4\n",
                             false,
                             kOk,
                             0,
                             2,
                             {{1, 2, 0}}},
                    ReadCase{"EdgeListReverseIsSecondArcWhenDirected",
                             Format::kEdgeList,
                             "1 2\n2 1 4\n",
                             true,
                             kOk,
                             0,
                             2,
                             {{1, 2, 0}, {2, 1, 4}}},
                    ReadCase{
                        "EdgeListLoopSkipped", Format::kEdgeList, "2 2\n", false, kOk, 0, 2, {}},
                    ReadCase{"EdgeListEmpty", Format::kEdgeList, "", false, kOk, 0, 0, {}},
                    ReadCase{"EdgeListLetter",
                             Format::kEdgeList,
                             "1 2\n1 x\n",
                             false,
                             ImportFault::kSyntax,
                             2,
                             0,
                             {}},
                    ReadCase{"EdgeListFourNumbers",
                             Format::kEdgeList,
                             "1 2 3 4\n",
                             false,
                             ImportFault::kSyntax,
                             1,
                             0,
                             {}},
                    ReadCase{"EdgeListWeightOverflow",
                             Format::kEdgeList,
                             "1 2 2147483648\n",
                             false,
                             ImportFault::kSyntax,
                             1,
                             0,
                             {}},
                    ReadCase{"EdgeListVertexZero",
                             Format::kEdgeList,
                             "\n0 1\n",
                             false,
                             ImportFault::kVertexNumber,
                             2,
                             0,
                             {}},
                    ReadCase{"EdgeListVertexBeyondLimit",
                             Format::kEdgeList,
                             "1 10001\n",
                             false,
                             ImportFault::kVertexNumber,
                             1,
                             0,
                             {}},
                    ReadCase{"AdjacencyDirected",
                             Format::kAdjacency,
                             "1: 2 3\n2: 3\n3:\n",
                             true,
                             kOk,
                             0,
                             3,
                             {{1, 2, 0}, {1, 3, 0}, {2, 3, 0}}},
                    ReadCase{"AdjacencySymmetricUndirected",
                             Format::kAdjacency,
                             "1: 2\n2: 1 3\n3: 2\n",
                             false,
                             kOk,
                             0,
                             3,
                             {{1, 2, 0}, {2, 3, 0}}},
                    ReadCase{"AdjacencyLinesInAnyOrder",
                             Format::kAdjacency,
                             "# list\n3: 1\n\n1: 2, 4\n",
                             false,
                             kOk,
                             0,
                             4,
                             {{3, 1, 0}, {1, 2, 0}, {1, 4, 0}}},
                    ReadCase{"AdjacencyWithoutColon",
                             Format::kAdjacency,
                             "1: 2\n2 3\n",
                             false,
                             ImportFault::kSyntax,
                             2,
                             0,
                             {}},
                    ReadCase{"AdjacencyTwoHeads",
                             Format::kAdjacency,
                             "1 2: 3\n",
                             false,
                             ImportFault::kSyntax,
                             1,
                             0,
                             {}},
                    ReadCase{"AdjacencyRepeatedVertex",
                             Format::kAdjacency,
                             "1: 2\n1: 3\n",
                             false,
                             ImportFault::kRepeatedVertex,
                             2,
                             0,
                             {}},
                    ReadCase{"AdjacencyBadSuccessor",
                             Format::kAdjacency,
                             "1: 0\n",
                             false,
                             ImportFault::kVertexNumber,
                             1,
                             0,
                             {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the blank, the tab, the comma and the carriage return separate numbers; every other
// control byte is a fault of its line.
INSTANTIATE_TEST_SUITE_P(Separators, TextImportCases,
                         testing::Values(ReadCase{"EdgeListBlankTabComma",
                                                  Format::kEdgeList,
                                                  "1 2\n2\t3\n3,1\n1 ,\t4\n",
                                                  false,
                                                  kOk,
                                                  0,
                                                  4,
                                                  {{1, 2, 0}, {2, 3, 0}, {3, 1, 0}, {1, 4, 0}}},
                                         ReadCase{"EdgeListCarriageReturnInsideALine",
                                                  Format::kEdgeList,
                                                  "1\r2\r\n",
                                                  false,
                                                  kOk,
                                                  0,
                                                  2,
                                                  {{1, 2, 0}}},
                                         ReadCase{"EdgeListNul",
                                                  Format::kEdgeList,
                                                  std::string("1 2\n2\0"
                                                              "3\n",
                                                              8),
                                                  false,
                                                  ImportFault::kSyntax,
                                                  2,
                                                  0,
                                                  {}},
                                         ReadCase{"EdgeListNulAtLineEnd",
                                                  Format::kEdgeList,
                                                  std::string("1 2\0\n", 5),
                                                  false,
                                                  ImportFault::kSyntax,
                                                  1,
                                                  0,
                                                  {}},
                                         ReadCase{"EdgeListStartOfHeading",
                                                  Format::kEdgeList,
                                                  "1 2\n\x01"
                                                  "2 3\n",
                                                  false,
                                                  ImportFault::kSyntax,
                                                  2,
                                                  0,
                                                  {}},
                                         ReadCase{"EdgeListFormFeed",
                                                  Format::kEdgeList,
                                                  "1 2\n\f\n",
                                                  false,
                                                  ImportFault::kSyntax,
                                                  2,
                                                  0,
                                                  {}},
                                         ReadCase{"EdgeListVerticalTab",
                                                  Format::kEdgeList,
                                                  "1\v2\n",
                                                  false,
                                                  ImportFault::kSyntax,
                                                  1,
                                                  0,
                                                  {}},
                                         ReadCase{"EdgeListUnitSeparator",
                                                  Format::kEdgeList,
                                                  "1\x1F"
                                                  "2\n",
                                                  false,
                                                  ImportFault::kSyntax,
                                                  1,
                                                  0,
                                                  {}},
                                         ReadCase{"EdgeListDelete",
                                                  Format::kEdgeList,
                                                  "1 2\x7F\n",
                                                  false,
                                                  ImportFault::kSyntax,
                                                  1,
                                                  0,
                                                  {}},
                                         ReadCase{"EdgeListControlByteInAComment",
                                                  Format::kEdgeList,
                                                  std::string("1 2 # \0\f\n", 9),
                                                  false,
                                                  kOk,
                                                  0,
                                                  2,
                                                  {{1, 2, 0}}},
                                         ReadCase{"AdjacencyBlankTabComma",
                                                  Format::kAdjacency,
                                                  "1:\t2, 3\r\n",
                                                  true,
                                                  kOk,
                                                  0,
                                                  3,
                                                  {{1, 2, 0}, {1, 3, 0}}},
                                         ReadCase{"AdjacencyNulInSuccessors",
                                                  Format::kAdjacency,
                                                  std::string("1: 2\0"
                                                              "3\n",
                                                              8),
                                                  false,
                                                  ImportFault::kSyntax,
                                                  1,
                                                  0,
                                                  {}},
                                         ReadCase{"AdjacencyFormFeedBeforeColon",
                                                  Format::kAdjacency,
                                                  "1: 2\n\f2: 1\n",
                                                  false,
                                                  ImportFault::kSyntax,
                                                  2,
                                                  0,
                                                  {}},
                                         ReadCase{"AdjacencyEscapeLine",
                                                  Format::kAdjacency,
                                                  "1: 2\n\x1B\n",
                                                  false,
                                                  ImportFault::kSyntax,
                                                  2,
                                                  0,
                                                  {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The excess has to be found while reading, at the first edge that is too many, and the graph must
// stay as it was.
TEST(ReadEdgeList, MoreEdgesThanTheLimitAreRefused) {
  std::string text;
  int lines = 0;
  // Writes pairs with a < b, all of them different, so none is dropped as a repeat or a loop and
  // each line adds one edge. The loops stop after kMaxEdges + 1 lines. The numbers go no higher
  // than 1000, so the vertex limit cannot cause the refusal first.
  for (int a = 1; lines <= kMaxEdges; ++a)
    for (int b = a + 1; b <= 1000 && lines <= kMaxEdges; ++b, ++lines)
      text += std::to_string(a) + ' ' + std::to_string(b) + '\n';
  TGraph g;
  ImportError error;
  EXPECT_FALSE(ReadEdgeList(g, text, &error));
  EXPECT_EQ(error.fault, ImportFault::kTooLarge);
  // Each line holds one edge, so the first one beyond the limit stands on line kMaxEdges + 1,
  // which is the 100001 in the message below.
  EXPECT_EQ(error.line, static_cast<std::size_t>(kMaxEdges) + 1);
  EXPECT_EQ(ImportErrorText(error), "Слишком большой граф, строка 100001");
  EXPECT_EQ(g.VCount(), 0);
}

TEST(TextImport, RandomGraphsRoundTrip) {
  // The options come from the seed, so a failing graph can be made again from the seed in the
  // trace. Seed 6, for example, gives 6 vertices, 10 + 78 % 70 = 18 percent of edges, directed,
  // with weights from -50 to 50. Multiples of 9 give a graph without vertices.
  for (const test::Seed seed : test::Seeds(1, 60)) {
    reference::RandomGraphOptions o;
    o.vertices = static_cast<int>(seed % 9);
    o.edgePercent = 10 + static_cast<int>(seed * 13 % 70);
    o.directed = seed % 2 == 0;
    o.weighted = seed % 3 == 0;
    o.minWeight = seed % 3 == 0 ? -50 : 0;
    o.maxWeight = seed % 3 == 0 ? 50 : 0;
    const TGraph g = test::RandomGraph(seed, o);
    SCOPED_TRACE(seed);
    TGraph back;
    // The text does not carry the direction, so the flag must be set before the read. Without it
    // the arcs 1 2 and 2 1 of a directed graph would merge into one edge.
    back.Orgraph = g.Orgraph;
    ASSERT_TRUE(ReadEdgeList(back, WriteEdgeList(g)));
    // Isolated vertices at the end appear in no edge, so this fails if the writer does not name
    // the highest vertex by itself.
    EXPECT_EQ(back.VCount(), g.VCount());
    EXPECT_EQ(EdgesOf(back), EdgesOf(g));
    // The adjacency structure keeps the edges, not their order or weights.
    TGraph again;
    again.Orgraph = g.Orgraph;
    ASSERT_TRUE(ReadAdjacencyList(again, WriteAdjacencyList(g)));
    EXPECT_EQ(again.VCount(), g.VCount());
    // A set forgets the order, and the weight is left out. For an undirected graph the ends are
    // sorted too: an edge stored as 2 1 is first met in the line of vertex 1 and comes back as 1
    // 2, which is still the same edge.
    auto pairs = [](const TGraph& h) {
      std::set<std::pair<int, int>> s;
      for (auto [a, b, w] : EdgesOf(h))
        s.insert(h.Orgraph ? std::make_pair(a, b) : std::make_pair(std::min(a, b), std::max(a, b)));
      return s;
    };
    EXPECT_EQ(pairs(again), pairs(g));
    // The set would hide an edge read twice, for instance once from the line of each end, so the
    // number of edges is compared separately.
    EXPECT_EQ(again.ECount(), g.ECount());
  }
}

TEST(TextImport, WrittenTextsReadAsDocumented) {
  // Two arcs on four vertices: 2 to 1 with weight 7 and 1 to 3 without one. Vertex 4 has no edge,
  // so it shows how the writers keep it.
  TGraph g = test::Graph(4, {{2, 1, 7}, {1, 3}}, {.directed = true});
  // Since one edge has a weight, the other is written with its 0 as well. The last line is the
  // lone vertex 4, without which the text would read back as three vertices.
  EXPECT_EQ(WriteEdgeList(g), "2 1 7\n1 3 0\n4\n");
  // For a directed graph a line lists successors only, so vertex 3 has an empty list although an
  // arc ends there. Vertices without successors still get a line, and that keeps the vertex count.
  EXPECT_EQ(WriteAdjacencyList(g), "1: 3\n2: 1\n3:\n4:\n");
  g.Orgraph = false;
  g.E[1]->ves = 0;
  // With both weights 0 the third column is gone, while the ends stay in their stored order: 2 1,
  // not 1 2.
  EXPECT_EQ(WriteEdgeList(g), "2 1\n1 3\n4\n");
  // Undirected edges now stand in the lines of both ends: 1 3 shows up as 3 in the line of 1 and
  // as 1 in the line of 3.
  EXPECT_EQ(WriteAdjacencyList(g), "1: 2 3\n2: 1\n3: 1\n4:\n");
}

TEST(TextImport, FilesReadAndWrite) {
  TempDir dir;
  TGraph g;
  g.Create(3);
  ImportError error;
  EXPECT_FALSE(ReadEdgeListFile(g, dir.File("missing.txt"), &error));
  EXPECT_EQ(error.fault, ImportFault::kUnreadable);
  EXPECT_FALSE(ReadAdjacencyListFile(g, dir.File("missing.txt"), &error));
  EXPECT_EQ(error.fault, ImportFault::kUnreadable);
  // Both refused reads must have left the three vertices in place, as the writes that follow use
  // this same graph.
  EXPECT_EQ(g.VCount(), 3);
  SaveTextFile(dir.File("edges.txt"), WriteEdgeList(g));
  SaveTextFile(dir.File("adjacency.txt"), WriteAdjacencyList(g));
  TGraph a, b;
  ASSERT_TRUE(ReadEdgeListFile(a, dir.File("edges.txt")));
  ASSERT_TRUE(ReadAdjacencyListFile(b, dir.File("adjacency.txt")));
  EXPECT_EQ(EdgesOf(a), EdgesOf(g));
  // The file names each of the three edges twice, once per end, so a count of 3 shows that the
  // repeats were merged. The adjacency list does not keep order or weights, so the edges are not
  // compared one by one here.
  EXPECT_EQ(b.ECount(), 3);
  // Writing reports failure by an exception, not through ImportError, and it does not create the
  // missing folders.
  EXPECT_THROW(SaveTextFile(dir.File("no/such/folder.txt"), "x"), std::runtime_error);
}

// The path readers of the three imports, each with a text holding the same triangle.
struct PathReaderCase {
  const char* name;
  // Default arguments are not part of a function pointer's type, so calls through this member must
  // pass the error argument even for readers that have a default for it.
  bool (*read)(TGraph&, const std::string&, ImportError*);
  // Must give exactly three vertices and three edges in the format of its reader, as
  // ExpectTriangle checks for no more than these counts.
  const char* triangle;
};

class ImportInput : public testing::TestWithParam<PathReaderCase> {
 protected:
  // A graph the refused reads must leave as it is.
  ImportInput() { g_.Create(5); }
  // The five vertices are all joined, which makes 5 * 4 / 2 = 10 edges. Neither number is that of
  // the triangle, so a read that replaced the graph cannot pass as a refused one.
  void ExpectUntouched() const {
    EXPECT_EQ(g_.VCount(), 5);
    EXPECT_EQ(g_.ECount(), 10);
  }
  void ExpectTriangle() const {
    EXPECT_EQ(g_.VCount(), 3);
    EXPECT_EQ(g_.ECount(), 3);
  }
  // Writes the triangle into `fd` from another thread while `read` runs, then closes it.
  template <class Read>
  bool ReadWhileWriting(int fd, Read read) {
    // The writer thread uses this string by reference, so it has to live until the join.
    const std::string text = GetParam().triangle;
    // A second thread is needed because opening a named pipe blocks until its other end is opened
    // too. In a single thread the reader and the writer would wait for each other.
    std::thread writer([&] {
      // With a descriptor given, the thread takes it over and closes it; -1 means it opens the
      // named pipe itself, here and not before the thread starts, since this open waits for the
      // reader.
      const int out = fd >= 0 ? fd : ::open(fifo_.c_str(), O_WRONLY);
      if (out < 0) return;
      // An EXPECT, so that a short write still goes on to the close. The reader sees the end of
      // the input only when the write end is closed and would otherwise wait for more. The text is
      // far smaller than a pipe's buffer, so one write is enough.
      EXPECT_EQ(::write(out, text.data(), text.size()), static_cast<ssize_t>(text.size()));
      ::close(out);
    });
    const bool ok = read();
    // `read` must have opened the pipe by now, otherwise the thread still waits in its open and
    // the join does not return. Leaving without a join would end the program, as a running
    // std::thread may not be destroyed.
    writer.join();
    return ok;
  }
  TempDir dir_;
  // Uses dir_ for its value, so it must stay declared after it: members are initialised in the
  // order of their declaration.
  std::string fifo_ = dir_.File("fifo");
  TGraph g_;
  ImportError error_;
};

// A named pipe can be read only once: a reader that looked at it twice would find it empty.
TEST_P(ImportInput, NamedPipeIsReadWhole) {
  // Only the pipe is made here; the writer opens it by name from its own thread.
  ASSERT_EQ(::mkfifo(fifo_.c_str(), 0600), 0);
  EXPECT_TRUE(ReadWhileWriting(-1, [&] { return GetParam().read(g_, fifo_, &error_); }))
      << ImportErrorText(error_);
  ExpectTriangle();
}

TEST_P(ImportInput, DashReadsTheStandardInput) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // Keeps the real standard input under another number, to be put back after the read, because
  // later tests run in the same process.
  const int saved = ::dup(STDIN_FILENO);
  ASSERT_GE(saved, 0);
  // Makes descriptor 0 the read end of the pipe, after which the first descriptor of that end is
  // no longer needed.
  ASSERT_EQ(::dup2(fds[0], STDIN_FILENO), STDIN_FILENO);
  ::close(fds[0]);
  // The write end is handed over and closed by the writer thread, so it must not be closed again
  // here. The result is kept in a variable so that the standard input is restored before anything
  // is checked.
  const bool ok = ReadWhileWriting(fds[1], [&] { return GetParam().read(g_, "-", &error_); });
  ::dup2(saved, STDIN_FILENO);
  ::close(saved);
  EXPECT_TRUE(ok) << ImportErrorText(error_);
  ExpectTriangle();
}

// A file one byte above the bound is refused by its size (a sparse file: nothing is written
// or read), with the reason after the reader's message; one at the bound is read.
TEST_P(ImportInput, FileAboveTheBoundIsRefusedWithItsReason) {
  const std::string big = dir_.File("big");
  WriteFile(big, GetParam().triangle);
  // Growing the file keeps the valid triangle at its start and fills the rest with zero bytes, so
  // the expected reason has to come from the size and not from the text.
  std::filesystem::resize_file(big, kMaxGraphInputBytes + 1);
  EXPECT_FALSE(GetParam().read(g_, big, &error_));
  // An oversized file counts as unreadable, not as kTooLarge, which the edge limit gives for a
  // text that was read.
  EXPECT_EQ(error_.fault, ImportFault::kUnreadable);
  EXPECT_EQ(ImportErrorText(error_), "Не удалось прочитать файл: File too large");
  ExpectUntouched();
}

TEST_P(ImportInput, MissingFileAndFolderSayWhy) {
  EXPECT_FALSE(GetParam().read(g_, dir_.File("missing"), &error_));
  EXPECT_EQ(ImportErrorText(error_), "Не удалось прочитать файл: No such file or directory");
  // The same error_ is used again, so the reason of the missing file must be replaced by that of
  // the folder, not kept or added to.
  EXPECT_FALSE(GetParam().read(g_, dir_.path().string(), &error_));
  EXPECT_EQ(ImportErrorText(error_), "Не удалось прочитать файл: Is a directory");
  ExpectUntouched();
}

// The three texts describe one triangle in different ways. The adjacency list names each edge from
// one end only, which is enough for an undirected graph: "1: 2 3" and "2: 3" give the edges 1 2, 1
// 3 and 2 3. The GraphML text uses letters as ids, so its vertices are counted by their node
// elements and not by the highest number.
INSTANTIATE_TEST_SUITE_P(
    Readers, ImportInput,
    testing::Values(PathReaderCase{"EdgeList", ReadEdgeListFile, "1 2\n2 3\n3 1\n"},
                    PathReaderCase{"Adjacency", ReadAdjacencyListFile, "1: 2 3\n2: 3\n3:\n"},
                    PathReaderCase{"Graphml", ReadGraphmlFile,
                                   "<graphml><graph><node id='a'/><node id='b'/><node id='c'/>"
                                   "<edge source='a' target='b'/><edge source='b' target='c'/>"
                                   "<edge source='c' target='a'/></graph></graphml>"}),
    [](const testing::TestParamInfo<PathReaderCase>& info) { return info.param.name; });

}  // namespace
}  // namespace uz
