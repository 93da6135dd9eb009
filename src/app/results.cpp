// The result lists' mouse and key handlers, the buttons of the analysis pages, the two long
// searches and the saving of results.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <exception>

#include "app/form_internal.h"
#include "app/main_window.h"
#include "app/result_list.h"
#include "app/ui_host.h"
#include "core/captions.h"
#include "core/coloring.h"
#include "render/save_image.h"

namespace uz::app {

namespace {

const QString kStop = QStringLiteral("Остановить");
QString CountText(const std::string& count, const TEntryList& list) {
  return Q(count) + AtLimit(list);
}

// Rows the listing adds in its first step; each step doubles it up to kListStepMax, so a
// long list appears in a few dozen steps and can still be stopped between them.
constexpr std::size_t kListStepFirst = 64;
// Ten doublings lead from 64 to this 65536; after that every step adds the same number of rows.
constexpr std::size_t kListStepMax = std::size_t{1} << 16;

}  // namespace

// Uses the list and button pointers at once, so the controls must be built before it runs. The
// lambdas copy the list pointer, since they outlive the loop variable.
void TForm1::ConnectResultLists() {
  for (ResultList* list :
       {LBRoute, LbMinPath, lbKliki, LbOstov, LBMinOstov, lbSvaznost, lbDvusvyaz, lbfundcycle,
        lbfundKocycle, LBMinRazrez, LbNazav, lbDomin, LbNezavMax, LBDominMin}) {
    connect(list, &ResultList::Hovered, this,
            [this, list](QPoint at) { LBRouteMouseMove(list, at); });
    connect(list, &ResultList::Left, this, [this] { LbOstovMouseLeave(); });
  }
  // Only these three lists react to keys. The row passed on is the one that was current when the
  // key went down.
  for (ResultList* list : {LBMinOstov, lbSvaznost, lbDvusvyaz})
    connect(list, &ResultList::KeyDown, this,
            [this, list](int row) { LBRouteListBoxKeyUp(list, row); });
  connect(LbOstov, &ResultList::Released, this,
          [this](Qt::MouseButton b, QPoint at) { LbOstovListBoxMouseUp(b, at); });
  connect(LBRoute, &ResultList::Released, this,
          [this](Qt::MouseButton b, QPoint at) { LBRouteListBoxMouseUp(b, at); });
  connect(BtnMinPath, &QPushButton::clicked, this, [this] { BtnMinPathClick(); });
  connect(BtnWeb, &QPushButton::clicked, this, [this] { BtnWebClick(); });
  connect(BtnStartSearchRoute, &QPushButton::clicked, this, [this] { BtnStartSearchRouteClick(); });
  connect(btnSearchOstov, &QPushButton::clicked, this, [this] { btnSearchOstovClick(); });
}

// --- List handlers ---

void TForm1::LBRouteMouseMove(ResultList* list, const QPoint& viewportPos) {
  try {
    // Below the last entry RowAt gives -1 and GraphAt null, which goes to Highlight as it is. The
    // graph is built on demand, and if that throws the form is simply redrawn.
    Highlight(list->GraphAt(list->RowAt(viewportPos)));
  } catch (const std::exception&) {
    Redraw();
  }
}

void TForm1::LbOstovMouseLeave() {
  Redraw();
}

void TForm1::LBRouteListBoxKeyUp(ResultList* list, int row) {
  try {
    Highlight(list->GraphAt(row));
  } catch (const std::exception&) {
    Redraw();
  }
}

void TForm1::ListMenu(ResultList* list, QMenu* menu, const QPoint& viewportPos) {
  const int row = list->RowAt(viewportPos);
  // A right click below the last entry opens no menu and clears the selection, so no earlier entry
  // looks like the one chosen.
  if (row < 0) {
    list->clearSelection();
    return;
  }
  // The clicked row must be both current and selected before the menu opens, because
  // SelectedGraph, used by the saving handlers, accepts nothing less.
  list->selectionModel()->setCurrentIndex(list->Model().index(row),
                                          QItemSelectionModel::ClearAndSelect);
  host_.Popup(menu, host_.CursorPos());
}

void TForm1::LbOstovListBoxMouseUp(Qt::MouseButton button, const QPoint& viewportPos) {
  if (button == Qt::RightButton) ListMenu(LbOstov, popupOstov, viewportPos);
}

void TForm1::LBRouteListBoxMouseUp(Qt::MouseButton button, const QPoint& viewportPos) {
  if (button == Qt::RightButton) ListMenu(LBRoute, popupRoute, viewportPos);
}

PGraph TForm1::SelectedGraph(ResultList* list) const {
  return list->GraphAt(list->CurrentRow());
}

// --- Buttons that finish at once ---

void TForm1::btnColoringClick() {
  // Both objects last to the end of the function, so the early return below releases them too.
  Busy busy(*this);
  RefreshHold hold(*this);
  const TColoringReport r = RunColoring(*MainGraph, ColoringSeedFromClock(), hold.control);
  // A run that did not finish leaves the earlier caption standing.
  if (r.result != kColoringDone) return;
  lblChromatic->setText(Q(r.caption));
  Redraw();
}

void TForm1::BtnMinPathClick() {
  // Cleared before the check, so a missing start or end vertex leaves an empty list instead of an
  // old path. BtnWebClick, by contrast, keeps its earlier result when a choice is missing.
  LbMinPath->Clear();
  if (cmbstartv->currentIndex() < 0 || cmbendv->currentIndex() < 0) return;
  // The vertices come from the data stored with the box items, not from the items' positions.
  LbMinPath->SetList(std::make_shared<const TEntryList>(
      RunMinPath(*MainGraph, cmbstartv->currentData().toInt(), cmbendv->currentData().toInt())));
}

void TForm1::BtnWebClick() {
  if (cmbIst->currentIndex() < 0 || cmbStok->currentIndex() < 0) return;
  TMaxFlowReport r =
      RunMaxFlow(*MainGraph, cmbIst->currentData().toInt(), cmbStok->currentData().toInt());
  // A caption is present only when there is a flow to show; without one the list in r.cut holds
  // the refusal.
  if (r.flowCaption) {
    spSkinLabel34->setText(Q(*r.flowCaption));
    LBMinRazrez->SetList(std::make_shared<const TEntryList>(std::move(r.cut)));
    // The new flows are written beside the capacities.
    Redraw();
    return;
  }
  // A refusal is appended to the lines already there.
  auto lines = std::make_shared<TEntryList>(std::make_shared<TAnalysed>(*MainGraph));
  // The list on view is const and may be shared, so a new one is built by copying. Entries with a
  // graph keep it, the others are copied as messages.
  auto append = [&lines](const TEntryList& from) {
    for (std::size_t i = 0; i < from.size(); ++i) {
      if (from.HasGraph(i))
        lines->AddGraph(from.Graph(i), from.Text(i));
      else
        lines->AddMessage(from.Text(i));
    }
  };
  // The old entries are copied before SetList replaces them. With two lines shown, a refusal of
  // one line leaves three.
  if (const auto& old = LBMinRazrez->Model().List()) append(*old);
  append(r.cut);
  LBMinRazrez->SetList(lines);
}

// --- The long searches ---

void TForm1::ListGradually(ResultList* view, const std::shared_ptr<const TEntryList>& list,
                           const bool& running) {
  // Starts with no rows visible and adds them in growing steps. The flag is taken by reference,
  // because a click handled inside PumpMessages changes it while this loop runs.
  view->Model().SetList(list, 0);
  const std::size_t total = list->size();
  std::size_t shown = 0;
  std::size_t step = kListStepFirst;
  do {
    // Messages are handled before each step, so a stop or a replaced list is noticed before more
    // rows are added. An empty list passes here once and ends.
    PumpMessages();
    // Stopped, or the page refresh emptied the list meanwhile.
    if (!running || view->Model().List() != list) return;
    // With 200 entries the steps show 64, then 192, then 200, the last one cut to the total.
    shown = std::min(total, shown + step);
    view->Model().ShowUpTo(shown);
    step = std::min(step * 2, kListStepMax);
  } while (shown < total);
}

void TForm1::BtnStartSearchRouteClick() {
  // One button starts and stops. While the search runs, a second click arrives as a nested call
  // through PumpMessages; it only lowers the flag and returns, and the outer call then finishes
  // the work.
  if (SearchRouteRun) {
    SearchRouteRun = false;
    return;
  }
  // The same for the second phase: once the routes are found, a click ends only their listing.
  if (ShowRouteRun) {
    ShowRouteRun = false;
    return;
  }
  Busy busy(*this);
  Hold(true);
  BtnStartSearchRoute->setText(kStop);
  // Must be raised before the search starts, because stopRequested reads it and a lowered flag
  // means stop.
  SearchRouteRun = true;
  lblRoutecount->setText(QStringLiteral("Поиск маршрутов"));
  // The enumeration processes messages too (the graph is held), so the button stops it.
  SearchControl search;
  search.pump = [this] { PumpMessages(); };
  search.resultLimit = control.resultLimit;
  search.stopRequested = [this] { return !SearchRouteRun; };
  auto report =
      std::make_shared<TRouteSearchReport>(RunRouteSearch(*MainGraph, EdtKolMar->value(), search));
  lblRoutecount->setText(CountText(report->foundCaption, report->routes));
  // Lowered before the listing flag goes up, so that a click from now on reaches the second test
  // above and stops the listing.
  SearchRouteRun = false;
  lblRouteInfo->setText(QStringLiteral("Отрисовка..."));
  ShowRouteRun = true;
  LBRoute->Clear();
  ListGradually(LBRoute, Part(report, report->routes), ShowRouteRun);
  ShowRouteRun = false;
  // Counts the rows on view: a listing stopped after two steps reports 192 even if more routes
  // were found.
  lblRouteInfo->setText(QString::fromUtf8(captions::kRoutesListed) +
                        QString::number(LBRoute->count()));
  BtnStartSearchRoute->setText(QStringLiteral("Найти маршруты"));
  Hold(false);
}

// Works in the same two phases as the route search, with flags of its own, so the two buttons do
// not stop each other.
void TForm1::btnSearchOstovClick() {
  if (SearchOstovRun) {
    SearchOstovRun = false;
    return;
  }
  if (ShowOstovRun) {
    ShowOstovRun = false;
    return;
  }
  Busy busy(*this);
  Hold(true);
  btnSearchOstov->setText(kStop);
  lblOstovinfo->setText(QStringLiteral("Поиск остовов"));
  SearchOstovRun = true;
  SearchControl search;
  search.pump = [this] { PumpMessages(); };
  search.resultLimit = control.resultLimit;
  // The flag is read anew at each call through this, which is how a nested click reaches the
  // running search.
  search.stopRequested = [this] { return !SearchOstovRun; };
  auto report = std::make_shared<TOstovSearchReport>(RunOstovSearch(*MainGraph, search));
  SearchOstovRun = false;
  lblOstovinfo->setText(QStringLiteral("Отрисовка..."));
  ShowOstovRun = true;
  LbOstov->Clear();
  ListGradually(LbOstov, Part(report, report->trees), ShowOstovRun);
  ShowOstovRun = false;
  lblOstovinfo->clear();
  btnSearchOstov->setEnabled(true);
  btnSearchOstov->setText(QStringLiteral("Найти остовы"));
  // Taken from the report and not from the rows on view, so stopping the listing does not change
  // this number.
  LblOstovCount->setText(CountText(report->countCaption, report->trees));
  Hold(false);
}

// --- Saving results ---

namespace {

const QString kSaveTitle = QStringLiteral("Save file");
const QString kGraphFilter = QStringLiteral("Graph File (*.bin)");
const QString kJpegFilter = QStringLiteral("JPEG (*.jpg)");

}  // namespace

void TForm1::btnSaveGraphClick() {
  const QString name = host_.SaveFileName(this, kSaveTitle, kGraphFilter, QStringLiteral("bin"));
  // An empty name means the dialog was cancelled.
  if (name.isEmpty()) return;
  try {
    MainGraph->SaveTofile(name.toStdString());
  } catch (const std::exception& e) {
    host_.Message(this, QMessageBox::Critical, windowTitle(), QString::fromUtf8(e.what()));
    return;
  }
  // Reached only when nothing was thrown, so a file that failed to be written is not listed as
  // recent.
  AddRecentGraph(name);
}

void TForm1::SaveResultGraph(ResultList* list) {
  // Taken before the dialog opens: the shared pointer keeps this graph even if the list changes
  // meanwhile. A message line or no selection gives null, and no dialog appears.
  const PGraph g = SelectedGraph(list);
  if (!g) return;
  const QString name = host_.SaveFileName(this, kSaveTitle, kGraphFilter, QStringLiteral("bin"));
  if (name.isEmpty()) return;
  try {
    g->SaveTofile(name.toStdString());
  } catch (const std::exception& e) {
    // A file that was not written is said so, like the working graph's.
    host_.Message(this, QMessageBox::Critical, windowTitle(), QString::fromUtf8(e.what()));
    return;
  }
  AddRecentGraph(name);
}

// Saves the working graph's picture, with the selected result when a list is given. A null list is
// a valid request for the plain picture, while a list without a selected graph ends the call
// before the dialog.
void TForm1::SaveResultImage(ResultList* list) {
  const PGraph g = list ? SelectedGraph(list) : nullptr;
  if (list && !g) return;
  const QString name = host_.SaveFileName(this, kSaveTitle, kJpegFilter, QStringLiteral("jpg"));
  if (name.isEmpty()) return;
  // The result takes over the working graph's setting, so the two agree when drawn in one image.
  if (g) g->Orgraph = MainGraph->Orgraph;
  try {
    // Without a list g is null, so the last argument is a null pointer.
    SaveImage(*MainGraph, name.toStdString(), g.get());
  } catch (const std::exception& e) {
    host_.Message(this, QMessageBox::Critical, windowTitle(), QString::fromUtf8(e.what()));
  }
}

void TForm1::N2Click() {
  SaveResultImage(nullptr);
}

// This handler and the three after it only name the list; the entry saved is the one current and
// selected there, usually set by the right click in ListMenu.
void TForm1::btnsaverouteClick() {
  SaveResultGraph(LBRoute);
}

void TForm1::btnsaveimgrouteClick() {
  SaveResultImage(LBRoute);
}

void TForm1::btnSaveOstovClick() {
  SaveResultGraph(LbOstov);
}

void TForm1::mnuSaveImgOstovClick() {
  SaveResultImage(LbOstov);
}

}  // namespace uz::app
