/*
 * Shows the Euler entries that come with a report, and runs the Hamilton search only on a click.
 * `HamiltonRun` ties the two uses of the button together: it is the running search's flag, and
 * clearing it, by a second click or by `StopWork`, asks the search to end.
 */
#include "app/pages/cycles_page.h"

#include <QLabel>
#include <QPushButton>

#include "app/page_host.h"
#include "app/result_list.h"
#include "app/widgets.h"
#include "app/work_guards.h"
#include "core/captions.h"
#include "core/report/course_report.h"

namespace uz::app {

CyclesPage::CyclesPage(PageHost& host) : TabPage(host, TTabId::kCycles, "tabCycles") {
  MakeLabel(this, "lblEuler", Q(captions::kEuler), 8, 4, 370, 18);
  lbEuler = MakeList("lbEuler", 8, 24, 370, 120);
  lblHamilton = MakeLabel(this, "lblHamilton", Q(captions::kHamilton), 8, 154, 370, 18);
  lbHamilton = MakeList("lbHamilton", 8, 174, 370, 60);
  btnHamilton = MakeButton(this, "btnHamilton", Q(captions::kFindHamilton), 8, 242, 230, 25);
  connect(btnHamilton, &QPushButton::clicked, this, [this] { BtnHamiltonClick(); });
}

void CyclesPage::ShowAction(const TFullReport&) {
  // The cycle and path name elements of the graph as it was.
  lbHamilton->Clear();
  lblHamilton->setText(Q(captions::kHamilton));
}

void CyclesPage::StopWork() {
  HamiltonRun = false;
}

void CyclesPage::Clear() {
  lbEuler->Clear();
}

void CyclesPage::Show(const TFullReport& report) {
  lbEuler->SetList(KeptWith(report.euler, report.euler->entries));
}

// A click during a search enters here again while the first call is still inside `RunHamilton`; it
// only clears the flag, and the first call goes on to show the result.
void CyclesPage::BtnHamiltonClick() {
  if (HamiltonRun) {
    HamiltonRun = false;
    return;
  }
  lbHamilton->Clear();
  lblHamilton->setText(Q(captions::kHamilton));
  std::shared_ptr<const THamiltonReport> report;
  {
    // The block ends the `LongSearch` before the caption is reset and the list filled.
    LongSearch search(host_, btnHamilton, HamiltonRun);
    report = std::make_shared<const THamiltonReport>(RunHamilton(*host_.Graph(), search.control));
    HamiltonRun = false;
  }
  btnHamilton->setText(Q(captions::kFindHamilton));
  lbHamilton->SetList(KeptWith(report, report->entries));
  // A stopped search still lists its entries, with the caption marked as stopped.
  if (report->hamilton.end == SearchEnd::kStopped)
    lblHamilton->setText(Q(captions::kHamilton) + Q(captions::kListStopped));
}

}  // namespace uz::app
