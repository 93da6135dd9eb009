/*
 * Holds the graph text made in memory to the saved file byte by byte: random graphs are saved and
 * rendered, the two texts compared, and the text read back over a graph with other contents. A
 * second test feeds one damaged text through the file reader and the string reader and expects
 * equal graphs.
 */
#include "core/io/graph_text.h"

#include <gtest/gtest.h>

#include <random>

#include "core/model/graph.h"
#include "support/graph_builder.h"
#include "support/temp_dir.h"

namespace uz {
namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// A random graph on up to 12 vertices with flags, weights, flows and a caption.
TGraph RandomGraph(std::mt19937& rng) {
  TGraph g;
  g.Orgraph = rng() % 2;
  g.Vzves = rng() % 2;
  g.Web = rng() % 2;
  g.comment = rng() % 2 ? "Клика 5" : "";
  const int n = static_cast<int>(rng() % 12);
  for (int i = 0; i < n; ++i)
    g.Create(static_cast<int>(rng() % 400) - 20, static_cast<int>(rng() % 400));
  // With n = 0 the remainder would divide by zero, and one vertex could only give loops, so edges
  // start at two vertices. A pair for which Create returns null is passed over.
  for (int k = 0; n > 1 && k < 2 * n; ++k)
    if (const TR e = g.Create(g.V[1 + rng() % n], g.V[1 + rng() % n])) {
      e->ves = static_cast<std::int32_t>(rng() % 2001) - 1000;
      e->potok = static_cast<std::int32_t>(rng() % 50);
    }
  return g;
}

TEST(GraphFileText, RandomGraphsGiveTheFileBytesAndReadBackToThem) {
  TempDir dir;
  for (const test::Seed seed : test::Seeds(1, 200)) {
    std::mt19937 rng(seed);
    const TGraph g = RandomGraph(rng);
    const std::string file = dir.File("g" + std::to_string(seed) + ".bin");
    g.SaveTofile(file);
    const std::string text = GraphFileText(g);
    ASSERT_EQ(text, ReadFile(file)) << seed;
    TGraph back;
    back.Create(3);  // replaced whole, flags and caption included
    back.Orgraph = !g.Orgraph;
    ReadGraphFileText(back, text);
    ASSERT_EQ(GraphFileText(back), text) << seed;
    // Compared directly as well, since equal texts prove only what GraphFileText writes.
    ASSERT_EQ(back.comment, g.comment) << seed;
  }
}

TEST(GraphFileText, BrokenTextReadsAsTheFileWould) {
  TempDir dir;
  // CRLF line ends, a byte-order mark, an edge list cut short and a loop that ends it.
  const std::string text =
      "\xEF\xBB\xBF[graph]\r\nVount=3\r\nEount=4\r\nOrgraph=1\r\n[V1]\r\nX=5\r\ny=6\r\n[V2]\r\n"
      "X=7\r\n[V3]\r\n[E1]\r\nP1=1\r\nP2=2\r\nVes=4\r\n[E2]\r\nP1=3\r\nP2=3\r\n[E3]\r\nP1=2\r\nP2="
      "3\r\n";
  WriteFile(dir.File("b.bin"), text);
  TGraph fromFile, fromText;
  fromFile.Create(dir.File("b.bin"));
  ReadGraphFileText(fromText, text);
  EXPECT_EQ(fromText.VCount(), 3);
  // Only E1 counts: E2 joins 3 to 3 and ends the list, so E3 after it is not read, although Eount
  // says 4.
  EXPECT_EQ(fromText.ECount(), 1);
  EXPECT_EQ(GraphFileText(fromText), GraphFileText(fromFile));
}

}  // namespace
}  // namespace uz
