#pragma once
// The registry of graph file formats: one row per format with everything the program needs
// to offer it. The command-line sources and `convert --to`, the window's open and save
// menus and the read-back fuzz target all walk these rows; a new format is one row here,
// its reader and writer, and its section in docs/formats.md.
//
// Every reader takes the whole text and fails with one type, `ImportError` (graph_import.h):
// the fault, its line where there is one, and for a file that cannot be read the reason. A
// refused text leaves the graph exactly as it was. A writer's file that cannot be written
// throws IniWriteError, as every file the program writes does.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/io/graph_import.h"
#include "core/model/graph.h"

namespace uz {

/// How a format treats what is not in its text, and how its failures are told.
enum class GraphFormatKind {
  kGraphFile,  ///< the program's own graph file: its flags come from the file; a file
               ///< without a graph is refused (kNoGraph); a faulty entry ends the reading
  kMatrix,     ///< a matrix: the switches give the flags; the window tells a refusal
               ///< without its fault, the command line with it
  kImport,     ///< a text import: refused with the fault and its line or offset
};

/// Reads `text` into g, replacing it; false with `error` (when given) on a refusal, g then
/// unchanged.
using GraphReader = bool (*)(TGraph& g, std::string_view text, ImportError* error);
/// g in the format's text.
using GraphWriter = std::string (*)(const TGraph& g);
/// Writes g into `filename`; throws IniWriteError when it cannot be written.
using GraphSaver = void (*)(const TGraph& g, const std::string& filename);
/// Why the format cannot hold g, as the user reads it; nullptr when it can.
using GraphFit = const char* (*)(const TGraph& g);

/// Thrown by `SaveGraphFormat` when the format cannot hold the graph; `what()` says why.
class GraphFormatRefusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One format. A row names only what its format has: every field left out is nullptr, false
/// or 0.
struct GraphFormat {
  /// What the user calls it; the text of its entry in the open menu.
  const char* name = nullptr;
  GraphFormatKind kind = GraphFormatKind::kImport;
  /// The command-line option naming a file in it ("--edge-list"); nullptr for the graph
  /// file, which the commands take as their FILE argument.
  const char* option = nullptr;
  /// The option's line in `--help`.
  const char* optionHelp = nullptr;
  /// Its name after `convert --to`; nullptr when it is only read.
  const char* convertName = nullptr;
  /// The file dialogs' filter, and the extension a saved file gets (without its dot).
  const char* filter = nullptr;
  const char* extension = nullptr;
  /// The name of its entry in the window's open menu, and its place in the window's menus
  /// (from 0; the open and the save menu show their entries in this order).
  const char* openEntry = nullptr;
  int menuPosition = 0;
  /// The name and text of its entry in the window's save menu; nullptr when not offered.
  const char* saveEntry = nullptr;
  const char* saveText = nullptr;
  /// True when the flags (directed, weighted, network) come from the file, so that the
  /// command line refuses its switches with it; `flagsSource` names the file in that message.
  bool flagsFromFile = false;
  const char* flagsSource = nullptr;
  /// True when reading the written text gives the edges in their order; false when they come
  /// numbered in another order (the adjacency structure lists them by vertex).
  bool keepsEdgeOrder = false;
  GraphReader read = nullptr;
  /// nullptr when the format is only read.
  GraphWriter write = nullptr;
  /// Writes a file; nullptr: `write`'s text replaces the file whole (`SaveTextFile`).
  GraphSaver save = nullptr;
  /// Refuses a graph the format cannot hold (direction, weights); nullptr: it holds any.
  GraphFit cannotHold = nullptr;
};

/// Every format, in the order of the command line's `--help` and `convert --to`: the
/// matrices, the text imports, GraphML, graph6, the graph file. O(1).
std::span<const GraphFormat> GraphFormats();

/// The format of kind kGraphFile. O(1).
const GraphFormat& GraphFileFormat();

/// The format written by `convert --to name`; nullptr when none is. O(formats).
const GraphFormat* FormatByConvertName(std::string_view name);

/// Reads the file `filename` ("-" the standard input) once, within kMaxGraphInputBytes, and
/// then its text with `format.read`: false with `error` (kUnreadable and the reason when the
/// file cannot be read whole), g then unchanged. O(file size + graph).
bool ReadGraphFormatFile(const GraphFormat& format, TGraph& g, const std::string& filename,
                         ImportError* error = nullptr);

/// g in `format`'s text (which has a writer), as a file saved in it holds for a new file.
/// Throws GraphFormatRefusal when the format cannot hold g. O(n + m).
std::string GraphFormatText(const GraphFormat& format, const TGraph& g);

/// Writes g into `filename` in `format` (which has a writer): through `format.save`, else
/// its text replacing the file whole. Throws GraphFormatRefusal, touching no file, when the
/// format cannot hold g, and IniWriteError when it cannot be written.
/// O(n + m + file size).
void SaveGraphFormat(const GraphFormat& format, const TGraph& g, const std::string& filename);

}  // namespace uz
