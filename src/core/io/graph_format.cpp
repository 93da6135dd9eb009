/*
 * Keeps a constant table with one row per graph format, and the functions that look up a row and
 * run it. A caller picks a row and hands it back: reading fetches the whole text and passes it to
 * the row's `read`, while writing first asks `cannotHold` and then uses `save` or `write`. Small
 * adapters give readers and savers of other shapes the plain function-pointer types the rows
 * store. The table is never changed, so the functions share no mutable state.
 */
#include "core/io/graph_format.h"

#include <array>

#include "core/io/edge_list.h"
#include "core/io/graph6.h"
#include "core/io/graph_text.h"
#include "core/io/graphml.h"

namespace uz {

namespace {

// Replaces the whole error, so no line, offset or reason of an earlier failure remains, and
// returns false so that a reader can refuse in one statement.
bool Refuse(ImportError* error, ImportFault fault) {
  if (error) *error = {fault, 0, 0, {}};
  return false;
}

// ReadGraph fails only for want of a "graph" section, hence the single fault. Success also resets
// the error, so a caller may reuse one ImportError over several reads.
bool ReadGraphFileBytes(TGraph& g, std::string_view text, ImportError* error) {
  if (!ReadGraphBytes(text, g)) return Refuse(error, ImportFault::kNoGraph);
  if (error) *error = {};
  return true;
}

// The matrix readers take the text first.
template <bool (*read)(std::string_view, TGraph&, ImportError*)>
bool ReadMatrix(TGraph& g, std::string_view text, ImportError* error) {
  // The reader is a template argument, not a captured value, so each instantiation is an ordinary
  // function whose address fits GraphReader.
  return read(text, g, error);
}

// A pointer to the member SaveTofile would not fit GraphSaver. The graph file has its own saver
// because SaveTofile updates the file through TIniFile, while formats without one have their file
// replaced by the text.
void SaveGraphFile(const TGraph& g, const std::string& filename) {
  g.SaveTofile(filename);
}

// Shared by the four plain-text rows, both matrices and both lists; the filter cannot tell these
// formats apart, only the chosen row does.
constexpr const char* kTextFilter = "Текстовый файл (*.txt)";

// The rows, in the order of the command line; the window's menus show them by `menuPosition`.
constexpr std::array kFormats = {
    GraphFormat{.name = "Матрица смежности",
                .kind = GraphFormatKind::kMatrix,
                .option = "--adjacency",
                .optionHelp = "файл матрицы смежности (.txt)",
                .filter = kTextFilter,
                .extension = "txt",
                .openEntry = "mnuOpenSm",
                .menuPosition = 1,
                .read = &ReadMatrix<ReadAdjacencyMatrix>},
    GraphFormat{.name = "Матрица инциденции",
                .kind = GraphFormatKind::kMatrix,
                .option = "--incidence",
                .optionHelp = "файл матрицы инциденции (.txt)",
                .filter = kTextFilter,
                .extension = "txt",
                .openEntry = "mnuOpeninc",
                .menuPosition = 0,
                .read = &ReadMatrix<ReadIncidenceMatrix>},
    GraphFormat{.name = "Список ребер",
                .kind = GraphFormatKind::kImport,
                .option = "--edge-list",
                .optionHelp = "файл списка рёбер (.txt)",
                .convertName = "edge-list",
                .filter = kTextFilter,
                .extension = "txt",
                .openEntry = "mnuOpenEdges",
                .menuPosition = 3,
                .keepsEdgeOrder = true,
                .read = &ReadEdgeList,
                .write = &WriteEdgeList},
    GraphFormat{.name = "Структура смежности",
                .kind = GraphFormatKind::kImport,
                .option = "--adjacency-list",
                .optionHelp = "файл структуры смежности (.txt)",
                .convertName = "adjacency-list",
                .filter = kTextFilter,
                .extension = "txt",
                .openEntry = "mnuOpenStruct",
                .menuPosition = 2,
                .read = &ReadAdjacencyList,
                .write = &WriteAdjacencyList},
    GraphFormat{.name = "GraphML",
                .kind = GraphFormatKind::kImport,
                .option = "--graphml",
                .optionHelp = "файл GraphML (.graphml)",
                .convertName = "graphml",
                .filter = "GraphML (*.graphml)",
                .extension = "graphml",
                .openEntry = "mnuOpenGraphml",
                .menuPosition = 5,
                .saveEntry = "mnuSaveGraphml",
                .saveText = "Сохранить как GraphML",
                .flagsFromFile = true,
                .flagsSource = "--graphml",
                .keepsEdgeOrder = true,
                .read = &ReadGraphml,
                .write = &WriteGraphml},
    GraphFormat{.name = "graph6",
                .kind = GraphFormatKind::kImport,
                .option = "--graph6",
                .optionHelp = "файл graph6 (.g6)",
                .convertName = "graph6",
                .filter = "graph6 (*.g6 *.graph6)",
                .extension = "g6",
                .openEntry = "mnuOpenGraph6",
                .menuPosition = 6,
                .saveEntry = "mnuSaveGraph6",
                .saveText = "Сохранить как graph6",
                .flagsFromFile = true,
                .flagsSource = "--graph6",
                .read = &ReadGraph6,
                .write = &WriteGraph6,
                .cannotHold = &Graph6CannotHold},
    GraphFormat{.name = "Сохраненный файл",
                .kind = GraphFormatKind::kGraphFile,
                .optionHelp = "файл графа (.bin)",
                .convertName = "bin",
                .filter = "Graph File (*.bin)",
                .extension = "bin",
                .openEntry = "mnuOpenGraph",
                .menuPosition = 4,
                .saveEntry = "mnuSaveGraph",
                .saveText = "Сохранить граф",
                .flagsFromFile = true,
                .flagsSource = "файлом графа",
                .keepsEdgeOrder = true,
                .read = &ReadGraphFileBytes,
                .write = &GraphFileText,
                .save = &SaveGraphFile},
};

}  // namespace

// The span views a table with static storage, so it and pointers to its rows stay valid for the
// whole run.
std::span<const GraphFormat> GraphFormats() {
  return kFormats;
}

// Relies on the graph file being the last row: a new format has to go before it.
const GraphFormat& GraphFileFormat() {
  return kFormats.back();
}

// The null test comes first because the matrix rows have no convertName, and comparing a
// string_view with a null pointer is undefined. The match is exact: "graphml" finds its row,
// "GraphML" gives nullptr.
const GraphFormat* FormatByConvertName(std::string_view name) {
  for (const GraphFormat& format : kFormats)
    if (format.convertName && name == format.convertName) return &format;
  return nullptr;
}

// The input is read whole before the format's reader sees g, so an unreadable file cannot leave a
// half-built graph. Whichever step fails fills in the error.
bool ReadGraphFormatFile(const GraphFormat& format, TGraph& g, const std::string& filename,
                         ImportError* error) {
  std::string text;
  if (!ReadImportInput(filename, text, error)) return false;
  return format.read(g, text, error);
}

namespace {

// Only the graph6 row sets cannotHold; for the others this does nothing. The returned reason
// becomes the exception's text, so a directed graph offered to graph6 ends here with that reason.
void RefuseWhatCannotBeHeld(const GraphFormat& format, const TGraph& g) {
  if (format.cannotHold)
    if (const char* why = format.cannotHold(g)) throw GraphFormatRefusal(why);
}

}  // namespace

// The row must have a writer, which the matrix rows do not. Every row FormatByConvertName can
// return has one.
std::string GraphFormatText(const GraphFormat& format, const TGraph& g) {
  RefuseWhatCannotBeHeld(format, g);
  return format.write(g);
}

void SaveGraphFormat(const GraphFormat& format, const TGraph& g, const std::string& filename) {
  // Must come before any writing: a refusal then leaves an existing file as it was.
  RefuseWhatCannotBeHeld(format, g);
  if (format.save)
    format.save(g, filename);
  else
    SaveTextFile(filename, format.write(g));
}

}  // namespace uz
