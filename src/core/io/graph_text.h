#pragma once
// The graph file as text in memory: what the editor's undo keeps of each state of the
// working graph.

#include <string>
#include <string_view>

#include "core/model/graph.h"

namespace uz {

/// The text `SaveTofile` writes for g into a new file (LF line ends, no byte-order mark).
/// Two graphs give the same text exactly when a graph file tells them apart in nothing.
/// O(n + m).
std::string GraphFileText(const TGraph& g);

/// Replaces g by the graph of a graph file's `text`, as `Create(filename)` reads the file.
/// `GraphFileText` of the result is `text` again for every text `GraphFileText` wrote.
/// O(text size).
void ReadGraphFileText(TGraph& g, std::string_view text);

}  // namespace uz
