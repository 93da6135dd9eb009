/*
 * Tests GraphML in three ways: by a round trip through the program's own writer and reader, by
 * handing files to python3-networkx and xmllint and comparing what they report, and by tables of
 * hand-written documents with the expected graph or fault. Whole graphs are compared through one
 * text description, so a difference shows as readable lines. Captions have suites of their own,
 * since XML cannot hold every character and the writer then adds an encoded copy.
 */
#include "core/io/graphml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/io/edge_list.h"
#include "core/io/graph_format.h"
#include "reference/route_random.h"
#include "support/graph_builder.h"
#include "support/temp_dir.h"

namespace uz {
namespace {

using testing_support::TempDir;

// Everything GraphML keeps of a graph, comparable at once.
std::string Describe(const TGraph& g) {
  // Vertices and edges are listed by number, so two descriptions are equal only when the numbering
  // and the edge order agree too.
  std::ostringstream s;
  s << "directed " << g.Orgraph << " weighted " << g.Vzves << " web " << g.Web << " caption '"
    << g.comment << "'\n";
  for (int i = 1; i <= g.VCount(); ++i)
    s << "v" << i << " (" << g.V[i]->x << ", " << g.V[i]->y << ")\n";
  for (int j = 1; j <= g.ECount(); ++j)
    s << "e" << j << " " << g.Num(g.E[j]->p1) << "->" << g.Num(g.E[j]->p2) << " ves " << g.E[j]->ves
      << " potok " << g.E[j]->potok << "\n";
  return s.str();
}

std::string Run(const std::string& command) {
  // The smart pointer closes the pipe with pclose when the function returns. The exit status is
  // dropped, so callers judge a command by its text alone. For a single command, 2>&1 brings error
  // messages into that text, where they break the comparison and show the cause.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  if (!pipe) return "cannot run " + command;
  std::string text;
  char buffer[4096];
  while (std::size_t got = fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, got);
  return text;
}

// `paths`: one or more file names, each in single quotes.
std::string Networkx(const std::string& mode, const std::string& paths) {
  return Run(std::string("python3 ") + UZLOVIK_TEST_DATA_DIR + "/graphml_networkx.py " + mode +
             " " + paths);
}

// Everything follows from the seed, so a failing seed gives the same graph again. Seed 5, for
// example, asks for 5 vertices, an edgePercent of 15 + 85 % 70 = 30, and an undirected, weighted
// web. Seeds divisible by 9 ask for no vertices.
TGraph Random(test::Seed seed) {
  reference::RandomGraphOptions o;
  o.vertices = static_cast<int>(seed % 9);
  o.edgePercent = 15 + static_cast<int>(seed * 17 % 70);
  o.directed = seed % 2 == 0;
  o.weighted = seed % 3 != 0;
  o.web = seed % 4 == 1;
  o.minWeight = -20;
  o.maxWeight = 90;
  TGraph g = test::RandomGraph(seed, o);
  // Odd seeds get a caption with characters that XML has to escape and with text outside ASCII;
  // even seeds get none.
  g.comment = seed % 2 ? "Граф <№" + std::to_string(seed) + "> & \"друзья\"" : "";
  // Flows fall in 0 to 6, and x below in 0 to 360: seed 5 and vertex 2 give 370 % 361 = 9.
  for (int j = 1; j <= g.ECount(); ++j) g.E[j]->potok = static_cast<std::int32_t>(seed * j % 7);
  for (int i = 1; i <= g.VCount(); ++i) g.V[i]->x = static_cast<std::int32_t>(seed * 37 * i % 361);
  return g;
}

TEST(Graphml, RandomGraphsRoundTrip) {
  for (const test::Seed seed : test::Seeds(1, 60)) {
    const TGraph g = Random(seed);
    TGraph back;
    back.Create(3);  // replaced whole, flags and caption included
    back.Vzves = !g.Vzves;
    back.comment = "old";
    // Starts with a stale fault, so the check for kNone passes only if a successful read resets
    // the error.
    ImportError error{ImportFault::kXml, 5, 5, {}};
    ASSERT_TRUE(ReadGraphml(back, WriteGraphml(g), &error)) << seed;
    EXPECT_EQ(error.fault, ImportFault::kNone);
    EXPECT_EQ(Describe(back), Describe(g)) << seed;
  }
}

// networkx reads our files as the same graphs: nodes, edges, direction, weights and flows.
TEST(Graphml, WrittenFileReadByNetworkxGivesSameGraph) {
  TempDir dir;
  // Seeds 2 and 8 give directed graphs, 5 and 13 undirected ones, so both ways of comparing edges
  // below are used.
  const std::vector<std::uint32_t> seeds{2, 5, 8, 13};
  std::vector<TGraph> graphs;
  std::string files;
  for (std::size_t k = 0; k < seeds.size(); ++k) {
    graphs.push_back(Random(seeds[k]));
    const std::string path = dir.File("g" + std::to_string(k) + ".graphml");
    SaveTextFile(path, WriteGraphml(graphs.back()));
    files += " '" + path + "'";
  }
  std::vector<std::vector<std::string>> got;
  std::istringstream in(Networkx("read", files));
  for (std::string line; std::getline(in, line);) {
    // The script's output is cut into one group per file at each line starting with "file ". A
    // line before the first such line is taken as an error message and reported.
    if (line.rfind("file ", 0) == 0) {
      got.emplace_back();
      continue;
    }
    ASSERT_FALSE(got.empty()) << "python3-networkx is needed: " << line;
    got.back().push_back(line);
  }
  ASSERT_EQ(got.size(), graphs.size());
  for (std::size_t k = 0; k < graphs.size(); ++k) {
    const TGraph& g = graphs[k];
    // Until the sort below, the order is fixed: the direction at index 0, the vertices at 1 to
    // VCount, then the edges. Reversed forms are mapped back by that position: with 5 vertices,
    // reversed[0] belongs to expected[6].
    std::vector<std::string> expected{"directed " + std::to_string(g.Orgraph ? 1 : 0)};
    for (int i = 1; i <= g.VCount(); ++i) expected.push_back("node n" + std::to_string(i));
    auto edge = [&](int a, int b, const TRC& e) {
      return "edge n" + std::to_string(a) + " n" + std::to_string(b) + " " + std::to_string(e.ves) +
             " " + std::to_string(e.potok);
    };
    std::vector<std::string> reversed;  // networkx may name an undirected edge from either end
    for (int j = 1; j <= g.ECount(); ++j) {
      const int a = g.Num(g.E[j]->p1), b = g.Num(g.E[j]->p2);
      expected.push_back(edge(a, b, *g.E[j]));
      reversed.push_back(edge(b, a, *g.E[j]));
    }
    std::vector<std::string> lines = got[k];
    // This must come before the sort because it needs the positions. It is for undirected graphs
    // only, as in a directed one a swapped edge is a real difference.
    if (!g.Orgraph)
      for (std::string& line : lines)
        for (std::size_t j = 0; j < reversed.size(); ++j)
          if (line == reversed[j]) line = expected[j + 1 + static_cast<std::size_t>(g.VCount())];
    std::sort(expected.begin(), expected.end());
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, expected) << test::Seed(seeds[k]);
  }
}

// A file networkx wrote itself: keys "d0"… named by attr.name, float weights, no positions.
TEST(Graphml, NetworkxFileReadsWithCirclePlacement) {
  TempDir dir;
  const std::string path = dir.File("nx.graphml");
  // The script prints nothing when it has written the file, so any output means a failure.
  ASSERT_EQ(Networkx("write", "'" + path + "'"), "") << "python3-networkx is needed";
  TGraph g;
  ImportError error;
  ASSERT_TRUE(ReadGraphFormatFile(*FormatByConvertName("graphml"), g, path, &error))
      << static_cast<int>(error.fault);
  std::string expected = "directed 1 weighted 1 web 0 caption ''\n";
  for (int k = 1; k <= 3; ++k)
    expected += "v" + std::to_string(k) + " (" + std::to_string(CirclePoint(k, 3).x) + ", " +
                std::to_string(CirclePoint(k, 3).y) + ")\n";
  // 2.5 rounds to the even 2; the edge without a weight gets 0.
  expected += "e1 1->2 ves 2 potok 0\ne2 2->3 ves -4 potok 0\ne3 3->1 ves 0 potok 0\n";
  EXPECT_EQ(Describe(g), expected);
}

struct BadCase {
  const char* name;
  std::string text;
  ImportFault fault;
  std::size_t line = 1;  // of the fault; 0 when the file as a whole is wrong
};

// gtest finds this function by the argument's type and prints the case by its name; otherwise it
// would dump the object's bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.name;
}

