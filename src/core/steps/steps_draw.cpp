#include "core/steps/steps_draw.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace uz {

namespace {

std::int64_t At(const std::vector<std::int64_t>& field, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < field.size() ? field[static_cast<std::size_t>(i)]
                                                              : 0;
}

// Writes `text` on a white cell at (x, y), `w` × `h` at least, framed in `frame` when
// `framed`.
void WriteCell(TCanvas& canvas, int x, int y, int w, int h, const std::string& text, TColor color,
               bool framed) {
  canvas.SetBrushColor(kWhite);
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  canvas.SetPenWidth(1);
  canvas.SetPenColor(framed ? color : kWhite);
  canvas.Rectangle(x - 1, y - 1, x + w + 1, y + h + 1);
  canvas.SetFontColor(color);
  canvas.TextOut(x, y, text);
}

}  // namespace

std::string StepFlowText(const StepState& state, const TRC& edge, int e) {
  return std::to_string(At(state.flow, e)) + "/" + std::to_string(edge.ves);
}

TPoint StepLabelCorner(const TGraph& g, const TVC& v, int w, int h) {
  const Colorarray& col = *g.col;
  const int x = std::clamp(v.x + col.rad - 2, 1, std::max(1, col.wi - w - 2));
  int y = v.y - col.rad - h + 2;
  // Above the top of the area the label goes below the disc instead.
  if (y < 1) y = v.y + col.rad - 2;
  return {x, std::clamp(y, 1, std::max(1, col.he - h - 2))};
}

void DrawStepState(const TGraph& g, const StepRecord& record, const StepState& state,
                   TCanvas& canvas) {
  const Colorarray& col = *g.col;
  const int n = g.VCount();
  const int m = g.ECount();
  const bool flow = record.method == StepMethod::kMaxFlow;
  // Measured in the font the picture's edge labels were written in, before it changes.
  std::vector<TLabelSpot> spots;
  if (flow) spots = EdgeLabelSpots(g, canvas, g);

  // The highlight: what the state marks, as a result graph over the picture.
  TGraph marked(col);
  marked.Orgraph = g.Orgraph;
  marked.Web = g.Web;
  for (int e = 1; e <= m; ++e) {
    if (At(state.edgeMark, e) == kStepUnmarked) continue;
    const TR& edge = g.E[static_cast<std::size_t>(e)];
    marked.E.push_back(edge);
    // The ends of a tree's edges are the tree's vertices.
    if (At(state.edgeMark, e) == kStepTree) {
      marked.Add(edge->p1);
      marked.Add(edge->p2);
    }
  }
  for (int v = 1; v <= n; ++v)
    if (At(state.vertexMark, v) != kStepUnmarked || state.current == v)
      marked.Add(g.V[static_cast<std::size_t>(v)]);
  if (marked.VCount() > 0 || marked.ECount() > 0) Draw(marked, canvas, g, true);

  canvas.SetFontHeight(col.sizefont);
  if (flow) {
    for (int e = 1; e <= m && static_cast<std::size_t>(e) < spots.size(); ++e) {
      const TLabelSpot& spot = spots[static_cast<std::size_t>(e)];
      const TR& edge = g.E[static_cast<std::size_t>(e)];
      if (!edge->p1 || !edge->p2) continue;
      const std::string text = StepFlowText(state, *edge, e);
      const int w = canvas.TextWidth(text);
      const int h = canvas.TextHeight(text);
      // The cell covers the picture's own label, whose flow is not the state's.
      const int x = spot.text.empty() ? spot.x : spot.x + (spot.w - w) / 2;
      canvas.SetBrushColor(kWhite);
      canvas.SetBrushStyle(TBrushStyle::bsSolid);
      canvas.SetPenColor(kWhite);
      canvas.SetPenWidth(1);
      if (!spot.text.empty()) canvas.Rectangle(spot.x, spot.y, spot.x + spot.w, spot.y + spot.h);
      const bool onPath = At(state.edgeMark, e) != kStepUnmarked;
      WriteCell(canvas, x, spot.y + (spot.h - h) / 2, w, h, text, onPath ? col.sele : col.colore,
                false);
    }
  }

  for (int v = 1; v <= n; ++v) {
    const std::string text = StepLabelText(record, state, v);
    if (text.empty()) continue;
    const TVC& vertex = *g.V[static_cast<std::size_t>(v)];
    const int w = canvas.TextWidth(text);
    const int h = canvas.TextHeight(text);
    const TPoint at = StepLabelCorner(g, vertex, w, h);
    const bool strong = At(state.permanent, v) != 0 || state.current == v;
    WriteCell(canvas, at.x, at.y, w, h, text, strong ? col.selV : col.colorV, strong);
  }
  canvas.SetFontColor(0);
  canvas.SetBrushColor(kWhite);
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
}

}  // namespace uz
