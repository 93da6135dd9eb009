#include "core/algorithms/fundamental/fund_matrix.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace uz {

namespace {

// Numbers of g's edges and vertices by object, for lookups in O(1).
struct Numbering {
  explicit Numbering(const TGraph& g) : vertex(g) {
    edge.reserve(g.E.size());
    for (int j = g.ECount(); j >= 1; --j) edge[g.E[j].get()] = j;  // the first slot wins
  }
  int Edge(const TR& e) const {
    const auto it = edge.find(e.get());
    return it == edge.end() ? 0 : it->second;
  }
  int Vertex(const TV& v) const { return vertex.Of(v); }
  std::unordered_map<const TRC*, int> edge;
  TVertexIndex vertex;
};

template <class Row>
void SortRow(Row&& row) {
  std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.edge < b.edge; });
}

// Which result of `sets` every edge slot of g defines: the cycle of a chord, the cut of a tree
// edge; −1 for neither.
struct Defined {
  Defined(int m, const FundSets& sets)
      : cycle(static_cast<std::size_t>(m) + 1, -1), cut(cycle.size(), -1) {
    for (std::size_t c = 0; c < sets.CycleCount(); ++c)
      cycle[sets.cycleEdges[sets.cycleStart[c + 1] - 1]] = static_cast<int>(c);
    for (std::size_t k = 0; k < sets.CutCount(); ++k)
      for (std::size_t i = sets.cutStart[k]; i < sets.cutStart[k + 1]; ++i)
        if (cycle[sets.cutEdges[i]] < 0) cut[sets.cutEdges[i]] = static_cast<int>(k);
  }
  std::vector<int> cycle;
  std::vector<int> cut;
};

// Rows as long as the results from `starts` on, to be filled in increasing edge number
// through `Put`.
struct RowFiller {
  explicit RowFiller(std::span<const std::size_t> starts) : next(starts.begin(), starts.end() - 1) {
    rows.starts.assign(starts.begin(), starts.end());
    rows.entries.resize(starts.back());
  }
  void Put(int row, int edge, int value) { rows.entries[next[row]++] = {edge, value}; }
  FundRows::Data rows;
  std::vector<std::size_t> next;
};

// Both matrices are filled column by column, edge 1 first, so that every row comes out in
// increasing edge number without sorting: a chord's column holds its own cycle, a tree edge's
// column the cycles of the chords of its cut, and the other way round for the cuts. A chord
// crosses the cut of a tree edge against the way its cycle goes round that tree edge.
FundRows::Data CycleRows(int m, bool directed, const FundSets& sets) {
  const Defined defined(m, sets);
  RowFiller rows(sets.cycleStart);
  for (int j = 1; j <= m; ++j) {
    if (defined.cycle[j] >= 0) {
      rows.Put(defined.cycle[j], j, 1);
    } else if (const int k = defined.cut[j]; k >= 0) {
      for (std::size_t i = sets.cutStart[k]; i < sets.cutStart[k + 1]; ++i)
        if (const int c = defined.cycle[sets.cutEdges[i]]; c >= 0)
          rows.Put(c, j, directed ? -sets.cutSigns[i] : 1);
    }
  }
  return std::move(rows.rows);
}

FundRows::Data CutRows(int m, bool directed, const FundSets& sets) {
  const Defined defined(m, sets);
  RowFiller rows(sets.cutStart);
  for (int j = 1; j <= m; ++j) {
    if (defined.cut[j] >= 0) {
      rows.Put(defined.cut[j], j, 1);
    } else if (const int c = defined.cycle[j]; c >= 0) {
      for (std::size_t i = sets.cycleStart[c]; i + 1 < sets.cycleStart[c + 1]; ++i)
        rows.Put(defined.cut[sets.cycleEdges[i]], j, directed ? -sets.cycleSigns[i] : 1);
    }
  }
  return std::move(rows.rows);
}

bool Usable(const TR& e) {
  return e && e->p1 && e->p2;
}

