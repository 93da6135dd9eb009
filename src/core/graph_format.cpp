/*
 * Keeps the table of graph formats and runs reading and saving through the function pointers in
 * its rows. A read loads the whole input into memory first and then hands the text to the row's
 * reader, so a file that cannot be read never reaches the graph. A save uses the row's own saver
 * if it has one, else it writes the text its writer returns. The small adapters above the table
 * give the matrix and graph file functions the signatures the rows need.
 */
#include "core/graph_format.h"

#include <array>

#include "core/edge_list.h"
#include "core/graph_text.h"
#include "core/graphml.h"

namespace uz {

namespace {

// Gives false, so that a reader can return the refusal in one expression. Line and offset stay 0
// because these readers report no position.
bool Refuse(ImportError* error, ImportFault fault) {
  if (error) *error = {fault, 0, 0, {}};
  return false;
}

// Clears `error` on success, so that a caller reusing one ImportError does not see an earlier
// failure.
bool ReadGraphFileBytes(TGraph& g, std::string_view text, ImportError* error) {
  if (!ReadGraphBytes(text, g)) return Refuse(error, ImportFault::kNoGraph);
  if (error) *error = {};
  return true;
}

// The matrix reader is a template argument, so each instance is a plain function that fits
// GraphReader. Such a reader tells only success or failure, hence the single fault kMatrix.
template <bool (*read)(std::string_view, TGraph&)>
bool ReadMatrix(TGraph& g, std::string_view text, ImportError* error) {
  if (!read(text, g)) return Refuse(error, ImportFault::kMatrix);
  if (error) *error = {};
  return true;
}

// A member function does not fit the GraphSaver pointer, so this free function passes the call on.
void SaveGraphFile(const TGraph& g, const std::string& filename) {
  g.SaveTofile(filename);
}

constexpr const char* kTextFilter = "Текстовый файл (*.txt)";

// The rows. The open menu shows them by `openPosition`.
constexpr std::array kFormats = {
    GraphFormat{"Матрица смежности", GraphFormatKind::kMatrix, "--adjacency",
                "файл матрицы смежности (.txt)", nullptr, kTextFilter, "txt", "mnuOpenSm", 1,
                nullptr, nullptr, false, nullptr, &ReadMatrix<ReadAdjacencyMatrix>, nullptr,
                nullptr},
    GraphFormat{"Матрица инциденции", GraphFormatKind::kMatrix, "--incidence",
                "файл матрицы инциденции (.txt)", nullptr, kTextFilter, "txt", "mnuOpeninc", 0,
                nullptr, nullptr, false, nullptr, &ReadMatrix<ReadIncidenceMatrix>, nullptr,
                nullptr},
    GraphFormat{"Список ребер", GraphFormatKind::kImport, "--edge-list", "файл списка рёбер (.txt)",
                "edge-list", kTextFilter, "txt", "mnuOpenEdges", 3, nullptr, nullptr, false,
                nullptr, &ReadEdgeList, &WriteEdgeList, nullptr},
    GraphFormat{"Структура смежности", GraphFormatKind::kImport, "--adjacency-list",
                "файл структуры смежности (.txt)", "adjacency-list", kTextFilter, "txt",
                "mnuOpenStruct", 2, nullptr, nullptr, false, nullptr, &ReadAdjacencyList,
                &WriteAdjacencyList, nullptr},
    GraphFormat{"GraphML", GraphFormatKind::kImport, "--graphml", "файл GraphML (.graphml)",
                "graphml", "GraphML (*.graphml)", "graphml", "mnuOpenGraphml", 5, "mnuSaveGraphml",
                "Сохранить как GraphML", true, "--graphml", &ReadGraphml, &WriteGraphml, nullptr},
    GraphFormat{"Сохраненный файл", GraphFormatKind::kGraphFile, nullptr, "файл графа (.bin)",
                "bin", "Graph File (*.bin)", "bin", "mnuOpenGraph", 4, "mnuSaveGraph",
                "Сохранить граф", true, "файлом графа", &ReadGraphFileBytes, &GraphFileText,
                &SaveGraphFile},
};

}  // namespace

std::span<const GraphFormat> GraphFormats() {
  return kFormats;
}

const GraphFormat& GraphFileFormat() {
  // Relies on the kGraphFile row being the last of kFormats; a new format must go above it.
  return kFormats.back();
}

const GraphFormat* FormatByConvertName(std::string_view name) {
  // The matrix rows have no convertName, and comparing `name` with a null pointer would be
  // undefined, so the pointer is tested first.
  for (const GraphFormat& format : kFormats)
    if (format.convertName && name == format.convertName) return &format;
  return nullptr;
}

bool ReadGraphFormatFile(const GraphFormat& format, TGraph& g, const std::string& filename,
                         ImportError* error) {
  std::string text;
  if (!ReadImportInput(filename, text, error)) return false;
  return format.read(g, text, error);
}

void SaveGraphFormat(const GraphFormat& format, const TGraph& g, const std::string& filename) {
  if (format.save)
    format.save(g, filename);
  else
    SaveTextFile(filename, format.write(g));
}

}  // namespace uz
