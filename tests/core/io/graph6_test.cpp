/*
 * Tests graph6 text in both directions. Fixed texts go through ReadGraph6 into a graph and back
 * through WriteGraph6, refused texts must leave the graph as it was, and random graphs are
 * exchanged with networkx through a Python script run by python3. StarText and CompleteText build
 * long texts by hand, without WriteGraph6, so the writer does not supply its own expected result.
 * Vertices and edges count from 1, while the format's bits run through the upper triangle column
 * by column: 1–2, 1–3, 2–3, 1–4 and so on.
 */
#include "core/io/graph6.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/captions.h"
#include "core/io/graph_format.h"
#include "support/graph_builder.h"
#include "support/temp_dir.h"

namespace uz {
namespace {

using EdgeSet = std::set<std::pair<int, int>>;

// Puts the smaller end first, so two graphs compare equal whatever the order of their edges or the
// direction each edge was stored in. The pairs read from the networkx script go into the same kind
// of set unsorted, so they must arrive smaller end first.
EdgeSet Edges(const TGraph& g) {
  EdgeSet out;
  for (int j = 1; j <= g.ECount(); ++j) {
    const int a = g.Num(g.E[j]->p1), b = g.Num(g.E[j]->p2);
    out.insert({std::min(a, b), std::max(a, b)});
  }
  return out;
}

struct KnownText {
  const char* name;
  std::string text;
  int n;
  test::Arcs arcs;  // in bit order
};

class Graph6Known : public testing::TestWithParam<KnownText> {};

// Texts as nauty and networkx write them.
TEST_P(Graph6Known, TextReadsAsTheGraphAndIsWrittenAgain) {
  const KnownText& c = GetParam();
  // Starts as a directed, weighted graph with an edge of weight 7, so anything the reader fails to
  // reset shows up in the checks below.
  TGraph g = test::Graph(2, {{1, 2, 7}}, {.directed = true, .weighted = true});
  ImportError error;
  ASSERT_TRUE(ReadGraph6(g, c.text, &error)) << ImportErrorText(error);
  EXPECT_FALSE(g.Orgraph || g.Vzves || g.Web) << "the flags come from the file";
  const TGraph expected = test::Graph(c.n, c.arcs);
  ASSERT_EQ(g.VCount(), c.n);
  ASSERT_EQ(g.ECount(), expected.ECount());
  for (int j = 1; j <= g.ECount(); ++j) {
    EXPECT_EQ(g.Num(g.E[j]->p1), expected.Num(expected.E[j]->p1)) << "edge " << j;
    EXPECT_EQ(g.Num(g.E[j]->p2), expected.Num(expected.E[j]->p2)) << "edge " << j;
    EXPECT_EQ(g.E[j]->ves, 0);
  }
  // The writer's form is one line with no header and a bare \n. The header is 10 characters; for
  // "Bg" without a line end find_first_of gives npos, and substr then keeps the whole text.
  std::string line = c.text;
  if (line.starts_with(">>graph6<<")) line.erase(0, 10);
  line = line.substr(0, line.find_first_of("\r\n")) + "\n";
  EXPECT_EQ(WriteGraph6(g), line);
}

// The star of n vertices (n ≥ 63) around vertex 1: column j of the triangle starts with the
// bit of edge 1–(j + 1), then j − 1 zero bits.
std::string StarText(int n) {
  std::string bits;
  for (int j = 1; j < n; ++j) bits += "1" + std::string(static_cast<std::size_t>(j - 1), '0');
  // Fills the last group of six with zeros; the outer % 6 adds nothing when the groups already
  // come out even. For n = 63 there are 1953 bits, 3 over a multiple of 6, so 3 zeros follow.
  bits.append((6 - bits.size() % 6) % 6, '0');
  std::string text = "~";
  for (int shift : {12, 6, 0}) text += static_cast<char>(63 + (n >> shift & 63));
  for (std::size_t k = 0; k < bits.size(); k += 6)
    text += static_cast<char>(63 + std::stoi(bits.substr(k, 6), nullptr, 2));
  return text + "\n";
}

test::Arcs Star(int n) {
  test::Arcs arcs;
  for (int v = 2; v <= n; ++v) arcs.push_back({1, v});
  return arcs;
}

// In "Bg", B is 66 − 63 = 3 vertices and g is 103 − 63 = 40 = 101000: edge 1–2, no 1–3, edge 2–3,
// then three padding zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, Graph6Known,
    testing::Values(KnownText{"NoVertices", "?\n", 0, {}}, KnownText{"OneVertex", "@\n", 1, {}},
                    KnownText{"Path3", "Bg\n", 3, {{1, 2}, {2, 3}}},
                    KnownText{"K4", "C~\n", 4, {{1, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4}, {3, 4}}},
                    KnownText{"HeaderAndCrlf", ">>graph6<<Bg\r\n", 3, {{1, 2}, {2, 3}}},
                    KnownText{"BlankLinesAfter",
                              "C~\n\n  \r\n",
                              4,
                              {{1, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4}, {3, 4}}},
                    KnownText{"NoLineEnd", "Bg", 3, {{1, 2}, {2, 3}}},
                    // 63 vertices take the four-character size form.
                    KnownText{"Star63", StarText(63), 63, Star(63)}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refusal {
  const char* name;
  std::string text;
  ImportFault fault;
  std::size_t line;
};

class Graph6Refused : public testing::TestWithParam<Refusal> {};

TEST_P(Graph6Refused, TextLeavesTheGraphAndSaysWhy) {
  const Refusal& c = GetParam();
  TGraph g = test::Graph(3, {{1, 2}, {2, 3}}, {.directed = true});
  ImportError error;
  EXPECT_FALSE(ReadGraph6(g, c.text, &error));
  EXPECT_EQ(error.fault, c.fault);
  EXPECT_EQ(error.line, c.line);
  EXPECT_FALSE(ImportErrorText(error).empty());
  EXPECT_EQ(g.VCount(), 3);
  EXPECT_EQ(g.ECount(), 2);
  EXPECT_TRUE(g.Orgraph);
}

std::string CompleteText(int n) {
  std::string text;
  // K_n's triangle: every bit set, the padding zero.
  const std::size_t bits = static_cast<std::size_t>(n) * (n - 1) / 2;
  // The '?' stands for the top six size bits being zero, so n must be from 63 to 4095. For 448 the
  // next two characters carry 7 and 0, giving "~?F?".
  text += "~?";
  text += static_cast<char>(63 + (n >> 6));
  text += static_cast<char>(63 + (n & 63));
  text.append(bits / 6, '~');
  // Puts the leftover ones at the top of the group: 3 left over give 7 << 3 = 56 = 111000. K_448
  // has 100 128 bits, exactly 16 688 groups, and skips this.
  if (bits % 6) text += static_cast<char>(63 + (((1 << (bits % 6)) - 1) << (6 - bits % 6)));
  return text + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Graph6Refused,
    testing::Values(Refusal{"Empty", "", ImportFault::kSyntax, 1},
                    Refusal{"TooShort", "C\n", ImportFault::kSyntax, 1},
                    Refusal{"TooLong", "Bgg\n", ImportFault::kSyntax, 1},
                    Refusal{"PaddingBitSet", "Bh\n", ImportFault::kSyntax, 1},
                    Refusal{"BadCharacter", "B \n", ImportFault::kSyntax, 1},
                    Refusal{"Sparse6", ":Bc\n", ImportFault::kSyntax, 1},
                    Refusal{"Digraph6", "&Bg\n", ImportFault::kSyntax, 1},
                    Refusal{"CutSize", "~?@\n", ImportFault::kSyntax, 1},
                    Refusal{"SecondGraph", "Bg\n\nC~\n", ImportFault::kSeveralGraphs, 3},
                    // 10 001 vertices; refused before the triangle is looked at.
                    Refusal{"TooManyVertices", "~A[P\n", ImportFault::kTooLarge, 1},
                    // K_448 has 100 128 edges.
                    Refusal{"TooManyEdges", CompleteText(448), ImportFault::kTooLarge, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Graph6CannotHold, DirectedOrWeightedGraphsAreRefusedAndNoFileIsWritten) {
  testing_support::TempDir dir;
  const GraphFormat* format = FormatByConvertName("graph6");
  ASSERT_NE(format, nullptr);
  struct Case {
    TGraph g;
    const char* why;
  } cases[] = {{test::Graph(2, {{1, 2}}), nullptr},
               {test::Graph(2, {{1, 2}}, {.directed = true}), captions::kGraph6Directed},
               {test::Graph(2, {{1, 2}}, {.weighted = true}), captions::kGraph6Weights},
               {test::Graph(2, {{1, 2, 4}}), captions::kGraph6Weights},
               {test::Graph(2, {{1, 2}}, {.web = true}), captions::kGraph6Weights}};
  for (const Case& c : cases) {
    const std::string file = dir.File("g.g6");
    // All cases share one file name, and the first one does save. Without the removal its file
    // would make the later checks for no file fail.
    std::filesystem::remove(file);
    if (!c.why) {
      EXPECT_EQ(Graph6CannotHold(c.g), nullptr);
      SaveGraphFormat(*format, c.g, file);
      EXPECT_TRUE(std::filesystem::exists(file));
      continue;
    }
    EXPECT_STREQ(Graph6CannotHold(c.g), c.why);
    try {
      SaveGraphFormat(*format, c.g, file);
      ADD_FAILURE() << "saved: " << c.why;
    } catch (const GraphFormatRefusal& e) {
      EXPECT_STREQ(e.what(), c.why);
    }
    EXPECT_FALSE(std::filesystem::exists(file)) << c.why;
  }
}

// networkx reads what we write, and we read what it writes, on random graphs.
TEST(Graph6Networkx, RandomGraphsReadTheSameBothWays) {
  testing_support::TempDir dir;
  const std::string ours = dir.File("ours.g6");
  std::vector<TGraph> written;
  {
    std::ofstream f(ours, std::ios::binary);
    // One seeded stream for all 60 graphs: the trace of a failing one shows the graph itself.
    std::mt19937 random(6);
    for (int k = 0; k < 60; ++k) {
      const int n = static_cast<int>(random() % 45);
      test::Arcs arcs;
      const unsigned density = random() % 100;
      for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
          if (random() % 100 < density)
            arcs.push_back(random() % 2 ? test::Arc{a, b} : test::Arc{b, a});
      // The ends are already swapped at random; shuffling the list as well checks that the text
      // depends on neither edge order nor direction.
      std::shuffle(arcs.begin(), arcs.end(), random);
      written.push_back(test::Graph(n, arcs));
      f << WriteGraph6(written.back());
    }
  }
  const std::string command = std::string("python3 ") + UZLOVIK_TEST_DATA_DIR +
                              "/graph6_networkx.py '" + ours + "' 60 2>&1";
  // The script's error output is merged into the pipe, so a Python failure appears in the message
  // of the "graph" check below.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  std::string out;
  char buffer[4096];
  while (std::size_t got = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, got);
  std::istringstream in(out);
  std::string word, text;
  std::size_t index = 0, theirs = 0;
  while (in >> word) {
    if (word == "text") {
      in >> text;
      continue;
    }
    ASSERT_EQ(word, "graph") << out.substr(0, 400);
    int n = 0;
    in >> n;
    EdgeSet edges;
    // The word that ends the edge list is consumed here and dropped. The script must therefore
    // close each list with a word of its own, or the next "graph" or "text" would be lost.
    while (in >> word && word == "edge") {
      int a = 0, b = 0;
      in >> a >> b;
      edges.insert({a, b});
    }
    // No text before the graph means the script read it from our file, in the order written;
    // otherwise networkx wrote the text and we read it.
    if (text.empty()) {
      ASSERT_LT(index, written.size());
      SCOPED_TRACE(test::Describe(written[index]));
      EXPECT_EQ(n, written[index].VCount());
      EXPECT_EQ(edges, Edges(written[index]));
      ++index;
    } else {
      SCOPED_TRACE("networkx's " + text);
      TGraph g;
      ImportError error;
      ASSERT_TRUE(ReadGraph6(g, text, &error)) << ImportErrorText(error);
      EXPECT_EQ(g.VCount(), n);
      EXPECT_EQ(Edges(g), edges);
      EXPECT_EQ(WriteGraph6(g), text + "\n");
      text.clear();
      ++theirs;
    }
  }
  // Without these counts a script that stopped early or printed nothing would pass.
  EXPECT_EQ(index, written.size());
  EXPECT_EQ(theirs, 60u);
}

}  // namespace
}  // namespace uz