// The signs of a cycle walked along its last edge: from the chord's p2 through the other edges
// back to its p1. Every vertex of a cycle has two of its edges, so the walk is forced.
std::unordered_map<const TRC*, int> CycleSigns(const TGraph& cycle) {
  std::unordered_map<const TRC*, int> sign;
  const int m = cycle.ECount();
  if (m < 1 || !Usable(cycle.E[m])) return sign;
  std::unordered_map<const TVC*, std::vector<const TRC*>> at;
  for (int j = 1; j <= m; ++j) {
    const TR& e = cycle.E[j];
    if (!Usable(e)) continue;
    at[e->p1.get()].push_back(e.get());
    at[e->p2.get()].push_back(e.get());
  }
  const TRC* chord = cycle.E[m].get();
  sign[chord] = 1;
  const TVC* here = chord->p2.get();
  const TRC* came = chord;
  for (int step = 1; step < m && here != chord->p1.get(); ++step) {
    const std::vector<const TRC*>& two = at[here];
    const TRC* next = nullptr;
    for (const TRC* e : two)
      if (e != came) next = e;
    if (!next || sign.count(next)) break;  // not a cycle: the rest keeps the value 1
    const bool along = next->p1.get() == here;
    sign[next] = along ? 1 : -1;
    here = along ? next->p2.get() : next->p1.get();
    came = next;
  }
  return sign;
}

}  // namespace

// Both matrices are filled column by column, edge 1 first, so that every row comes out in
// increasing edge number without sorting: a chord's column holds its own cycle, a tree edge's
// column the cycles of the chords of its cut, and the other way round for the cuts. A chord
// crosses the cut of a tree edge against the way its cycle goes round that tree edge.
struct FundRows::State {
  std::once_flag once;
  std::function<Data()> make;
  Data data;
};

FundRows::FundRows(Data data) : count_(data.starts.size() - 1), state_(std::make_shared<State>()) {
  state_->data = std::move(data);
  std::call_once(state_->once, [] {});
}

FundRows::FundRows(std::size_t count, std::function<Data()> make)
    : count_(count), state_(std::make_shared<State>()) {
  state_->make = std::move(make);
}

const FundRows::Data& FundRows::Made() const {
  std::call_once(state_->once, [this] {
    state_->data = state_->make();
    state_->make = nullptr;
  });
  return state_->data;
}

std::span<const FundMatrixEntry> FundRows::operator[](std::size_t r) const {
  if (!state_) return {};
  const Data& data = Made();
  return {data.entries.data() + data.starts[r], data.starts[r + 1] - data.starts[r]};
}

namespace {

// Rows made by `rows` from the sets, then named by `number` when given and sorted again.
template <class MakeRows>
FundMatrix LazyMatrix(const TGraph& g, std::size_t count, std::shared_ptr<const FundSets> sets,
                      std::vector<std::int32_t> number, MakeRows rows) {
  FundMatrix matrix;
  matrix.columns = g.ECount();
  matrix.rows = FundRows(count, [m = g.ECount(), directed = g.Orgraph, sets = std::move(sets),
                                 number = std::move(number), rows] {
    FundRows::Data data = rows(m, directed, *sets);
    if (number.empty()) return data;
    for (auto& entry : data.entries) entry.edge = number[static_cast<std::size_t>(entry.edge)];
    for (std::size_t r = 0; r + 1 < data.starts.size(); ++r)
      std::stable_sort(data.entries.begin() + static_cast<std::ptrdiff_t>(data.starts[r]),
                       data.entries.begin() + static_cast<std::ptrdiff_t>(data.starts[r + 1]),
                       [](const auto& a, const auto& b) { return a.edge < b.edge; });
    return data;
  });
  return matrix;
}

}  // namespace

FundMatrix FundCycleMatrix(const TGraph& g, std::shared_ptr<const FundSets> sets,
                           std::vector<std::int32_t> number) {
  const std::size_t count = sets->CycleCount();
  return LazyMatrix(g, count, std::move(sets), std::move(number), CycleRows);
}

FundMatrix FundCutMatrix(const TGraph& g, std::shared_ptr<const FundSets> sets,
                         std::vector<std::int32_t> number) {
  const std::size_t count = sets->CutCount();
  return LazyMatrix(g, count, std::move(sets), std::move(number), CutRows);
}

std::vector<int> FundMatrix::DenseRow(std::size_t r) const {
  std::vector<int> out(static_cast<std::size_t>(columns), 0);
  for (const FundMatrixEntry& entry : rows[r])
    if (entry.edge >= 1 && entry.edge <= columns) out[entry.edge - 1] = entry.value;
  return out;
}

std::vector<std::vector<int>> FundMatrix::Dense() const {
  std::vector<std::vector<int>> out;
  out.reserve(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) out.push_back(DenseRow(r));
  return out;
}

