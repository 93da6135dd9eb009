/*
 * Puts the adjacency and incidence matrices of a report into two grids, one above the other.
 */
#include "app/pages/matrices_page.h"

#include "app/result_list.h"
#include "app/widgets.h"
#include "core/captions.h"

namespace uz::app {

MatricesPage::MatricesPage(PageHost& host) : TabPage(host, TTabId::kMatrices, "spSkinTabSheet2") {
  MakeLabel(this, "lblSm", Q(captions::kAdjacencyMatrix), 8, 4, 370, 18);
  SGSm = MakeGrid(this, "SGSm", 8, 24, 370, 185);
  MakeLabel(this, "lblInc", Q(captions::kIncidenceMatrix), 8, 214, 370, 18);
  SgIn = MakeGrid(this, "SgIn", 8, 234, 370, 185);
}

// Both grids draw on the same `report.matrices`; each call replaces what they showed before.
void MatricesPage::Show(const TFullReport& report) {
  SGSm->SetGrid(KeptWith(report.matrices, report.matrices->adjacency));
  SgIn->SetGrid(KeptWith(report.matrices, report.matrices->incidence));
}

}  // namespace uz::app
