#pragma once
// The registry of graph file formats: one row per format with everything the program needs
// to offer it. The command-line sources and `convert --to`, the window's open and save
// menus and the read-back fuzz target all walk these rows; a new format is one row here,
// its reader and writer, and its section in docs/formats.md.
//
// Every reader takes the whole text and fails with one type, `ImportError` (graph_import.h):
// a refused text leaves the graph exactly as it was.

#include <span>
#include <string>
#include <string_view>

#include "core/graph.h"
#include "core/graph_import.h"

namespace uz {

/// How a format treats what is not in its text, and how its failures are told.
enum class GraphFormatKind {
  kGraphFile,  ///< the program's own graph file: its flags come from the file; a file
               ///< without a graph is refused (kNoGraph); a faulty entry ends the reading
  kMatrix,     ///< a matrix: the switches give the flags; refused without a reason (kMatrix)
  kImport,     ///< a text import: refused with the fault and its line or offset
};

/// Reads `text` into g, replacing it; false with `error` (when given) on a refusal, g then
/// unchanged.
using GraphReader = bool (*)(TGraph& g, std::string_view text, ImportError* error);
/// g in the format's text.
using GraphWriter = std::string (*)(const TGraph& g);
/// Writes g into `filename`; throws IniWriteError when it cannot be written.
using GraphSaver = void (*)(const TGraph& g, const std::string& filename);

/// One format.
struct GraphFormat {
  const char* name;  ///< what the user calls it; the text of its entry in the open menu
  GraphFormatKind kind;
  /// The command-line option naming a file in it ("--edge-list"); nullptr for the graph
  /// file, which the commands take as their FILE argument.
  const char* option;
  const char* optionHelp;   ///< the option's line in `--help`
  const char* convertName;  ///< its name after `convert --to`; nullptr when it is only read
  const char* filter;       ///< the file dialogs' filter
  const char* extension;    ///< the extension a saved file gets, without its dot
  /// The name of its entry in the window's open menu and its place there (from 0).
  const char* openEntry;
  int openPosition;
  /// The name and text of its entry in the window's save menu; nullptr when not offered.
  const char* saveEntry;
  const char* saveText;
  /// True when the flags (directed, weighted, network) come from the file, so that the
  /// command line refuses its switches with it; `flagsSource` names the file in that message.
  bool flagsFromFile;
  const char* flagsSource;
  GraphReader read;
  GraphWriter write;  ///< nullptr when the format is only read
  /// Writes a file; nullptr: `write`'s text replaces the file whole (`SaveTextFile`).
  GraphSaver save;
};

/// Every format, in the order of the command line's `--help` and `convert --to`: the
/// matrices, the text imports, GraphML, the graph file. O(1).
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

/// Writes g into `filename` in `format` (which has a writer): through `format.save`, else
/// its text replacing the file whole. Throws IniWriteError when it cannot be written.
/// O(n + m + file size).
void SaveGraphFormat(const GraphFormat& format, const TGraph& g, const std::string& filename);

}  // namespace uz
