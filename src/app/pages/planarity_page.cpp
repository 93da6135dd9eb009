/*
 * Fills the clique list, two verdict labels and a Kuratowski list from a finished report, and on
 * request moves the working graph's vertices to computed positions. Whether the layout button is
 * enabled depends on a flag kept from the last report shown and on the host's hold, so the methods
 * that touch the button have to respect both. The layout is computed from the host's current graph
 * at the click, not from the report.
 */
#include "app/pages/planarity_page.h"

#include <QLabel>
#include <QPushButton>

#include "app/page_host.h"
#include "app/result_list.h"
#include "app/widgets.h"
#include "core/algorithms/planarity/planarity.h"
#include "core/captions.h"

namespace uz::app {

PlanarityPage::PlanarityPage(PageHost& host)
    : TabPage(host, TTabId::kPlanarity, "spSkinTabSheet3") {
  MakeLabel(this, "lblKliki", Q(captions::kCliques), 8, 4, 200, 18);
  lbKliki = MakeList("lbKliki", 8, 24, 370, 280);
  lblPlanar = MakeLabel(this, "lblPlanar", QString(), 8, 310, 370, 21);
  lblPlanarExact = MakeLabel(this, "lblPlanarExact", QString(), 8, 334, 220, 21);
  btnPlanarLayout =
      MakeButton(this, "btnPlanarLayout", Q(captions::kPlanarLayout), 228, 332, 150, 25);
  btnPlanarLayout->setEnabled(false);
  lbKuratowski = MakeList("lbKuratowski", 8, 362, 370, 40);
  connect(btnPlanarLayout, &QPushButton::clicked, this, [this] { btnPlanarLayoutClick(); });
}

void PlanarityPage::Clear() {
  lblPlanar->clear();
  lblPlanarExact->clear();
  lbKliki->Clear();
  lbKuratowski->Clear();
  layoutPossible_ = false;
  btnPlanarLayout->setEnabled(false);
}

void PlanarityPage::Show(const TFullReport& report) {
  const auto& tab = report.planar;
  lbKliki->SetList(KeptWith(tab, tab->cliques));
  lblPlanar->setText(Q(tab->verdict));
  lblPlanarExact->setText(Q(tab->exactVerdict));
  lbKuratowski->SetList(KeptWith(tab, tab->kuratowski));
  // The vertex count is tested too, since an empty graph has nothing to place.
  layoutPossible_ = tab->exact.planar && report.graph.vertexCount > 0;
  btnPlanarLayout->setEnabled(layoutPossible_ && !host_.IsHeld());
}

void PlanarityPage::SetEditingEnabled(bool enabled) {
  // The kept flag stops the end of a hold from enabling the button for a graph that has no layout.
  btnPlanarLayout->setEnabled(enabled && layoutPossible_);
}

void PlanarityPage::btnPlanarLayoutClick() {
  // The method is public, so it can be reached without the button and tests the hold itself.
  if (host_.IsHeld()) return;
  TGraph& g = *host_.Graph();
  const auto positions = PlanarEmbeddingPositions(g, host_.Settings());
  if (!positions) return;
  // Vertices and positions share indices from 1; the host is told once, after the last vertex has
  // moved.
  for (int i = 1; i <= g.VCount(); ++i) {
    g.V[i]->x = (*positions)[i].x;
    g.V[i]->y = (*positions)[i].y;
  }
  host_.GraphChanged();
}

}  // namespace uz::app
