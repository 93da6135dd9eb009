/*
 * Shows two kinds of spanning-tree results with different lifetimes. The minimal trees and
 * Kirchhoff's count come from the tab's report and are refilled by Clear and Show. The list of
 * spanning trees is filled only by the search button, in a search phase and then a listing phase,
 * each with its own run flag. ShowAction drops that list after an action, so it does not outlive
 * the graph it was found in.
 */
#include "app/pages/spanning_trees_page.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "app/page_host.h"
#include "app/result_list.h"
#include "app/result_lists.h"
#include "app/step_view.h"
#include "app/widgets.h"
#include "app/work_guards.h"
#include "core/captions.h"

namespace uz::app {

namespace {

// The count label's text while no search result stands behind it.
const QString kCountCaption = QStringLiteral("Количество остовов");
// Digits of Kirchhoff's count shown on the label; a longer count is cut, whole in the tip.
constexpr int kCountDigitsShown = 12;

// Builds the label text from how the count ended: a finished count gives its digits, a limit gives
// a message instead of a number, and a stopped count gives an empty label.
QString KirchhoffText(const SpanningTreeCountResult& count) {
  switch (count.end) {
    case SearchEnd::kComplete:
      break;
    case SearchEnd::kLimit:
      return Q(captions::kKirchhoffCount) + QStringLiteral("— слишком большой блок");
    case SearchEnd::kStopped:
      return QString();
  }
  QString digits = Q(count.count);
  // The right side is evaluated before the assignment, so the size reported is that of the whole
  // number: 15 digits show as the first 12 followed by "… (цифр: 15)".
  if (digits.size() > kCountDigitsShown)
    digits = digits.left(kCountDigitsShown) +
             QStringLiteral("… (цифр: %1)").arg(QString::number(digits.size()));
  return Q(captions::kKirchhoffCount) + digits;
}

}  // namespace

SpanningTreesPage::SpanningTreesPage(PageHost& host)
    : TabPage(host, TTabId::kSpanningTrees, "spSkinTabSheet5") {
  MakeLabel(this, "lblOstovs", Q(captions::kSpanningTrees), 8, 4, 200, 18);
  LbOstov = MakeList("LbOstov", 8, 24, 370, 180);
  LbOstov->setSelectionMode(QAbstractItemView::ExtendedSelection);
  btnSearchOstov =
      MakeButton(this, "btnSearchOstov", Q(captions::kFindSpanningTrees), 8, 210, 130, 25);
  lblOstovinfo = MakeLabel(this, "lblOstovinfo", QString(), 146, 214, 110, 18);
  LblOstovCount = MakeLabel(this, "LblOstovCount", kCountCaption, 8, 240, 370, 18);
  lblKirchhoffCount = MakeLabel(this, "lblKirchhoffCount", QString(), 8, 260, 370, 18);
  lblMinOstov = MakeLabel(this, "lblMinOstov", Q(captions::kRandomOstovCaption), 8, 284, 270, 18);
  btnMinOstovSteps =
      MakeButton(this, "btnMinOstovSteps", Q(captions::kStepsButton), 284, 278, 94, 25);
  connect(btnMinOstovSteps, &QPushButton::clicked, this, [this] { btnMinOstovStepsClick(); });
  LBMinOstov = MakeList("LBMinOstov", 8, 304, 370, 116);
  host.Lists().HighlightOnKeys(LBMinOstov);
  popupOstov = host.Lists().SaveMenu(LbOstov, "popupOstov", "mnuSaveOstov",
                                     QStringLiteral("Сохранить остов"), "mnuSaveImgOstov");
  // The actions are taken by position, so this relies on SaveMenu adding the save entry first and
  // the image entry second.
  mnuSaveOstov = popupOstov->actions().at(0);
  mnuSaveImgOstov = popupOstov->actions().at(1);
  connect(btnSearchOstov, &QPushButton::clicked, this, [this] { btnSearchOstovClick(); });
}

void SpanningTreesPage::ShowAction(const TFullReport& report) {
  lblMinOstov->setText(Q(report.action->minTreesCaption));
  // The spanning trees were found in the graph as it was; after a change they would name
  // elements that are gone, so they go with their count.
  ClearTrees();
}

void SpanningTreesPage::ClearTrees() {
  LbOstov->Clear();
  LblOstovCount->setText(kCountCaption);
}

// Leaves LbOstov alone: its trees come from the search, not the tab refresh, and reopening the tab
// must not lose them.
void SpanningTreesPage::Clear() {
  LBMinOstov->Clear();
  lblKirchhoffCount->clear();
  lblKirchhoffCount->setToolTip(QString());
}

void SpanningTreesPage::Show(const TFullReport& report) {
  LBMinOstov->SetList(KeptWith(report.minTrees, *report.minTrees));
  lblKirchhoffCount->setText(KirchhoffText(*report.treeCount));
  lblKirchhoffCount->setToolTip(Q(report.treeCount->count));
}

// Clears both flags because either phase may be the one running.
void SpanningTreesPage::StopWork() {
  SearchOstovRun = ShowOstovRun = false;
}

void SpanningTreesPage::btnSearchOstovClick() {
  // The same button starts and stops the work, so a click during either phase ends here and no
  // second search begins.
  if (ResultLists::StopLongSearch(SearchOstovRun, ShowOstovRun)) return;
  LongSearch search(host_, btnSearchOstov, SearchOstovRun);
  ClearTrees();
  lblOstovinfo->setText(QStringLiteral("Поиск остовов"));
  // Held by a shared pointer because the list reads its entries on demand and still needs the
  // report after this method returns.
  auto report =
      std::make_shared<TOstovSearchReport>(RunOstovSearch(*host_.Graph(), search.control));
  // The search phase is over; from here ShowOstovRun alone tells whether work is going on.
  SearchOstovRun = false;
  lblOstovinfo->setText(QStringLiteral("Отрисовка..."));
  const ResultLists::ListingEnd listed =
      host_.Lists().ListGradually(LbOstov, KeptWith(report, report->trees), ShowOstovRun);
  lblOstovinfo->clear();
  btnSearchOstov->setEnabled(true);
  btnSearchOstov->setText(Q(captions::kFindSpanningTrees));
  // Emptied meanwhile: the count went with the list.
  if (listed == ResultLists::ListingEnd::kEmptied) return;
  // The end mark depends on both the trees found and how the listing ended.
  LblOstovCount->setText(Q(report->countCaption) + ResultLists::EndMark(report->trees, listed));
}

void SpanningTreesPage::btnMinOstovStepsClick() {
  host_.Steps().Open(StepMethod::kMinOstov, 0, 0);
}

void SpanningTreesPage::btnSaveOstovClick() {
  host_.Lists().SaveResultGraph(LbOstov);
}

void SpanningTreesPage::mnuSaveImgOstovClick() {
  host_.Lists().SaveResultImage(LbOstov);
}

}  // namespace uz::app
