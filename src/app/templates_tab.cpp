// The "Шаблоны" page: the template buttons with their previews, the recent graphs and the
// "Открыть граф" menu.

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <exception>

#include "app/main_window.h"
#include "app/ui_host.h"

namespace uz::app {

namespace {

// The number of names kept in the recent list; AddRecentGraph makes room before adding beyond it.
constexpr int kRecentLimit = 10;

}  // namespace

// Needs the controls and the pop-up menu to exist, and is meant for one call: a second would
// connect the handlers again and run them twice a click.
void TForm1::ConnectTemplates() {
  const std::pair<QPushButton*, int> buttons[] = {{btnclika3, 3},
                                                  {btnklika4, 4},
                                                  {btnklika5, 5},
                                                  {btnklika6, 6},
                                                  {btnKlika3x3, kTemplateK33},
                                                  {btpPetersen, kTemplatePetersen}};
  for (const auto& [button, n] : buttons) {
    // Without tracking, a widget gets move events just while a mouse button is down, and hovering
    // would show no preview.
    button->setMouseTracking(true);
    button->installEventFilter(this);
    // The property both marks a template button for TemplatesEventFilter and carries the number
    // passed on to TemplateMouseMove.
    button->setProperty("uzTemplate", n);
  }
  connect(btnclika3, &QPushButton::clicked, this, [this] { btnclika3Click(); });
  connect(btnklika4, &QPushButton::clicked, this, [this] { btnklika4Click(); });
  connect(btnklika5, &QPushButton::clicked, this, [this] { btnklika5Click(); });
  connect(btnklika6, &QPushButton::clicked, this, [this] { btnklika6Click(); });
  connect(btnKlika3x3, &QPushButton::clicked, this, [this] { btnKlika3x3Click(); });
  connect(btpPetersen, &QPushButton::clicked, this, [this] { btpPetersenClick(); });
  // Mouse events of a list widget arrive at its viewport, so the filter sits there. Their
  // positions are then in the viewport coordinates that itemAt expects.
  lbtmpOpenGraph->viewport()->installEventFilter(this);
  const std::pair<const char*, void (TForm1::*)()> entries[] = {
      {"mnuOpenGraph", &TForm1::mnuOpenGraphClick},
      {"mnuOpenSm", &TForm1::mnuOpenSmClick},
      {"mnuOpenInc", &TForm1::mnuOpenincClick}};
  // Actions are matched by object name without regard to case, so "mnuOpeninc" also finds its
  // handler. An action with a name outside the table stays unconnected here.
  for (QAction* a : PopupOpenGraph->actions())
    for (const auto& [name, handler] : entries)
      if (a->objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
        connect(a, &QAction::triggered, this, [this, h = handler] { (this->*h)(); });
}

// Watches without consuming: every path returns false, so the buttons and the list still handle
// their own events.
bool TForm1::TemplatesEventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == lbtmpOpenGraph->viewport()) {
    if (type == QEvent::MouseMove)
      lbtmpOpenGraphListBoxMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (type == QEvent::Leave)
      lbtmpOpenGraphMouseLeave();
    else if (type == QEvent::MouseButtonDblClick)
      lbtmpOpenGraphListBoxDblClick();
    return false;
  }
  // An object on which the property was not set gives an invalid QVariant, which sorts out widgets
  // other than the template buttons.
  const QVariant n = watched->property("uzTemplate");
  if (!n.isValid()) return false;
  if (type == QEvent::MouseMove)
    TemplateMouseMove(n.toInt());
  else if (type == QEvent::Leave)
    lbtmpOpenGraphMouseLeave();
  return false;
}

// --- Templates ---

void TForm1::TemplateClick(int n) {
  // Calls Create on the graph object already in place, while the two handlers below put a new
  // object into MainGraph.
  MainGraph->Create(n);
  action();
  Redraw();
}

void TForm1::btnKlika3x3Click() {
  MainGraph = CreateKlika33(arrcol, ChkOrgraph->isChecked(), ChkVzves->isChecked());
  // The new graph is never a network; the switches follow it.
  SyncSwitchesWithGraph();
  action();
  Redraw();
}

void TForm1::btpPetersenClick() {
  MainGraph = CreatePetersen(arrcol, ChkOrgraph->isChecked(), ChkVzves->isChecked());
  // The switches are read to build the graph and then written from it, so one that the graph did
  // not take over ends up showing the graph's own value.
  SyncSwitchesWithGraph();
  action();
  Redraw();
}

// The preview is a separate graph built anew on each move, so hovering leaves MainGraph alone. A
// button marked 5 goes to Create(5); the two special numbers have their own builders.
void TForm1::TemplateMouseMove(int n) {
  PGraph preview;
  if (n == kTemplateK33) {
    preview = CreateKlika33(arrcol, ChkOrgraph->isChecked(), ChkVzves->isChecked());
  } else if (n == kTemplatePetersen) {
    preview = CreatePetersen(arrcol, ChkOrgraph->isChecked(), ChkVzves->isChecked());
  } else {
    preview = std::make_shared<TGraph>(arrcol);
    preview->Create(n);
  }
  DrawPreview(*preview);
}

