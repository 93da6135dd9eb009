#pragma once
// The graph model: vertices, edges, graphs and their elementary operations.
//
// Handles. A vertex is referred to by a `TV`, an edge by a `TR`: shared pointers to the
// one object made for the element. Two handles denote the same element exactly when they
// point at the same object; every membership test and search compares handles, never
// coordinates or contents. Result graphs, copies and complements hold the handles of the
// graph they were made from, so they light up exactly its elements when drawn.
//
// Ownership. An object lives as long as any graph (the working graph, a copy, a result
// list's graph, an undo of the editor) still holds its handle, so a stale result can never
// touch freed memory. Clearing a graph or removing an element only drops that graph's
// references.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/colorarray.h"

namespace uz {

struct TVC;
struct TRC;
class TGraph;
class TIniFile;
struct ImportError;

using TV = std::shared_ptr<TVC>;
using TR = std::shared_ptr<TRC>;
/// Arrays of handles, used from index 1; slot 0 is the scratch element of a graph or empty.
using TArrV = std::vector<TV>;
using TarrE = std::vector<TR>;
using PGraph = std::shared_ptr<TGraph>;
/// A result list: slot 0 empty, the results from slot 1.
using TArrG = std::vector<PGraph>;

/// Limits that no graph drawn on the 360 × 360 area comes near. A graph file that asks for
/// more is cut to them; a matrix import whose counts exceed them is refused, and an adjacency
/// matrix with more than kMaxEdges marked pairs makes only the first kMaxEdges edges.
inline constexpr int kMaxVertices = 10000;
inline constexpr int kMaxEdges = 100000;

/// A vertex.
struct TVC {
  std::int32_t x = 0;
  std::int32_t y = 0;
  TColor color = 0;   ///< fill of the disc
  TColor status = 0;  ///< outline colour, which is also the display state
  std::string comment;
  bool move = false;  ///< true while dragged
};

/// An edge from `p1` to `p2` (tail and head of a directed edge).
struct TRC {
  TV p1;
  TV p2;
  std::int32_t ves = 0;    ///< weight or capacity
  std::int32_t potok = 0;  ///< flow
  TColor status = 0;       ///< line colour, which is also the display state
  /// True when the edge is saturated (`ves` = `potok`).
  bool nasi6() const { return ves == potok; }
};

/// Integer matrix with entries Matrix(1..col, 1..row); index 0 exists in both dimensions and
/// is never used. A new matrix holds 0 everywhere.
class TMatrixC {
 public:
  TMatrixC() : TMatrixC(0, 0) {}
  /// Storage for (1..m, 1..n), all 0: `col` = m, `row` = n. Negative sizes count as 0.
  TMatrixC(int m, int n);
  std::int32_t& operator()(int i, int j) { return data_[index(i, j)]; }
  std::int32_t operator()(int i, int j) const { return data_[index(i, j)]; }
  int col = 0;  ///< number of values of the first index (the shown rows)
  int row = 0;  ///< number of values of the second index (the shown columns)

 private:
  std::size_t index(int i, int j) const {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(row + 1) +
           static_cast<std::size_t>(j);
  }
  std::vector<std::int32_t> data_;
};

/// Boolean matrix (n + 1) × (n + 1); row 0 and column 0 stay false.
using TBoolMatrix = std::vector<std::vector<bool>>;

/// A graph. Copying is explicit (`assign`); moving is allowed.
class TGraph {
 public:
  /// A new empty graph drawn with `settings` (which must outlive the graph).
  explicit TGraph(const Colorarray& settings = StandardColors());
  TGraph(const TGraph&) = delete;
  TGraph& operator=(const TGraph&) = delete;
  TGraph(TGraph&&) = default;
  TGraph& operator=(TGraph&&) = default;

  TArrV V;                   ///< slot 0: scratch vertex; 1..High: the vertices in order
  TarrE E;                   ///< slot 0: scratch edge; 1..High: the edges in order
  bool Orgraph = false;      ///< directed
  bool Vzves = false;        ///< weighted
  std::int32_t service = 0;  ///< a number an algorithm attaches to its result
  std::string comment;       ///< caption
  bool Web = false;          ///< flow network
  const Colorarray* col;     ///< the settings the graph is drawn with
  PGraph minOstov;           ///< the minimal spanning tree last computed for this graph

  /// Number of vertices (High(V)).
  int VCount() const { return static_cast<int>(V.size()) - 1; }
  /// Number of edges (High(E)).
  int ECount() const { return static_cast<int>(E.size()) - 1; }

  // --- Constructors, run in place: each clears the graph first and keeps the flags it
  // does not set. ---