class GraphmlBadInput : public testing::TestWithParam<BadCase> {};

TEST_P(GraphmlBadInput, TextIsRefusedAndGraphKept) {
  const BadCase& c = GetParam();
  TGraph g;
  g.Create(4);
  const std::string before = Describe(g);
  ImportError error;
  EXPECT_FALSE(ReadGraphml(g, c.text, &error));
  EXPECT_EQ(error.fault, c.fault);
  EXPECT_EQ(error.line, c.line);
  // The full description is compared, so a refused text must leave flags, coordinates and caption
  // as they were, not just the counts.
  EXPECT_EQ(Describe(g), before);
}

const char* const kHead = "<graphml><graph edgedefault='directed'>";

INSTANTIATE_TEST_SUITE_P(
    ReadGraphml, GraphmlBadInput,
    testing::Values(BadCase{"Empty", "", ImportFault::kXml},
                    BadCase{"Unclosed", "<graphml><graph>", ImportFault::kXml},
                    BadCase{"OtherRoot", "<gexf><graph/></gexf>", ImportFault::kNotGraphml, 0},
                    BadCase{"NoGraph", "<graphml/>", ImportFault::kNotGraphml, 0},
                    BadCase{"RepeatedNode",
                            std::string(kHead) + "<node id='a'/><node id='a'/></graph></graphml>",
                            ImportFault::kRepeatedVertex},
                    BadCase{"EdgeToUnknownNode",
                            std::string(kHead) +
                                "<node id='a'/>\n\n<edge source='a' target='b'/></graph></graphml>",
                            ImportFault::kUnknownNode, 3},
                    BadCase{"WeightNotANumber",
                            "<graphml><key id='w' for='edge' attr.name='weight'/><graph>"
                            "<node id='a'/><node id='b'/><edge source='a' target='b'>"
                            "<data key='w'>heavy</data></edge></graph></graphml>",
                            ImportFault::kSyntax},
                    BadCase{"PositionNotANumber",
                            "<graphml><graph><node id='a'><data key='x'>1</data>"
                            "<data key='y'>1px</data></node></graph></graphml>",
                            ImportFault::kSyntax}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadGraphml, ForeignFileDefaultsLoopsAndDuplicates) {
  // A prefixed namespace, a key default, no edgedefault (undirected), a loop, a reverse
  // duplicate, and one node without a position (all go on the circle).
  const std::string text =
      "<?xml version='1.0'?><g:graphml xmlns:g='http://graphml.graphdrawing.org/xmlns'>"
      "<g:key id='k' for='edge' attr.name='capacity'><g:default>9</g:default></g:key>"
      "<g:graph><g:node id='p'><g:data key='x'>5</g:data><g:data key='y'>6</g:data></g:node>"
      "<g:node id='q'/><g:edge source='p' target='q'/><g:edge source='q' target='q'/>"
      "<g:edge source='q' target='p'><g:data key='k'>3</g:data></g:edge>"
      "</g:graph></g:graphml>";
  TGraph g;
  // Set beforehand, so that a file without edgedefault has to clear it.
  g.Orgraph = true;
  ASSERT_TRUE(ReadGraphml(g, text));
  // The edge from p to q has no data and takes the default 9. The loop is dropped, and q to p
  // repeats the first edge in an undirected graph, so its 3 appears nowhere. The position (5, 6)
  // of p gives way too, because q has none.
  EXPECT_EQ(Describe(g),
            "directed 0 weighted 0 web 1 caption ''\nv1 (50, 150)\nv2 (250, 150)\n"
            "e1 1->2 ves 9 potok 0\n");
}

// Defaults: of several keys of one name with a default, the first declared that applies to
// nodes; a key id declared twice is the later declaration.
struct DefaultCase {
  const char* name;
  std::string keys;
  std::string node;  // the content of the one node
  std::string position;
};

void PrintTo(const DefaultCase& c, std::ostream* os) {
  *os << c.name;
}

class GraphmlKeyDefault : public testing::TestWithParam<DefaultCase> {};

TEST_P(GraphmlKeyDefault, NodePositionTakesTheFirstApplyingDefault) {
  const DefaultCase& c = GetParam();
  // A y default of 1 is declared in front of each case's keys, so the cases differ only in where x
  // comes from.
  const std::string text =
      "<graphml><key id='y' for='node' attr.name='y'><default>1</default>"
      "</key>" +
      c.keys + "<graph><node id='a'>" + c.node + "</node></graph></graphml>";
  TGraph g;
  ASSERT_TRUE(ReadGraphml(g, text));
  ASSERT_EQ(g.VCount(), 1);
  EXPECT_EQ("(" + std::to_string(g.V[1]->x) + ", " + std::to_string(g.V[1]->y) + ")", c.position);
}

// The place of a single node whose position is incomplete: a y value without an x does not count.
const std::string kCircle =
    "(" + std::to_string(CirclePoint(1, 1).x) + ", " + std::to_string(CirclePoint(1, 1).y) + ")";

// In AllKeyFirst, for='all' applies to nodes as well and wins by coming first. In
// RedeclaredIdIsTheLater the second declaration turns key a into z, so x has no default left and
// the node goes to the circle despite y = 1.
INSTANTIATE_TEST_SUITE_P(
    ReadGraphml, GraphmlKeyDefault,
    testing::Values(DefaultCase{"NodeKeyFirst",
                                "<key id='a' for='node' attr.name='x'><default>7</default></key>"
                                "<key id='b' attr.name='x'><default>8</default></key>",
                                "", "(7, 1)"},
                    DefaultCase{"AllKeyFirst",
                                "<key id='b' for='all' attr.name='x'><default>8</default></key>"
                                "<key id='a' for='node' attr.name='x'><default>7</default></key>",
                                "", "(8, 1)"},
                    DefaultCase{"EdgeKeyIgnored",
                                "<key id='e' for='edge' attr.name='x'><default>5</default></key>"
                                "<key id='a' for='node' attr.name='x'><default>6</default></key>",
                                "", "(6, 1)"},
                    DefaultCase{"KeyWithoutDefaultSkipped",
                                "<key id='a' for='node' attr.name='x'/>"
                                "<key id='b' for='node' attr.name='x'><default>4</default></key>",
                                "", "(4, 1)"},
                    DefaultCase{"DataOverDefault",
                                "<key id='a' for='node' attr.name='x'><default>7</default></key>",
                                "<data key='a'>3</data>", "(3, 1)"},
                    DefaultCase{"RedeclaredIdIsTheLater",
                                "<key id='a' for='node' attr.name='x'><default>7</default></key>"
                                "<key id='a' for='node' attr.name='z'/>",
                                "", kCircle}),
    [](const auto& info) { return std::string(info.param.name); });

// XML turns a raw CR into a line feed on reading, and drops nothing else of a text: every
// caption reads back exact, also one that starts with U+FEFF (a byte-order mark is only
// one where a file starts).
class GraphmlCaption : public testing::TestWithParam<std::string> {};

TEST_P(GraphmlCaption, CaptionReadsBackExact) {
  TGraph g;
  g.Create(2);
  g.comment = GetParam();
  TGraph back;
  ASSERT_TRUE(ReadGraphml(back, WriteGraphml(g)));
  EXPECT_EQ(back.comment, g.comment);
}

// "a\x01" and "b" are separate literals because a hex escape takes all the hex digits that follow
// it, so \x01b would be one character. The length 15 keeps the zero byte in the string: 4 bytes,
// the zero, then 10. "%41%2" looks encoded, yet must come back unchanged.
INSTANTIATE_TEST_SUITE_P(Texts, GraphmlCaption,
                         testing::Values("a\rb", "конец\r\r", "\r\n\r\n", " ", "\t<&>\n",
                                         "строка\r\nвторая", "\xEF\xBB\xBF ",
                                         "\xEF\xBB\xBF\xEF\xBB\xBFа", "100%", "%41%2",
                                         "a\x01"
                                         "b",
                                         std::string("до\0после", 15), "\x1f%41\x7f\r",
                                         "\xEF\xBF\xBE\xEF\xBF\xBF", "\x0b\x0c\x1b[0m"));

// Characters XML 1.0 cannot hold: the file stays well-formed for xmllint and networkx, which
// read U+FFFD in their places in "caption" and the whole caption in "caption_encoded".
struct UnfitCaption {
  const char* name;
  std::string caption;
  std::string shown;    // what "caption" holds
  std::string encoded;  // what "caption_encoded" holds
};

void PrintTo(const UnfitCaption& c, std::ostream* os) {
  *os << c.name;
}

std::string Hex(const std::string& bytes) {
  std::string out;
  // Hex keeps line breaks and control characters in a caption from disturbing the line output it
  // is compared with. The type must be unsigned: as signed values, bytes from 0x80 up would give a
  // negative index. The letter "я" is D1 8F and becomes "d18f".
  for (unsigned char c : bytes) {
    out += "0123456789abcdef"[c >> 4];
    out += "0123456789abcdef"[c & 15];
  }
  return out;
}

class GraphmlUnfitCaption : public testing::TestWithParam<UnfitCaption> {};

TEST_P(GraphmlUnfitCaption, CaptionWrittenAsWellFormedXmlReadsBackExact) {
  const UnfitCaption& c = GetParam();
  TGraph g;
  g.Create(2);
  g.comment = c.caption;
  const std::string xml = WriteGraphml(g);
  EXPECT_EQ(xml.find("&#0"), std::string::npos) << xml;
  // The first "&#1" must be the start of "&#13;", the carriage return, and not of a reference to a
  // character XML forbids. With neither present, both searches give npos and are equal too.
  EXPECT_EQ(xml.find("&#1"), xml.find("&#13;")) << xml;
  TGraph back;
  ASSERT_TRUE(ReadGraphml(back, xml));
  EXPECT_EQ(back.comment, c.caption);

  TempDir dir;
  const std::string path = dir.File("c.graphml");
  SaveTextFile(path, xml);
  // The qualifier is needed because testing::Test has a member Run that hides the function here.
  // The echo runs only if xmllint succeeds, which turns its exit status into text.
  EXPECT_EQ(uz::Run("xmllint --noout '" + path + "' && echo well-formed"), "well-formed\n")
      << "libxml2-utils is needed";
  EXPECT_EQ(Networkx("captions", "'" + path + "'"),
            "caption " + Hex(c.shown) + "\ncaption_encoded " + Hex(c.encoded) + "\n")
      << "python3-networkx is needed";
}

// In the encoded copy each byte of an unfit character becomes % and two uppercase hex digits, and
// % itself becomes %25 so that it can be told from an escape: "50%\x1f" gives "50%25%1F". In the
// shown copy one U+FFFD stands for the whole character, so the three bytes of U+FFFF give a single
// one. Tab, CR and line feed stay as they are.
INSTANTIATE_TEST_SUITE_P(
    WriteGraphml, GraphmlUnfitCaption,
    testing::Values(UnfitCaption{"Control",
                                 "a\x01"
                                 "b",
                                 "a\xEF\xBF\xBD"
                                 "b",
                                 "a%01b"},
                    UnfitCaption{"Nul", std::string("a\0b", 3),
                                 "a\xEF\xBF\xBD"
                                 "b",
                                 "a%00b"},
                    UnfitCaption{"PercentBeside", "50%\x1f", "50%\xEF\xBF\xBD", "50%25%1F"},
                    UnfitCaption{"Nonchar", "я\xEF\xBF\xBF", "я\xEF\xBF\xBD", "я%EF%BF%BF"},
                    UnfitCaption{"KeptControls", "\t\x02\r\n", "\t\xEF\xBF\xBD\r\n", "\t%02\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A caption XML can hold is written once, as "caption", with no other key.
TEST(WriteGraphml, FitCaptionHasNoEncodedCopy) {
  TGraph g;
  // A % alone does not call for an encoded copy, and 0x7F is a character XML 1.0 allows.
  g.comment = "50% \x7f";
  const std::string xml = WriteGraphml(g);
  EXPECT_EQ(xml.find("caption_encoded"), std::string::npos);
  EXPECT_NE(xml.find("<data key=\"caption\">50% \x7f</data>"), std::string::npos) << xml;
}

// A caption that is not UTF-8 (a file written by a tool in Windows-1251) reads as Windows-1251,
// as the writer takes such bytes, so that a saved caption stays the same.
TEST(ReadGraphml, CaptionNotUtf8ReadsAsWindows1251) {
  // 0xCF would begin a two-byte UTF-8 sequence, but 0xF0 cannot continue it, so these bytes are
  // not UTF-8.
  const std::string text =
      "<graphml><key id='c' attr.name='caption'/><graph><data key='c'>\xcf\xf0\xe8</data>"
      "<node id='a'/></graph></graphml>";
  TGraph g, again;
  ASSERT_TRUE(ReadGraphml(g, text));
  EXPECT_EQ(g.comment, "При");
  // The caption in g is UTF-8 by now, so this second trip checks that the converted text is not
  // converted again.
  ASSERT_TRUE(ReadGraphml(again, WriteGraphml(g)));
  EXPECT_EQ(again.comment, "При");
}

}  // namespace
}  // namespace uz
