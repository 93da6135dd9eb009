/*
 * Builds the main window, keeps the working graph and carries each change of it to the undo
 * history, the picture and the pages. A change passes through GraphChanged, and action then makes
 * a fresh report that the pages read. Long work processes events while it runs, so handlers can be
 * entered in the middle of other handlers. Two counters keep this in order: holdDepth_ disables
 * editing, and busyDepth_ puts off closing the window. Saving and closing meet in ConfirmDiscard,
 * which decides whether the current graph may be dropped.
 */
#include "app/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "app/format_menus.h"
#include "app/graph_editor.h"
#include "app/graph_view.h"
#include "app/page_control.h"
#include "app/pages/connectivity_page.h"
#include "app/pages/cycles_page.h"
#include "app/pages/distances_page.h"
#include "app/pages/fundamental_page.h"
#include "app/pages/matrices_page.h"
#include "app/pages/network_page.h"
#include "app/pages/parameters_page.h"
#include "app/pages/planarity_page.h"
#include "app/pages/print_page.h"
#include "app/pages/routes_page.h"
#include "app/pages/sets_page.h"
#include "app/pages/settings_page.h"
#include "app/pages/spanning_trees_page.h"
#include "app/pages/templates_page.h"
#include "app/pages/traversals_page.h"
#include "app/result_list.h"
#include "app/result_lists.h"
#include "app/status_panel.h"
#include "app/step_view.h"
#include "app/ui_host.h"
#include "app/undo_history.h"
#include "app/widgets.h"
#include "app/work_guards.h"
#include "core/draw/draw.h"
#include "core/io/default_ini.h"
#include "core/io/graph_format.h"
#include "render/qt_canvas.h"