  /// Base constructor: drops every element, fresh scratch slots, `service` := 0. Keeps
  /// `Orgraph`, `Vzves`, `Web`, `comment`, `col`.
  void Create();
  /// The complete graph on num vertices on a circle of radius 100 around (150, 150); edges
  /// (2→1), (3→1), (3→2), (4→1)…; caption "Клика <num>". O(num²).
  void Create(int num);
  /// Reads a graph file (`ReadGraphFile`). Never fails: a file that cannot be read or holds
  /// no graph gives an empty graph with every flag false and an empty caption; a broken one
  /// what was read up to the fault. O(file size).
  void Create(const std::string& filename);
  /// Adjacency-matrix import. Returns false and leaves the graph unchanged when the file
  /// cannot be read, holds a non-integer token, its count is below −1 or above kMaxVertices,
  /// or it makes more than kMaxEdges edges. A UTF-8 byte-order mark at the start is
  /// skipped. Keeps `Orgraph`, `Vzves`, `Web`, `comment`. O(n² + file size).
  /// The file is read once, up to kMaxGraphInputBytes (a larger one is refused);
  /// `ReadAdjacencyMatrix` reads bytes already read.
  bool CreatewithSm(const std::string& filename);
  /// Incidence-matrix import (edge count first, then vertex count); same result codes as
  /// `CreatewithSm`, refused also when m > kMaxEdges. O(n·m + file size).
  bool CreatewithInc(const std::string& filename);
  /// Shallow copy of g: the same handles in every slot (slot 0 included); copies `Orgraph`,
  /// `Vzves`, `comment`, `service`; `Web` false, `minOstov` empty, `col` kept. O(n + m).
  void assign(const TGraph& g);
  /// The complement of G, undirected: G's vertex handles and new edges from the earlier to
  /// the later vertex in the pair order (1,2), (1,3), (2,3), (1,4)… O(n² + m).
  void Invert(const TGraph& G);

  // --- Element operations ---

  /// Appends a vertex at (x, y): white fill, outline `col->colorV`. Returns its handle.
  TV Create(int x, int y);
  /// Appends an edge p1→p2 (weight 0, flow 0, colour `col->colore`); nullptr and no change
  /// when p1 = p2 or `GetE(p1, p2)` finds an edge. O(m).
  TR Create(const TV& p1, const TV& p2);
  /// Appends an existing vertex handle; false when already present. O(n).
  bool Add(const TV& ver);
  /// Appends an existing edge handle; false when nullptr or already present. O(m).
  bool Add(const TR& reb);
  /// Removes Ver and every edge at it (edge order kept); false when Ver is absent. O(n + m).
  bool Delete(const TV& Ver);
  /// Removes Reb, keeping the order of the rest; false when absent. O(m).
  bool Delete(const TR& Reb);
  /// Clears the graph to its scratch slots.
  void Delete();

  // --- Queries (linear scans in element order; the first match wins) ---

  /// True when ver is in slots 1..High of V.
  bool ExistV(const TV& ver) const { return Num(ver) != 0; }
  /// True when reb is in slots 1..High of E.
  bool ExistE(const TR& reb) const { return Num(reb) != 0; }
  /// Index (from 1) of the vertex; 0 when absent. O(n).
  int Num(const TV& ver) const;
  /// Index (from 1) of the edge; 0 when absent. O(m).
  int Num(const TR& reb) const;
  /// First edge from p1 to p2 (either direction when undirected); nullptr when none. O(m).
  TR GetE(const TV& p1, const TV& p2) const;
  /// Edges at ver: flag −1 in-edges, 1 out-edges, other values both (each edge once). O(m).
  int DegV(const TV& ver, int flag) const;
  /// The edges `DegV` counts, in edge order (from index 0). O(m).
  std::vector<TR> GetIncE(const TV& ver, int flag) const;
  /// For each edge of `GetIncE`, the vertex at its other end (flag −1: p1, 1: p2, other:
  /// the end that is not ver). A neighbour joined twice is listed twice. O(m).
  std::vector<TV> GetIncV(const TV& ver, int flag) const;
  /// `GetIncV` as an array with slot 0 empty.
  TArrV GetIncV2(const TV& ver, int flag) const;
  /// `GetIncE` as an array with slot 0 empty.
  TarrE GetIncE2(const TV& ver, int flag) const;

  // --- Structure tests and repair ---

  /// Regular: every vertex has the degree of V[1] (out-degree when directed). O(n + m).
  bool Odnorod() const;
  /// Complete: regular and deg(V[1]) = n − 1. O(n + m).
  bool klika() const;
  /// Always true; no result depends on it.
  bool Svyaz() const { return true; }
  /// Undirected graphs only: drops edges with a missing end and every later edge joining
  /// the same two vertices as an earlier one. O(m).
  void CheckGraph();

  // --- Matrices ---

  /// Adjacency matrix n × n: (a, b) = 1 when an edge joins a to b (both ways when
  /// undirected). O(n² + m).
  TMatrixC GetMatrixSm() const;
  /// Incidence matrix n × m: 1 at both ends (undirected) or 1 at p1 and −1 at p2. O(n·m).
  TMatrixC GetMatrixInc() const;
  /// Reachability: (s, t) true when t can be reached from s along edges; (s, s) true.
  /// O(n·(n + m)).
  TBoolMatrix SearchReachMatrix() const;
  /// True when F can be reached from S; false when either is not a vertex of this graph.
  /// O(n + m).
  bool IsPath(const TV& S, const TV& F) const;

  // --- Graph file ---

