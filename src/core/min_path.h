#pragma once
// The shortest path between two vertices of a weighted directed graph, by the labelling
// method with tentative and permanent labels, and the line the shortest-path button shows.

#include <cstdint>
#include <string>
#include <vector>

#include "core/graph.h"

namespace uz {

/// Result codes of SearchMinPath.
inline constexpr std::int8_t kMinPathFound = 1;
inline constexpr std::int8_t kMinPathWrongGraph = -1;  ///< not both weighted and directed
inline constexpr std::int8_t kMinPathNoPath = -2;      ///< F cannot be reached from S

/// The label every vertex starts with in the labelling method; also where its minimum
/// search starts.
inline constexpr std::int64_t kMinPathNoLabel = 100000;

/// A path of least total weight (`ves`) from S to F of `graph`, following edge directions.
/// Labels start at kMinPathNoLabel; from the current vertex every edge leaving it lowers
/// the label of its head (weight of the first edge stored between the two) when not greater;
/// the lowest non-permanent label below the start value (ties: lowest number, none: vertex
/// 1) becomes permanent and current, until F's label is permanent. The path is then walked
/// back from F, each time to the tail of the first edge entering the vertex whose label
/// plus weight equals the vertex's label.
/// Where that method would not end, this one ends with a sound result: when no label below
/// kMinPathNoLabel is left (a path of weight kMinPathNoLabel or more), the labelling runs
/// again with labels that have no upper bound; when the walk back would return to a vertex
/// it holds or find no edge (zero or negative weights), the path follows the vertex whose
/// relaxation last set each label instead. Lengths are 64-bit sums; with negative weights
/// the result is the labelling method's, not always the least.
/// Result kMinPathFound: G := the path graph (V from slot 1: F, its predecessor, …, S; E the
/// edges in the same backward order; G shares the graph's handles; `comment` empty, flags
/// false) and LengthMinPath := its total weight. kMinPathWrongGraph, kMinPathNoPath: G and
/// LengthMinPath untouched. A vertex that is not in the graph counts as unreachable.
/// Time O((n + m) log n).
std::int8_t SearchMinPath(const TGraph& graph, const TV& S, const TV& F, PGraph& G,
                          std::int64_t& LengthMinPath);

/// One line of a result list: its text and the graph shown when it is hovered (none for a
/// message).
struct MinPathLine {
  std::string text;
  PGraph graph;
};

/// The lines of the shortest-path list after the button "Найти минимальный путь" (the list
/// is emptied first): none when start or end is null (no vertex chosen), else one line:
/// "Мин путь длины <length>" with the path, "Не подходящий граф" or "Отсутствует путь".
/// Time of SearchMinPath.
std::vector<MinPathLine> BtnMinPathClick(const TGraph& graph, const TV& start, const TV& end);

}  // namespace uz