FundMatrix FundCycleMatrix(const TGraph& g, const TArrG& cycles) {
  const Numbering number(g);
  FundMatrix matrix;
  matrix.columns = g.ECount();
  FundRows::Data rows;
  for (std::size_t k = 1; k < cycles.size(); ++k) {
    const TGraph& cycle = *cycles[k];
    std::unordered_map<const TRC*, int> sign;
    if (g.Orgraph) sign = CycleSigns(cycle);
    std::vector<FundMatrixEntry> row;
    for (int j = 1; j <= cycle.ECount(); ++j) {
      const int e = number.Edge(cycle.E[j]);
      if (e == 0) continue;
      const auto it = sign.find(cycle.E[j].get());
      row.push_back({e, it == sign.end() ? 1 : it->second});
    }
    SortRow(row);
    rows.entries.insert(rows.entries.end(), row.begin(), row.end());
    rows.starts.push_back(rows.entries.size());
  }
  matrix.rows = FundRows(std::move(rows));
  return matrix;
}

FundMatrix FundCutMatrix(const TGraph& g, const TArrG& cuts, const TArrG& cycles) {
  const Numbering number(g);
  FundMatrix matrix;
  matrix.columns = g.ECount();
  FundRows::Data rows;
  std::unordered_set<const TRC*> chords;
  for (std::size_t k = 1; k < cycles.size(); ++k)
    if (cycles[k]->ECount() >= 1) chords.insert(cycles[k]->E[cycles[k]->ECount()].get());
  // The defining edge of every cut; together they are the spanning forest.
  std::vector<const TRC*> defining(cuts.size(), nullptr);
  for (std::size_t k = 1; k < cuts.size(); ++k)
    for (int j = 1; j <= cuts[k]->ECount(); ++j)
      if (Usable(cuts[k]->E[j]) && !chords.count(cuts[k]->E[j].get())) {
        defining[k] = cuts[k]->E[j].get();
        break;
      }
  // Root every tree of the forest and number its vertices in depth-first order: the side of a
  // forest edge away from the root is the interval [enter, leave) of its lower end.
  const int n = g.VCount();
  std::vector<std::vector<std::pair<int, const TRC*>>> forest(static_cast<std::size_t>(n) + 1);
  if (g.Orgraph)
    for (std::size_t k = 1; k < cuts.size(); ++k) {
      const TRC* t = defining[k];
      if (!t) continue;
      const int a = number.Vertex(t->p1), b = number.Vertex(t->p2);
      if (a == 0 || b == 0) continue;
      forest[a].push_back({b, t});
      forest[b].push_back({a, t});
    }
  std::vector<int> enter(static_cast<std::size_t>(n) + 1, -1), leave(enter.size(), -1);
  std::vector<const TRC*> parentEdge(enter.size(), nullptr);
  int clock = 0;
  for (int root = 1; g.Orgraph && root <= n; ++root) {
    if (enter[root] >= 0) continue;
    std::vector<std::pair<int, std::size_t>> stack{{root, 0}};
    enter[root] = clock++;
    while (!stack.empty()) {
      auto& [v, next] = stack.back();
      if (next < forest[v].size()) {
        const auto [u, e] = forest[v][next++];
        if (enter[u] >= 0) continue;
        enter[u] = clock++;
        parentEdge[u] = e;
        stack.push_back({u, 0});
      } else {
        leave[v] = clock;
        stack.pop_back();
      }
    }
  }
  for (std::size_t k = 1; k < cuts.size(); ++k) {
    const TGraph& cut = *cuts[k];
    const TRC* t = defining[k];
    // The end of t below it in its tree and whether t's p1 is that end.
    int low = 0;
    bool p1Low = false;
    if (g.Orgraph && t) {
      const int a = number.Vertex(t->p1), b = number.Vertex(t->p2);
      if (a != 0 && b != 0) {
        low = parentEdge[a] == t ? a : b;
        p1Low = low == a;
      }
    }
    auto below = [&](const TV& v) {
      const int i = number.Vertex(v);
      return i != 0 && enter[low] <= enter[i] && enter[i] < leave[low];
    };
    std::vector<FundMatrixEntry> row;
    for (int j = 1; j <= cut.ECount(); ++j) {
      const TR& f = cut.E[j];
      const int e = number.Edge(f);
      if (e == 0) continue;
      int value = 1;
      if (low != 0 && Usable(f)) value = below(f->p1) == p1Low ? 1 : -1;
      row.push_back({e, value});
    }
    SortRow(row);
    rows.entries.insert(rows.entries.end(), row.begin(), row.end());
    rows.starts.push_back(rows.entries.size());
  }
  matrix.rows = FundRows(std::move(rows));
  return matrix;
}

}  // namespace uz
