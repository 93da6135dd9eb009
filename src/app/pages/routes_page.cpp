/*
 * Runs two searches on the working graph: a route enumeration, whose results are then listed
 * gradually, and a shortest path between two chosen vertices. The route search has two phases,
 * each with its own public run flag, and clearing a flag from outside is how that phase is told to
 * stop. The labels beside the route list follow these phases, so the order in which flags, labels
 * and list change matters.
 */
#include "app/pages/routes_page.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include "app/page_host.h"
#include "app/result_list.h"
#include "app/result_lists.h"
#include "app/step_view.h"
#include "app/widgets.h"
#include "app/work_guards.h"
#include "core/captions.h"

namespace uz::app {

namespace {

const QString kSearching = QStringLiteral("Поиск маршрутов");

}  // namespace

RoutesPage::RoutesPage(PageHost& host) : TabPage(host, TTabId::kRoutes, "Tab1") {
  MakeLabel(this, "lblRoutes", Q(captions::kRoutes), 8, 4, 200, 18);
  LBRoute = MakeList("LBRoute", 8, 24, 370, 170);
  BtnStartSearchRoute =
      MakeButton(this, "BtnStartSearchRoute", Q(captions::kFindRoutes), 8, 200, 130, 25);
  MakeLabel(this, "lblLength", QStringLiteral("Длины"), 146, 204, 40, 18);
  EdtKolMar = Place(new QSpinBox(this), "EdtKolMar", 188, 201, 50, 22);
  // The box limits what the search can be given: its value goes to RunRouteSearch unchecked.
  EdtKolMar->setRange(1, 10);
  EdtKolMar->setValue(4);
  lblRoutecount = MakeLabel(this, "lblRoutecount", QString(), 8, 230, 180, 18);
  lblRouteInfo = MakeLabel(this, "lblRouteInfo", QString(), 196, 230, 180, 18);
  lblMinPath = MakeLabel(this, "lblMinPath", Q(captions::kMinPath), 8, 256, 200, 18);
  LbMinPath = MakeList("LbMinPath", 8, 276, 370, 40);
  lblStartV = MakeLabel(this, "lblStartV", QStringLiteral("Начальная вершина"), 8, 324, 150, 18);
  cmbstartv = MakeCombo(this, "cmbstartv", 8, 344, 150, 22);
  lblEndV = MakeLabel(this, "lblEndV", QStringLiteral("Конечная вершина"), 196, 324, 150, 18);
  cmbendv = MakeCombo(this, "cmbendv", 196, 344, 150, 22);
  BtnMinPath =
      MakeButton(this, "BtnMinPath", QStringLiteral("Найти минимальный путь"), 8, 376, 200, 25);
  btnMinPathSteps =
      MakeButton(this, "btnMinPathSteps", Q(captions::kStepsButton), 216, 376, 100, 25);
  connect(btnMinPathSteps, &QPushButton::clicked, this, [this] { BtnMinPathStepsClick(); });
  // LBRoute must exist by now, as the menu is made for it. The two actions are then taken by
  // position, so this relies on the save action coming first and the image action second.
  popupRoute = host.Lists().SaveMenu(LBRoute, "popupRoute", "MnuSaveRoute",
                                     QStringLiteral("Сохранить маршрут"), "mnuSaveImgRoute");
  MnuSaveRoute = popupRoute->actions().at(0);
  mnuSaveImgRoute = popupRoute->actions().at(1);
  connect(BtnMinPath, &QPushButton::clicked, this, [this] { BtnMinPathClick(); });
  connect(BtnStartSearchRoute, &QPushButton::clicked, this, [this] { BtnStartSearchRouteClick(); });
}

void RoutesPage::ShowAction(const TFullReport& report) {
  // The shortest-path controls are switched as a group; the route search controls are left alone.
  for (QWidget* w : std::initializer_list<QWidget*>{lblMinPath, LbMinPath, BtnMinPath, cmbstartv,
                                                    cmbendv, lblStartV, lblEndV, btnMinPathSteps})
    w->setEnabled(report.action->enabled.minPath);
  // The routes name elements of the graph as it was.
  ClearRoutes();
}

// Vertices may have come or gone, so the path result is dropped as well as the routes, and both
// combo boxes are filled again from the current graph.
void RoutesPage::Refresh(TFullReport&, const SearchControl&) {
  LbMinPath->Clear();
  ClearRoutes();
  FillVertexChoices(cmbstartv, *host_.Graph(), true);
  FillVertexChoices(cmbendv, *host_.Graph(), false);
}

// Clears both flags, so it need not know which phase is running.
void RoutesPage::StopWork() {
  SearchRouteRun = ShowRouteRun = false;
}

void RoutesPage::BtnMinPathClick() {
  LbMinPath->Clear();
  // The index is -1 when nothing is chosen, for instance in an empty box. The list has been
  // cleared already and stays empty.
  if (cmbstartv->currentIndex() < 0 || cmbendv->currentIndex() < 0) return;
  LbMinPath->SetList(std::make_shared<const TEntryList>(RunMinPath(
      *host_.Graph(), cmbstartv->currentData().toInt(), cmbendv->currentData().toInt())));
}

void RoutesPage::BtnMinPathStepsClick() {
  if (cmbstartv->currentIndex() < 0 || cmbendv->currentIndex() < 0) return;
  // Falls back to the plain search only if the step view refuses and the host is not held; during
  // a hold a refusal leaves the list as it is.
  if (!host_.Steps().Open(StepMethod::kMinPath, cmbstartv->currentData().toInt(),
                          cmbendv->currentData().toInt()) &&
      !host_.IsHeld())
    BtnMinPathClick();
}

void RoutesPage::ClearRoutes() {
  LBRoute->Clear();
  // A running enumeration goes on saying so; its list is still to come.
  lblRoutecount->setText(SearchRouteRun ? kSearching : QString());
  lblRouteInfo->clear();
}

void RoutesPage::BtnStartSearchRouteClick() {
  // The same button starts and stops: a click during either phase ends here and begins no second
  // search.
  if (ResultLists::StopLongSearch(SearchRouteRun, ShowRouteRun)) return;
  LongSearch search(host_, BtnStartSearchRoute, SearchRouteRun);
  // ClearRoutes picks the label text by SearchRouteRun, so it comes after the search object has
  // been given that flag.
  ClearRoutes();
  auto report = std::make_shared<TRouteSearchReport>(
      RunRouteSearch(*host_.Graph(), EdtKolMar->value(), search.control));
  // The enumeration is over. With the flag down, a ClearRoutes call during the listing blanks the
  // count label and does not put the searching text back.
  SearchRouteRun = false;
  lblRoutecount->setText(Q(report->foundCaption) +
                         ResultLists::EndMark(report->routes, ResultLists::ListingEnd::kComplete));
  lblRouteInfo->setText(QStringLiteral("Отрисовка..."));
  const ResultLists::ListingEnd listed =
      host_.Lists().ListGradually(LBRoute, KeptWith(report, report->routes), ShowRouteRun);
  // Done before the test for an emptied list, so the button gets its starting caption back on that
  // path too.
  BtnStartSearchRoute->setText(Q(captions::kFindRoutes));
  // Emptied meanwhile: the labels went with the list.
  if (listed == ResultLists::ListingEnd::kEmptied) return;
  // The number is that of the rows in the list, not of the routes found: a listing stopped at 200
  // rows out of 1000 reports 200, followed by the stopped mark.
  lblRouteInfo->setText(
      Q(captions::kRoutesListed) + QString::number(LBRoute->count()) +
      (listed == ResultLists::ListingEnd::kStopped ? Q(captions::kListStopped) : QString()));
}

void RoutesPage::btnsaverouteClick() {
  host_.Lists().SaveResultGraph(LBRoute);
}

void RoutesPage::btnsaveimgrouteClick() {
  host_.Lists().SaveResultImage(LBRoute);
}

}  // namespace uz::app
