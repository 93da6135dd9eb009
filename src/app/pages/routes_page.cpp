/*
 * Runs two searches on the working graph: an enumeration of routes by length, and a shortest path
 * between two chosen vertices. The enumeration passes through a search phase and a listing phase,
 * each with its own flag, and the button that starts it also stops it. Refresh empties both lists
 * and refills the vertex choices, because they describe one state of the graph. The shortest path
 * is either listed directly or opened in the step view.
 */
#include "app/pages/routes_page.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include "app/form_internal.h"
#include "app/main_window.h"
#include "app/result_list.h"
#include "app/step_view.h"
#include "app/widgets.h"
#include "core/captions.h"

namespace uz::app {

RoutesPage::RoutesPage(TForm1& form) : TabPage(form, TTabId::kRoutes, "Tab1") {
  MakeLabel(this, "lblRoutes", Q(captions::kRoutes), 8, 4, 200, 18);
  LBRoute = MakeList(this, "LBRoute", 8, 24, 370, 170);
  BtnStartSearchRoute =
      MakeButton(this, "BtnStartSearchRoute", Q(captions::kFindRoutes), 8, 200, 130, 25);
  MakeLabel(this, "lblLength", QStringLiteral("Длины"), 146, 204, 40, 18);
  EdtKolMar = Place(new QSpinBox(this), "EdtKolMar", 188, 201, 50, 22);
  EdtKolMar->setRange(1, 10);
  EdtKolMar->setValue(4);
  lblRoutecount = MakeLabel(this, "lblRoutecount", QString(), 8, 230, 180, 18);
  lblRouteInfo = MakeLabel(this, "lblRouteInfo", QString(), 196, 230, 180, 18);
  lblMinPath = MakeLabel(this, "lblMinPath", Q(captions::kMinPath), 8, 256, 200, 18);
  LbMinPath = MakeList(this, "LbMinPath", 8, 276, 370, 40);
  lblStartV = MakeLabel(this, "lblStartV", QStringLiteral("Начальная вершина"), 8, 324, 150, 18);
  cmbstartv = MakeCombo(this, "cmbstartv", 8, 344, 150, 22);
  lblEndV = MakeLabel(this, "lblEndV", QStringLiteral("Конечная вершина"), 196, 324, 150, 18);
  cmbendv = MakeCombo(this, "cmbendv", 196, 344, 150, 22);
  BtnMinPath =
      MakeButton(this, "BtnMinPath", QStringLiteral("Найти минимальный путь"), 8, 376, 200, 25);
  btnMinPathSteps =
      MakeButton(this, "btnMinPathSteps", Q(captions::kStepsButton), 216, 376, 100, 25);
  connect(btnMinPathSteps, &QPushButton::clicked, this, [this] { BtnMinPathStepsClick(); });
  popupRoute = form.SaveMenu(LBRoute, "popupRoute", "MnuSaveRoute",
                             QStringLiteral("Сохранить маршрут"), "mnuSaveImgRoute");
  // The actions are taken by position, so SaveMenu has to add the graph action first and the image
  // action second.
  MnuSaveRoute = popupRoute->actions().at(0);
  mnuSaveImgRoute = popupRoute->actions().at(1);
  connect(BtnMinPath, &QPushButton::clicked, this, [this] { BtnMinPathClick(); });
  connect(BtnStartSearchRoute, &QPushButton::clicked, this, [this] { BtnStartSearchRouteClick(); });
}

void RoutesPage::ShowAction(const TFullReport& report) {
  // This flag governs the shortest-path controls alone; the route search controls are left as they
  // are.
  for (QWidget* w : std::initializer_list<QWidget*>{lblMinPath, LbMinPath, BtnMinPath, cmbstartv,
                                                    cmbendv, lblStartV, lblEndV, btnMinPathSteps})
    w->setEnabled(report.action->enabled.minPath);
}

void RoutesPage::Refresh(TFullReport&, const SearchControl&) {
  LbMinPath->Clear();
  LBRoute->Clear();
  FillVertexChoices(cmbstartv, *form_.MainGraph, true);
  FillVertexChoices(cmbendv, *form_.MainGraph, false);
}

void RoutesPage::StopWork() {
  SearchRouteRun = ShowRouteRun = false;
}

void RoutesPage::BtnMinPathClick() {
  LbMinPath->Clear();
  // An index of -1 means that no vertex is chosen, as in an empty combo box. The old path is
  // already gone by then.
  if (cmbstartv->currentIndex() < 0 || cmbendv->currentIndex() < 0) return;
  // The item data holds the vertex number, which need not equal the row index.
  LbMinPath->SetList(std::make_shared<const TEntryList>(RunMinPath(
      *form_.MainGraph, cmbstartv->currentData().toInt(), cmbendv->currentData().toInt())));
}

void RoutesPage::BtnMinPathStepsClick() {
  if (cmbstartv->currentIndex() < 0 || cmbendv->currentIndex() < 0) return;
  // Open is tried first; the plain search runs only if it refuses and the form is not held.
  if (!StepView::Of(form_).Open(StepMethod::kMinPath, cmbstartv->currentData().toInt(),
                                cmbendv->currentData().toInt()) &&
      !form_.IsHeld())
    BtnMinPathClick();
}

void RoutesPage::BtnStartSearchRouteClick() {
  // A click during a run enters this method again; it is used up here as a stop request and starts
  // no second search.
  if (TForm1::StopLongSearch(SearchRouteRun, ShowRouteRun)) return;
  TForm1::LongSearch search(form_, BtnStartSearchRoute, SearchRouteRun);
  lblRoutecount->setText(QStringLiteral("Поиск маршрутов"));
  auto report = std::make_shared<TRouteSearchReport>(
      RunRouteSearch(*form_.MainGraph, EdtKolMar->value(), search.control));
  lblRoutecount->setText(Q(report->foundCaption) + AtLimit(report->routes));
  // The enumeration is over, so from here ShowRouteRun is the flag that a stopping click has to
  // clear.
  SearchRouteRun = false;
  lblRouteInfo->setText(QStringLiteral("Отрисовка..."));
  form_.ListGradually(LBRoute, Part(report, report->routes), ShowRouteRun);
  // The number comes from the list and not from the report: if listing stops after 50 of 200
  // routes, the label says 50.
  lblRouteInfo->setText(Q(captions::kRoutesListed) + QString::number(LBRoute->count()));
  BtnStartSearchRoute->setText(Q(captions::kFindRoutes));
}

void RoutesPage::btnsaverouteClick() {
  form_.SaveResultGraph(LBRoute);
}

void RoutesPage::btnsaveimgrouteClick() {
  form_.SaveResultImage(LBRoute);
}

}  // namespace uz::app