// Puts the working graph back in place of a preview; the template buttons share this with the
// list.
void TForm1::lbtmpOpenGraphMouseLeave() {
  Redraw();
}

// Reads the current MainGraph, so it has to run after the graph was replaced or reloaded.
void TForm1::SyncSwitchesWithGraph() {
  const TGraph& g = *MainGraph;
  SetCheckedQuietly(ChkVzves, g.Vzves);
  SetCheckedQuietly(ChkOrgraph, g.Orgraph);
  SetCheckedQuietly(chkSet, g.Web);
  btnColoring->setEnabled(!g.Orgraph);
  // The edge menu follows the network switch as its own handler sets it.
  MnuVesE->setEnabled(g.Vzves || g.Web);
  // A network without weights has both entries enabled; a weighted graph that is no network has
  // MnuVesE alone.
  mnuPotok->setEnabled(g.Web);
  MnuVesE->setText(g.Web ? QStringLiteral("Пропускная способность") : QStringLiteral("Вес"));
  UpdateSwitchStates();
}

// --- Recent graphs ---

void TForm1::AddRecentGraph(const QString& filename) {
  // A name already listed keeps its place, so opening a file again does not make it newer. Case is
  // ignored in the comparison.
  for (int i = 0; i < lbtmpOpenGraph->count(); ++i)
    if (lbtmpOpenGraph->item(i)->text().compare(filename, Qt::CaseInsensitive) == 0) return;
  // New names go to the end, so row 0 is the oldest: the eleventh name pushes it out and the count
  // stays at 10. takeItem hands the item over to the caller, hence the delete.
  if (lbtmpOpenGraph->count() >= kRecentLimit) delete lbtmpOpenGraph->takeItem(0);
  lbtmpOpenGraph->addItem(filename);
}

void TForm1::lbtmpOpenGraphListBoxMouseMove(const QPoint& viewportPos) {
  QListWidgetItem* item = lbtmpOpenGraph->itemAt(viewportPos);
  // The pointer is over the empty part of the list, so the last row's tooltip and preview have to
  // go.
  if (!item) {
    lbtmpOpenGraph->setToolTip(QString());
    Redraw();
    return;
  }
  lbtmpOpenGraph->setToolTip(item->text());
  try {
    // The file is read on each move into a local graph, and a failure to read it falls back to the
    // working graph's drawing.
    TGraph preview(arrcol);
    preview.Create(item->text().toStdString());
    DrawPreview(preview);
  } catch (const std::exception&) {
    Redraw();
  }
}

void TForm1::lbtmpOpenGraphListBoxDblClick() {
  QListWidgetItem* item = lbtmpOpenGraph->currentItem();
  // An item can be current without being selected, so both are required before the working graph
  // is replaced.
  if (!item || !item->isSelected()) return;
  try {
    MainGraph->Create(item->text().toStdString());
    SyncSwitchesWithGraph();
    action();
    Redraw();
  } catch (const std::exception&) {
    // Opening from the list reports nothing; a missing file gives an empty graph.
  }
}

void TForm1::mnuOpenGraphClick() {
  const QString name = host_.OpenFileName(this, QStringLiteral("Open"),
                                          QStringLiteral("Graph File (*.bin)"), QString());
  // An empty name means that the dialog was cancelled.
  if (name.isEmpty()) return;
  try {
    MainGraph->Create(name.toStdString());
    SyncSwitchesWithGraph();
    action();
    Redraw();
    // Comes last, so a name enters the list after its file was loaded and drawn; an exception on
    // the way skips it.
    AddRecentGraph(name);
  } catch (const std::exception&) {
    host_.Message(this, QMessageBox::Critical, windowTitle(), QStringLiteral("Ошибка"));
  }
}

namespace {

QString OpenMatrixFile(UiHost& host, QWidget* parent) {
  return host.OpenFileName(parent, QStringLiteral("Open"), QStringLiteral("Текстовый файл (*.txt)"),
                           QString());
}

}  // namespace

void TForm1::mnuOpenSmClick() {
  const QString name = OpenMatrixFile(host_, this);
  if (name.isEmpty()) return;
  try {
    // A false result is turned into an exception, so a refused matrix and a failed read end in the
    // same message box. The exception's own text is not shown.
    if (!MainGraph->CreatewithSm(name.toStdString())) throw std::runtime_error("matrix");
    action();
    Redraw();
  } catch (const std::exception&) {
    host_.Message(this, QMessageBox::Critical, windowTitle(), QStringLiteral("Ошибка"));
  }
}

void TForm1::mnuOpenincClick() {
  const QString name = OpenMatrixFile(host_, this);
  if (name.isEmpty()) return;
  try {
    // A false result takes the same way to the message box as in mnuOpenSmClick.
    if (!MainGraph->CreatewithInc(name.toStdString())) throw std::runtime_error("matrix");
    action();
    Redraw();
  } catch (const std::exception&) {
    host_.Message(this, QMessageBox::Critical, windowTitle(), QStringLiteral("Ошибка"));
  }
}

}  // namespace uz::app