  /// Writes the graph file, replacing `filename` atomically (every other line of an existing
  /// file kept; see `StoreGraph`). Only a regular file the user may write is replaced (a link
  /// is followed to it); a device, a pipe, a folder, a read-only file or an old file larger
  /// than kMaxGraphInputBytes is refused before anything is read from it or written.
  /// Throws IniWriteError ("Unable to write to <filename>", with its reason()) when the file
  /// cannot be written; the old file then stays as it was. O(n + m + file size).
  void SaveTofile(const std::string& filename) const;

 private:
  // The readers make edges they have checked themselves through AppendEdge.
  friend bool ReadGraph(const TIniFile& ini, TGraph& g);
  friend bool ReadAdjacencyMatrix(std::string_view bytes, TGraph& g, ImportError* error);
  friend bool ReadIncidenceMatrix(std::string_view bytes, TGraph& g, ImportError* error);
  void ResetScratch();
  // Appends an edge without the refusal tests of Create(p1, p2); callers have made them.
  TR AppendEdge(const TV& p1, const TV& p2);
};

// --- Graph file (sections "graph", "V1"…, "E1"…) ---

/// Reads the bytes of a graph file already read (see ReadInput; `ReadGraphFile` in
/// graph_file_open.h reads the file); false, g unchanged, when they hold no "graph" section.
/// O(size).
bool ReadGraphBytes(std::string_view bytes, TGraph& g);

/// Builds g from a graph file held in memory; false, g unchanged, without a "graph" section.
/// Reading rules:
/// - "Vount" and "Eount" are cut to kMaxVertices and kMaxEdges.
/// - Vertices 1 … n: a vertex whose section "V<i>" is missing stands at (0, 0), but the file
///   makes at most one vertex per section it holds ("graph" included): n is "Vount" cut to
///   SectionCount(), so a huge count in a small file makes no more vertices than it has
///   sections, and a few missing vertex sections still give their vertices.
/// - Edges 1 … "Eount": an entry whose "P1"/"P2" is missing or outside 1 … n, or that would
///   be a loop or a duplicate in the sense of `Orgraph`, ends the reading there.
/// O(file size).
bool ReadGraph(const TIniFile& ini, TGraph& g);

/// Writes g into ini in memory, as SaveTofile does: the "graph" keys, then "X" and "y" of
/// every vertex, then "P1", "P2", "Ves", "Potok" of every edge (ends numbered in g, an end
/// that is not a vertex of g written as 0); every other line of ini kept. O(n + m).
void StoreGraph(const TGraph& g, TIniFile& ini);

// --- Matrix text import ---

/// The adjacency-matrix import (`TGraph::CreatewithSm`) from the bytes of a file already read
/// (see ReadInput): same rules and result, g unchanged on false. `error` (graph_import.h),
/// when given, says why: kSyntax and the line for a token that is not an integer or a count
/// below −1 (a control byte other than a blank or a line feed is no separator: its token is
/// faulty), kTooLarge with its `limit` for a count above kMaxVertices or more than kMaxEdges
/// edges. O(n² + size).
bool ReadAdjacencyMatrix(std::string_view bytes, TGraph& g, ImportError* error = nullptr);
/// The incidence-matrix import (`TGraph::CreatewithInc`) from bytes already read; its faults
/// as `ReadAdjacencyMatrix`'s, kTooLarge also for m > kMaxEdges. O(n·m + size).
bool ReadIncidenceMatrix(std::string_view bytes, TGraph& g, ImportError* error = nullptr);

/// K3,3 for a drawing area of `settings.he` pixels: vertices 1..3 left, 4..6 right, edges
/// from left to right in the order (1→4), (1→5), (1→6), (2→4)…; caption "Клика 3,3".
PGraph CreateKlika33(const Colorarray& settings, bool orgraph, bool vzves);
/// The Petersen graph: outer pentagon 1..5, inner 6..10, edges outer cycle, spokes, inner
/// star; caption "Граф Петерсена".
PGraph CreatePetersen(const Colorarray& settings, bool orgraph, bool vzves);

/// Rounds to the nearest integer, halves to the even neighbour.
int RoundHalfEven(double value);

/// Position of vertex k of n on the circle of radius 100 around (150, 150) at angle 2π·k/n
/// (the complete-graph templates and the matrix import); vertex n lies at (250, 150).
struct TPoint {
  int x;
  int y;
};
TPoint CirclePoint(int k, int n);

/// The numbers of a graph's vertices by handle, for reading the ends of many edges: a flat
/// table with open addressing, made in O(n), each lookup O(1) expected. A handle held in two
/// slots has the first one's number, as in `Num`.
class TVertexIndex {
 public:
  explicit TVertexIndex(const TGraph& g);
  /// The number (from 1) of the vertex v points to; 0 for none of the graph's (or null).
  int Of(const TVC* v) const;
  int Of(const TV& v) const { return Of(v.get()); }

 private:
  std::size_t Home(const TVC* v) const;
  std::vector<std::pair<const TVC*, int>> slots_;  // null: free
  int shift_ = 64;
};

}  // namespace uz
