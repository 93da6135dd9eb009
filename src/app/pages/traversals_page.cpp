/*
 * Runs the traversals on the host's working graph and fills four lists from one result. A new
 * choice in the combo box and a tab refresh both end in ShowTraversal, which clears the lists
 * first. Refresh leaves the report it is given unused.
 */
#include "app/pages/traversals_page.h"

#include <QComboBox>

#include "app/page_host.h"
#include "app/result_list.h"
#include "app/widgets.h"
#include "core/captions.h"
#include "core/report/course_report.h"

namespace uz::app {

TraversalsPage::TraversalsPage(PageHost& host)
    : TabPage(host, TTabId::kTraversals, "tabTraversals") {
  MakeLabel(this, "lblTraverseStart", Q(captions::kStartVertex), 8, 6, 140, 18);
  cmbTraverseStart = MakeCombo(this, "cmbTraverseStart", 150, 4, 120, 22);
  MakeLabel(this, "lblBfs", Q(captions::kBfs), 8, 32, 370, 18);
  lbBfs = MakeList("lbBfs", 8, 50, 370, 110);
  MakeLabel(this, "lblDfs", Q(captions::kDfs), 8, 166, 370, 18);
  lbDfs = MakeList("lbDfs", 8, 184, 370, 130);
  MakeLabel(this, "lblTraversalOther", Q(captions::kTraversalOther), 8, 320, 370, 18);
  lbUnreached = MakeList("lbUnreached", 8, 338, 370, 26);
  lbTopological = MakeList("lbTopological", 8, 368, 370, 26);
  connect(cmbTraverseStart, &QComboBox::currentIndexChanged, this, [this] { ShowTraversal(); });
}

void TraversalsPage::Clear() {
  for (ResultList* list : {lbBfs, lbDfs, lbUnreached, lbTopological}) list->Clear();
}

void TraversalsPage::Refresh(TFullReport&, const SearchControl&) {
  // The start chosen before stays chosen while the graph has it.
  const int chosen =
      cmbTraverseStart->currentIndex() < 0 ? 0 : cmbTraverseStart->currentData().toInt();
  // Refilling the box would otherwise emit currentIndexChanged and run traversals on a half-filled
  // list; the single call below replaces them.
  const QSignalBlocker quiet(cmbTraverseStart);
  FillVertexChoices(cmbTraverseStart, *host_.Graph(), true);
  // If vertex 7 was chosen and is gone, findData gives −1, the box has no choice and ShowTraversal
  // passes 0 as the start.
  cmbTraverseStart->setCurrentIndex(cmbTraverseStart->findData(chosen));
  ShowTraversal();
}

void TraversalsPage::ShowTraversal() {
  Clear();
  const int start =
      cmbTraverseStart->currentIndex() < 0 ? 0 : cmbTraverseStart->currentData().toInt();
  // One report backs all four lists, and each keeps it alive through KeptWith.
  const auto report = std::make_shared<const TTraversalReport>(RunTraversal(*host_.Graph(), start));
  lbBfs->SetList(KeptWith(report, report->bfs));
  lbDfs->SetList(KeptWith(report, report->dfs));
  lbUnreached->SetList(KeptWith(report, report->unreached));
  lbTopological->SetList(KeptWith(report, report->topologicalLines));
}

}  // namespace uz::app
