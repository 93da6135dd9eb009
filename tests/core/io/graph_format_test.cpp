/*
 * Checks the graph format registry both as data and as behaviour. Plain tests walk the rows for
 * consistent fields and look them up by name, while parameterized suites take a pointer to a row
 * and run it through a save and a read in a temporary directory, or through broken input. The
 * shared sample graph is first cut down to what a row can hold. Tables of cases cover the matrix
 * readers and the decimal integer parser.
 */
#include "core/io/graph_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/io/ini_file.h"
#include "core/io/integer_text.h"
#include "support/temp_dir.h"

namespace uz {
namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// These pointers are kept as test parameters, so GraphFormats() must return rows that stay at the
// same addresses for the whole run.
std::vector<const GraphFormat*> Rows() {
  std::vector<const GraphFormat*> rows;
  for (const GraphFormat& format : GraphFormats()) rows.push_back(&format);
  return rows;
}

// gtest needs unique parameter names and two rows may share an extension, so the index is
// appended. It counts within one suite's own list, so a row can bear another number in
// WrittenFormat than in EveryFormat.
std::string RowName(const ::testing::TestParamInfo<const GraphFormat*>& info) {
  std::string name = info.param->extension;
  name += std::to_string(info.index);
  return name;
}

TEST(GraphFormats, RegistryRowsAreCompleteAndTheirNamesUnique) {
  std::set<std::string> options, written, entries, saves;
  std::vector<int> positions;
  int graphFiles = 0;
  for (const GraphFormat& f : GraphFormats()) {
    SCOPED_TRACE(f.name ? f.name : "(no name)");
    // An ASSERT stops the test here, because the lines below build strings from these pointers and
    // a null one must not reach them.
    ASSERT_TRUE(f.name && f.optionHelp && f.filter && f.extension && f.openEntry && f.read);
    // The dialog shows the files with the extension a saved file gets.
    EXPECT_NE(std::string(f.filter).find(std::string("*.") + f.extension), std::string::npos);
    EXPECT_EQ(f.convertName != nullptr, f.write != nullptr) << "written exactly when converted to";
    EXPECT_EQ(f.saveEntry != nullptr, f.saveText != nullptr);
    if (f.saveEntry) {
      EXPECT_TRUE(f.write) << "a save entry needs a writer";
    }
    EXPECT_EQ(f.flagsFromFile, f.flagsSource != nullptr);
    EXPECT_EQ(f.option == nullptr, f.kind == GraphFormatKind::kGraphFile)
        << "only the graph file is the commands' FILE argument";
    EXPECT_TRUE(!f.option || options.insert(f.option).second);
    EXPECT_TRUE(!f.convertName || written.insert(f.convertName).second);
    EXPECT_TRUE(!f.saveEntry || saves.insert(f.saveEntry).second);
    EXPECT_TRUE(entries.insert(f.openEntry).second);
    positions.push_back(f.menuPosition);
    graphFiles += f.kind == GraphFormatKind::kGraphFile;
  }
  EXPECT_EQ(graphFiles, 1);
  EXPECT_EQ(GraphFileFormat().kind, GraphFormatKind::kGraphFile);
  std::sort(positions.begin(), positions.end());
  // After sorting, place k must hold k, which catches gaps and repeats alike: {2, 0, 1} passes,
  // while {0, 1, 1} fails at k = 2.
  for (std::size_t k = 0; k < positions.size(); ++k)
    EXPECT_EQ(positions[k], static_cast<int>(k)) << "the menu places are 0 … n − 1";
}

TEST(GraphFormats, ConvertNamesFindTheirRowsAndNothingElse) {
  for (const GraphFormat& f : GraphFormats())
    if (f.convertName) {
      // Addresses are compared, so the lookup has to return the registry's own row, not an equal
      // copy.
      EXPECT_EQ(FormatByConvertName(f.convertName), &f) << f.convertName;
    }
  EXPECT_EQ(FormatByConvertName("bin"), &GraphFileFormat());
  EXPECT_EQ(FormatByConvertName("xml"), nullptr);
  EXPECT_EQ(FormatByConvertName(""), nullptr);
  EXPECT_EQ(FormatByConvertName("Bin"), nullptr);
}

// A weighted directed graph with a vertex without edges, edges out of vertex order.
TGraph Sample() {
  TGraph g;
  g.Orgraph = true;
  g.Vzves = true;
  for (int k = 1; k <= 5; ++k) g.Create(40 * k, 30 + 10 * k);
  const std::tuple<int, int, int> edges[] = {{3, 1, 7}, {1, 2, -4}, {2, 3, 0}, {4, 1, 12}};
  // The new edge is used without a null test, so each pair in the table must be one that Create
  // accepts. Vertex 5 is in no pair and stays without edges.
  for (const auto& [a, b, w] : edges) g.Create(g.V[a], g.V[b])->ves = w;
  return g;
}

// `Sample` as a format that cannot hold its direction or weights gets it: undirected, every
// weight 0.
TGraph SampleFor(const GraphFormat& f) {
  TGraph g = Sample();
  // A row without cannotHold, or one whose check returns false for the sample, gets the sample
  // unchanged.
  if (!f.cannotHold || !f.cannotHold(g)) return g;
  g.Orgraph = g.Vzves = false;
  for (int j = 1; j <= g.ECount(); ++j) g.E[j]->ves = 0;
  return g;
}

// The edges as (tail, head, weight); an undirected edge with its smaller end first.
std::set<std::tuple<int, int, int>> EdgeSet(const TGraph& g) {
  std::set<std::tuple<int, int, int>> out;
  for (int j = 1; j <= g.ECount(); ++j) {
    int a = g.Num(g.E[j]->p1), b = g.Num(g.E[j]->p2);
    // Without a direction, 3 to 1 and 1 to 3 are the same edge: (3, 1, 7) is stored as (1, 3, 7),
    // so graphs that name the ends the other way round still compare equal.
    if (!g.Orgraph && a > b) std::swap(a, b);
    out.emplace(a, b, g.E[j]->ves);
  }
  return out;
}

class WrittenFormat : public ::testing::TestWithParam<const GraphFormat*> {};

TEST_P(WrittenFormat, SampleSavedAndReadBackHasItsVerticesAndArcs) {
  const GraphFormat& f = *GetParam();
  const TempDir dir;
  const std::string file = dir.File(std::string("g.") + f.extension);
  const TGraph g = SampleFor(f);
  SaveGraphFormat(f, g, file);
  EXPECT_EQ(ReadFile(file), f.write(g)) << "the file holds the writer's text";
  TGraph back;
  // Set opposite to what an undirected sample needs, so the comparison of Orgraph below fails if
  // the reader leaves the flag alone.
  back.Orgraph = true;
  back.Vzves = true;
  ImportError error;
  ASSERT_TRUE(ReadGraphFormatFile(f, back, file, &error)) << ImportErrorText(error);
  EXPECT_EQ(back.VCount(), 5);
  EXPECT_EQ(back.Orgraph, g.Orgraph);
  std::set<std::tuple<int, int, int>> expected = EdgeSet(g);
  // keepsEdgeOrder also decides whether weights are expected back. With it, edge j must return
  // with the same ends in the same order and the weights must match; without it, only the set of
  // ends counts, and (1, 2, -4) is expected as (1, 2, 0).
  if (f.keepsEdgeOrder) {
    for (int j = 1; j <= g.ECount(); ++j) {
      EXPECT_EQ(back.Num(back.E[j]->p1), g.Num(g.E[j]->p1)) << "edge " << j;
      EXPECT_EQ(back.Num(back.E[j]->p2), g.Num(g.E[j]->p2)) << "edge " << j;
    }
    EXPECT_EQ(EdgeSet(back), expected);
  } else {
    // A format that keeps no weights reads them as 0.
    std::set<std::tuple<int, int, int>> ends;
    for (const auto& [a, b, w] : expected) ends.emplace(a, b, 0);
    EXPECT_EQ(EdgeSet(back), ends);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, WrittenFormat, ::testing::ValuesIn([] {
                           std::vector<const GraphFormat*> rows;
                           for (const GraphFormat* f : Rows())
                             if (f->write) rows.push_back(f);
                           return rows;
                         }()),
                         RowName);

class EveryFormat : public ::testing::TestWithParam<const GraphFormat*> {};

TEST_P(EveryFormat, GarbageIsRefusedWithAFaultAndTheGraphKept) {
  const GraphFormat& f = *GetParam();
  TGraph g;
  // Create(3) gives three vertices and three edges, so a reader that clears or extends the graph
  // before it finds the fault changes a count.
  g.Create(3);
  ImportError error;
  // Not a number, not XML, no [graph] section: no format reads it.
  EXPECT_FALSE(f.read(g, "x y z\n", &error));
  EXPECT_NE(error.fault, ImportFault::kNone);
  EXPECT_FALSE(ImportErrorText(error).empty());
  EXPECT_EQ(g.VCount(), 3);
  EXPECT_EQ(g.ECount(), 3);
}

TEST_P(EveryFormat, MissingFileIsUnreadableWithItsReason) {
  const GraphFormat& f = *GetParam();
  const TempDir dir;
  TGraph g;
  g.Create(3);
  ImportError error;
  EXPECT_FALSE(ReadGraphFormatFile(f, g, dir.File("none"), &error));
  EXPECT_EQ(error.fault, ImportFault::kUnreadable);
  EXPECT_EQ(ImportErrorText(error), "Не удалось прочитать файл: No such file or directory");
  EXPECT_EQ(g.VCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(Rows, EveryFormat, ::testing::ValuesIn(Rows()), RowName);

TEST(GraphFileFormat, SavedOverAnotherIniFileKeepsItsOtherLines) {
  const TempDir dir;
  const std::string file = dir.File("g.bin");
  WriteFile(file, "[notes]\nkept=yes\n");
  SaveGraphFormat(GraphFileFormat(), Sample(), file);
  const std::string text = ReadFile(file);
  // rfind with position 0 can match only at the start, so this is a prefix test: the old section
  // must come first, byte for byte.
  EXPECT_EQ(text.rfind("[notes]\nkept=yes\n", 0), 0u) << text;
  TGraph back;
  ASSERT_TRUE(ReadGraphFormatFile(GraphFileFormat(), back, file));
  EXPECT_EQ(EdgeSet(back), EdgeSet(Sample()));
}

TEST(GraphFileFormat, TextWithoutGraphSectionIsNoGraph) {
  TGraph g;
  ImportError error;
  EXPECT_FALSE(GraphFileFormat().read(g, "[options]\nrad=5\n", &error));
  EXPECT_EQ(error.fault, ImportFault::kNoGraph);
}

TEST(GraphFormats, UnwritableTargetThrowsTheWriteError) {
  const TempDir dir;
  for (const GraphFormat& f : GraphFormats()) {
    if (!f.write) continue;
    // The parent folders do not exist in the fresh directory, so the file cannot be created. The
    // same exception type is expected from each format with a writer.
    EXPECT_THROW(SaveGraphFormat(f, SampleFor(f), dir.File("no/such/folder")), IniWriteError)
        << f.name;
  }
}

// One refused matrix text. `incidence` picks the reader, and `line` is where the fault must be
// reported, counted from 1 with blank lines included.
struct MatrixFaultCase {
  const char* name;
  bool incidence;
  const char* text;
  ImportFault fault;
  std::size_t line;
};

class MatrixFault : public ::testing::TestWithParam<MatrixFaultCase> {};

TEST_P(MatrixFault, RefusedMatrixSaysWhyAndWhereAndKeepsTheGraph) {
  const MatrixFaultCase& c = GetParam();
  TGraph g;
  g.Create(3);
  ImportError error;
  const bool read =
      c.incidence ? ReadIncidenceMatrix(c.text, g, &error) : ReadAdjacencyMatrix(c.text, g, &error);
  EXPECT_FALSE(read);
  EXPECT_EQ(error.fault, c.fault);
  EXPECT_EQ(error.line, c.line);
  EXPECT_EQ(g.VCount(), 3);
  EXPECT_EQ(g.ECount(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatrixFault,
    ::testing::Values(
        MatrixFaultCase{"AdjacencyLetter", false, "2\n0 1\n1 x\n", ImportFault::kSyntax, 3},
        MatrixFaultCase{"AdjacencyCountBelowMinusOne", false, "-2\n", ImportFault::kSyntax, 1},
        MatrixFaultCase{"AdjacencyCountTooLarge", false, "\n10001\n", ImportFault::kTooLarge, 2},
        MatrixFaultCase{"AdjacencyCrlfLines", false, "2\r\n0 1\r\n1 0.5\r\n", ImportFault::kSyntax,
                        3},
        MatrixFaultCase{"IncidenceLetterInCounts", true, "1 q\n", ImportFault::kSyntax, 1},
        MatrixFaultCase{"IncidenceNegativeCount", true, "3\n\n-5 2", ImportFault::kSyntax, 3},
        MatrixFaultCase{"IncidenceTooManyEdges", true, "100001 2\n", ImportFault::kTooLarge, 1},
        MatrixFaultCase{"IncidenceLetterInEntry", true, "1 2\n1\nq\n", ImportFault::kSyntax, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct IntegerCase {
  const char* token;
  std::optional<std::int32_t> value;
};

class DecimalInt32 : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(DecimalInt32, TokenReadsAsItsValueOrNothing) {
  EXPECT_EQ(ParseDecimalInt32(GetParam().token), GetParam().value) << GetParam().token;
}

// A token is read whole or not at all: one optional sign, decimal digits, no spaces, and a value
// within 32 bits. The lowest value is written as -2147483647 - 1 because the literal 2147483648
// does not fit an int, even with a minus before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalInt32,
    ::testing::Values(
        IntegerCase{"0", 0}, IntegerCase{"007", 7}, IntegerCase{"+5", 5}, IntegerCase{"-5", -5},
        IntegerCase{"2147483647", 2147483647}, IntegerCase{"-2147483648", -2147483647 - 1},
        IntegerCase{"2147483648", std::nullopt}, IntegerCase{"-2147483649", std::nullopt},
        IntegerCase{"99999999999999999999999", std::nullopt}, IntegerCase{"", std::nullopt},
        IntegerCase{"-", std::nullopt}, IntegerCase{"+-1", std::nullopt},
        IntegerCase{" 1", std::nullopt}, IntegerCase{"1 ", std::nullopt},
        IntegerCase{"0x10", std::nullopt}, IntegerCase{"1.0", std::nullopt}));

}  // namespace
}  // namespace uz