namespace uz::app {

namespace {

const QString kSaveTitle = QStringLiteral("Save file");

}  // namespace

// The steps depend on one another. AddPage needs lists_ and the page control from BuildFrame, the
// editor takes the history, and the save and undo entries go into the editor's mnuRec.
// AttachSwitches looks pages up with Page, which aborts the program when the page has not been
// added yet.
TForm1::TForm1(UiHost& host, const AppFolders& folders, QWidget* parent)
    : QWidget(parent), host_(host), folders_(folders) {
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("Узловик"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  QFont font;
  // Tahoma where it is installed, else a condensed face of similar width.
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")});
  font.setPixelSize(11);
  setFont(font);
  control_.pump = [this] { PumpMessages(); };
  lists_ = std::make_unique<ResultLists>(*this);
  history_ = std::make_unique<UndoHistory>(*this, [this] { ShowRestored(); });
  BuildFrame();
  editor_ = std::make_unique<GraphEditor>(*this, *history_);
  GraphEditor* editor = editor_.get();
  connect(imgGraph, &GraphView::MouseDown, editor,
          [editor](Qt::MouseButton b, int x, int y) { editor->imgGraphMouseDown(b, x, y); });
  connect(imgGraph, &GraphView::MouseMove, editor,
          [editor](int x, int y) { editor->imgGraphMouseMove(x, y); });
  connect(imgGraph, &GraphView::MouseUp, editor,
          [editor](Qt::MouseButton b, int x, int y) { editor->imgGraphMouseUp(b, x, y); });
  BuildSaveMenu();
  history_->AddEntries(editor_->mnuRec, this);
  BuildPages();
  editor_->AttachSwitches(Page<ParametersPage>(),
                          {Page<SpanningTreesPage>().LBMinOstov, Page<RoutesPage>().LBRoute});
  PageControl& tabs = *spSkinPageControl1;
  tabs.SetTabVisible(tabs.IndexOf(&Page<PrintPage>()), false);
  tabs.SetCurrentIndex(tabs.IndexOf(&Page<SpanningTreesPage>()));
  // Connected after the first tab is chosen, so that choice runs no refresh; the first one comes
  // from action in FormCreate.
  connect(spSkinPageControl1, &PageControl::CurrentChanged, this,
          [this] { spSkinPageControl1Change(); });
  Page<SettingsPage>().ApplyCurrentSkin();
  // graph_ is null until this call makes it, so no earlier step of the constructor may dereference
  // the working graph.
  FormCreate();
  // The graph undo starts from.
  history_->RecordStep();
}

// Defined here, where the classes held by unique_ptr are complete; the header only declares them.
TForm1::~TForm1() = default;

void TForm1::BuildFrame() {
  imgGraph = new GraphView(kAreaSize, kAreaSize, this);
  imgGraph->setObjectName("imgGraph");
  imgGraph->move(0, 0);
  spSkinPanel1 = Place(new StatusPanel(this), "spSkinPanel1", 0, 363, 360, 50);
  spSkinButton1 = MakeButton(this, "spSkinButton1", QStringLiteral("Помощь"), 156, 415, 75, 16);
  connect(spSkinButton1, &QPushButton::clicked, this, [this] { spSkinButton1Click(); });
  // The page control starts at 359, one pixel over the 360-pixel drawing area, and 359 + 487 = 846
  // reaches the window's right edge.
  spSkinPageControl1 = Place(new PageControl(this), "spSkinPageControl1", 359, 0, 487, 430);
  skinned_.window = this;
  skinned_.panel = spSkinPanel1;
}

void TForm1::BuildSaveMenu() {
  QMenu* menu = editor_->mnuRec;
  AddSaveEntries(menu, [this](const GraphFormat& format) { SaveFormat(format); });
  N2 = MenuEntry(menu, "N2", QStringLiteral("Сохранить изображение"), [this] { N2Click(); });
}

void TForm1::BuildPages() {
  // In the order of the tabs.
  AddPage(new MatricesPage(*this));
  AddPage(new RoutesPage(*this));
  AddPage(new CyclesPage(*this));
  AddPage(new TraversalsPage(*this));
  AddPage(new DistancesPage(*this));
  AddPage(new PlanarityPage(*this));
  AddPage(new SpanningTreesPage(*this));
  AddPage(new ConnectivityPage(*this));
  AddPage(new FundamentalPage(*this));
  AddPage(new TemplatesPage(*this));
  AddPage(new SettingsPage(*this));
  AddPage(new PrintPage(*this));
  AddPage(new NetworkPage(*this));
  AddPage(new ParametersPage(*this));
  AddPage(new SetsPage(*this));
}

// Page finds a page only through pages_, so it must be listed here before any code asks for it by
// class. The order of the calls is also the order in which action shows the report to the pages.
void TForm1::AddPage(TabPage* page) {
  pages_.push_back(page);
  const int index = spSkinPageControl1->AddPage(page, Q(uz::Tab(page->Tab()).caption));
  skinned_.tabs.push_back(spSkinPageControl1->Tab(index));
  for (ResultList* list : page->Results()) lists_->Attach(list);
}

// --- Start-up and shut-down ---

void TForm1::FormCreate() {
  settings_ = Colorarray{};
  graph_ = std::make_shared<TGraph>(settings_);
  SettingsPage& settings = Page<SettingsPage>();
  TemplatesPage& templates = Page<TemplatesPage>();
  // Two names are kept: the start reads one and FormClose writes the other. When there is none to
  // read, filesave keeps its default and no recent graphs are added.
  defaultIni_ = ChooseDefaultIni(folders_);
  if (!defaultIni_.read.isEmpty()) {
    const AppState state = ReadDefaultIni(defaultIni_.read.toStdString());
    settings_.filesave = state.fileopt;
    for (const std::string& file : state.recent) templates.lbtmpOpenGraph->addItem(Q(file));
  }
  // Without an options file to read (none recorded yet, or it is gone) the start takes the
  // standard values, as the first start did; reading nothing would give a file's defaults on
  // reading, which differ from them.
  const QFileInfo options(Q(settings_.filesave));
  if (!settings_.filesave.empty() && options.isFile() && options.isReadable())
    settings.btnReloadoptionsClick();
  else
    settings.btnDefaultOptionsClick();
  // Set after the options are loaded, so the picture size, scale and offsets below replace
  // whatever the options left in these fields.
  settings_.he = imgGraph->height();
  settings_.wi = imgGraph->width();
  {
    QtCanvas canvas(imgGraph->Image());
    canvas.Rectangle(0, 0, imgGraph->width(), imgGraph->height());
  }
  imgGraph->update();
  settings_.scale = 100;
  settings_.dx = settings_.dy = settings_.x0 = settings_.y0 = 0;
  ParametersPage& parameters = Page<ParametersPage>();
  parameters.btnColoring->setEnabled(!graph_->Orgraph);
  parameters.btnCreatereb->setEnabled(graph_->Orgraph);
  // Called directly instead of GraphChanged, because the constructor records the first undo step
  // itself once this returns.
  action();
}

bool TForm1::FormClose() {
  AppState state;
  state.fileopt = settings_.filesave;
  const QListWidget& recent = *Page<TemplatesPage>().lbtmpOpenGraph;
  // The rows are stored from top to bottom, the order in which FormCreate adds them back.
  for (int i = 0; i < recent.count(); ++i)
    state.recent.push_back(recent.item(i)->text().toStdString());
  QDir().mkpath(QFileInfo(defaultIni_.write).path());
  try {
    WriteDefaultIni(defaultIni_.write.toStdString(), state);
    return true;
  } catch (const std::exception& e) {
    ShowError(QString::fromUtf8(e.what()));
    return false;
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (busyDepth_ > 0) {
    // Work is running on the event loop; the close happens once it has unwound. The long
    // searches are asked to stop, so that the wait is short.
    for (TabPage* page : pages_) page->StopWork();
    closePending_ = true;
    event->ignore();
    return;
  }
  // Once a close has been agreed to, a further close event is accepted at once, without a second
  // question or a second write of the settings.
  if (!closing_) {
    // Cancel keeps the window open with the graph as it is.
    if (!ConfirmDiscard()) {
      event->ignore();
      return;
    }
    closing_ = true;
    // The settings of this run are lost when Default.ini cannot be written; the user has
    // been told so and still leaves, since nothing else is saved at close either.
    FormClose();
  }
  event->accept();
}

// --- Help and messages ---

void TForm1::spSkinButton1Click() {
  if (!QDir::setCurrent(folders_.exeDir)) {
    ShowError(QStringLiteral("I/O error: %1").arg(folders_.exeDir));
    return;
  }
  // An empty name skips the host call, so one message serves both a missing help page and one that
  // could not be opened.
  const QString help = HelpIndex(folders_);
  if (help.isEmpty() || !host_.OpenDocument(this, help))
    host_.Message(nullptr, QMessageBox::Critical, QStringLiteral("Ошибка"),
                  QStringLiteral("ОШИБКА: файл помощи не найден!"));
}

void TForm1::ShowError(const QString& text) {
  host_.Message(this, QMessageBox::Critical, windowTitle(), text);
}

// --- From an edit to the screen ---

void TForm1::GraphChanged() {
  // Undo and redo arrive here too, through ShowRestored, so this also runs for a graph the history
  // has just put back.
  history_->RecordStep();
  // The picture first, so the change shows while a long refresh runs.
  Redraw();
  action();
}

void TForm1::action() {
  Busy busy(*this);
  RefreshHold hold(*this);
  // A new object is made for each refresh and the old one is not overwritten, so a page still
  // showing the previous report can keep it alive.
  report_ = std::make_shared<TFullReport>(StartReport(*graph_, hold.control));
  const ApplicableControls& on = report_->action->enabled;
  PageControl& tabs = *spSkinPageControl1;
  tabs.SetTabEnabled(tabs.IndexOf(&Page<PlanarityPage>()), on.planarTab);
  tabs.SetTabEnabled(tabs.IndexOf(&Page<SpanningTreesPage>()), on.ostovTab);
  tabs.SetTabEnabled(tabs.IndexOf(&Page<NetworkPage>()), on.webTab);
  editor_->UpdateEdgeMenu();
  spSkinPanel1->ShowAction(*report_);
  for (TabPage* page : pages_) page->ShowAction(*report_);
  // Called by hand because the open tab usually stays the same and no signal would refresh it.
  spSkinPageControl1Change();
}

// Does nothing before the first report exists, or when the current page is not a TabPage.
void TForm1::spSkinPageControl1Change() {
  auto* page = qobject_cast<TabPage*>(spSkinPageControl1->CurrentPage());
  if (!page || !report_) return;
  Busy busy(*this);
  RefreshHold hold(*this);
  // The report stays alive while its page shows it, also when a refresh replaces it meanwhile.
  const std::shared_ptr<TFullReport> report = report_;
  page->Refresh(*report, hold.control);
}

// --- Holding the graph during long work ---

void TForm1::Hold(bool flag) {
  // Only leaving zero and returning to it touch the controls: two holds and two releases give
  // depths 1, 2, 1, 0, which disable at the first call and enable at the last. A release too many
  // stays at 0; at -1 the next hold would reach 0 and enable the controls instead of disabling
  // them.
  holdDepth_ = std::max(0, holdDepth_ + (flag ? 1 : -1));
  const bool enabled = holdDepth_ == 0;
  if (flag && holdDepth_ > 1) return;
  if (!flag && !enabled) return;
  imgGraph->setEnabled(enabled);
  editor_->SetEditingEnabled(enabled);
  for (TabPage* page : pages_) page->SetEditingEnabled(enabled);
  history_->UpdateEntries();
  // Runs after SetEditingEnabled, since the edge menu depends on the network switch as well as on
  // the hold.
  editor_->UpdateEdgeMenu();
}

// User input is delivered here too, so other handlers may run before this returns, and callers
// must check afterwards whether they were asked to stop. The Busy guard makes a close that arrives
// meanwhile wait.
void TForm1::PumpMessages() {
  Busy busy(*this);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TForm1::WorkStarted() {
  // Work can nest: after two starts and one end the depth is 1, and a close is still put off.
  ++busyDepth_;
}

void TForm1::WorkEnded() {
  // The zero timer closes from the event loop, after the functions that were still running have
  // returned; closing right here would happen beneath them.
  if (--busyDepth_ == 0 && closePending_) QTimer::singleShot(0, this, [this] { close(); });
}

// --- The working graph and the question before it is replaced ---

GraphSwitches TForm1::Switches() const {
  const ParametersPage& switches = Page<ParametersPage>();
  return {switches.ChkOrgraph->isChecked(), switches.ChkVzves->isChecked()};
}

// ReplaceGraph swaps only the pointer, so the check boxes, which Switches reads instead of the
// graph, need this call to catch up.
void TForm1::SyncSwitchesWithGraph() {
  Page<ParametersPage>().FollowGraph();
  editor_->UpdateEdgeMenu();
}

// The switches are set before GraphChanged, so pages that ask for them during the refresh see the
// state of the restored graph.
void TForm1::ShowRestored() {
  SyncSwitchesWithGraph();
  ParametersPage& parameters = Page<ParametersPage>();
  if (graph_->Web) {
    // A network shows both switches ticked, as when it was switched on.
    parameters.SetCheckedQuietly(parameters.ChkVzves, true);
    parameters.SetCheckedQuietly(parameters.ChkOrgraph, true);
  }
  GraphChanged();
}

void TForm1::MarkSaved() {
  history_->MarkSaved();
}

// True means the caller may drop the graph: there was nothing to lose, the user declined to save,
// or the save succeeded.
bool TForm1::ConfirmDiscard() {
  // A graph without vertices loses nothing worth a question.
  if (history_->IsClean() || graph_->VCount() == 0) return true;
  switch (host_.AskYesNoCancel(this, windowTitle(),
                               QStringLiteral("Граф изменен. Сохранить изменения?"))) {
    case QMessageBox::Yes:
      // A cancelled file dialog or a failed write counts as a cancel, so the unsaved graph is
      // kept.
      if (!SaveGraphFile(*graph_)) return false;
      MarkSaved();
      return true;
    case QMessageBox::No:
      return true;
    default:
      return false;
  }
}

// --- Saving ---

bool TForm1::SaveGraphFile(const TGraph& g) {
  const QString name = host_.SaveFileName(this, kSaveTitle, Q(GraphFileFormat().filter),
                                          Q(GraphFileFormat().extension));
  // An empty name means the dialog was cancelled, which is no error and shows no message. Success
  // does not call MarkSaved, because g need not be the working graph; callers that pass the
  // working graph do it themselves.
  if (name.isEmpty()) return false;
  try {
    SaveGraphFormat(GraphFileFormat(), g, name.toStdString());
  } catch (const std::exception& e) {
    // A file that was not written is said so, and does not join the recent graphs.
    ShowError(QString::fromUtf8(e.what()));
    return false;
  }
  Page<TemplatesPage>().AddRecentGraph(name);
  return true;
}

void TForm1::btnSaveGraphClick() {
  if (SaveGraphFile(*graph_)) MarkSaved();
}

void TForm1::SaveFormat(const GraphFormat& format) {
  // The graph file goes this way to be marked as saved and join the recent graphs. Other formats
  // do neither, so after exporting a changed graph ConfirmDiscard still asks.
  if (format.kind == GraphFormatKind::kGraphFile) return btnSaveGraphClick();
  const QString name = host_.SaveFileName(this, kSaveTitle, Q(format.filter), Q(format.extension));
  if (name.isEmpty()) return;
  try {
    SaveGraphFormat(format, *graph_, name.toStdString());
  } catch (const std::exception& e) {
    ShowError(QString::fromUtf8(e.what()));
  }
}

void TForm1::N2Click() {
  lists_->SaveResultImage(nullptr);
}

// --- Drawing ---

void TForm1::Present() {
  ++drawCount_;
  // This only queues a repaint; the picture appears when events are next processed, for instance
  // by PumpMessages during a long refresh.
  imgGraph->update();
}

// The callback draws over the finished graph on the same canvas, and both reach the screen as one
// picture. The inner scope ends the canvas before Present asks for the repaint.
void TForm1::RedrawWith(const std::function<void(TCanvas&)>& after) {
  {
    QtCanvas canvas(imgGraph->Image());
    Draw(*graph_, canvas, *graph_, false);
    after(canvas);
  }
  Present();
}

void TForm1::Redraw() {
  // An empty function object would throw when called, so a callback that does nothing is passed.
  RedrawWith([](TCanvas&) {});
}

// Each highlight begins with the whole graph, so it replaces the previous one, and a null result
// just removes it. The direction flag is written into the caller's result graph itself, not into a
// copy.
void TForm1::Highlight(const PGraph& result) {
  if (!result) {
    Redraw();
    return;
  }
  // Arrows as in the main drawing.
  result->Orgraph = graph_->Orgraph;
  RedrawWith([&](TCanvas& canvas) { Draw(*result, canvas, *graph_, true); });
}

// The working graph is neither used nor changed, so the next Redraw puts it back in place of the
// preview.
void TForm1::DrawPreview(const TGraph& g) {
  {
    QtCanvas canvas(imgGraph->Image());
    Draw(g, canvas, g, false);
  }
  Present();
}

// Made on first use and then reused. The rectangle works out as x 359, width 846 - 360 + 1 = 487
// and height 430, exactly that of the page control.
StepView& TForm1::Steps() {
  // Over the tab pages, beside the drawing.
  if (!steps_)
    steps_ =
        new StepView(*this, QRect(kAreaSize - 1, 0, kClientWidth - kAreaSize + 1, kClientHeight));
  return *steps_;
}

}  // namespace uz::app
