#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>
#include <algorithm>

#include "app/form_internal.h"
#include "app/format_menus.h"
#include "app/graph_view.h"
#include "app/page_control.h"
#include "app/pages/connectivity_page.h"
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
#include "app/result_list.h"
#include "app/status_panel.h"
#include "app/ui_host.h"
#include "app/widgets.h"
#include "core/default_ini.h"
#include "render/qt_canvas.h"

namespace uz::app {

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
  control.pump = [this] { PumpMessages(); };
  BuildFrame();
  BuildMenus();
  BuildUndoMenu();
  BuildPages();
  PageControl& tabs = *spSkinPageControl1;
  tabs.SetTabVisible(tabs.IndexOf(&Page<PrintPage>()), false);
  tabs.SetCurrentIndex(tabs.IndexOf(&Page<SpanningTreesPage>()));
  connect(spSkinPageControl1, &PageControl::CurrentChanged, this,
          [this] { spSkinPageControl1Change(); });
  Page<SettingsPage>().ApplyCurrentSkin();
  FormCreate();
  // The graph undo starts from.
  RecordStep();
}

TForm1::~TForm1() {
  // The stack goes first, while the entries it updates still exist.
  undo_->disconnect(this);
  delete undo_;
}

void TForm1::BuildFrame() {
  imgGraph = new GraphView(kAreaSize, kAreaSize, this);
  imgGraph->setObjectName("imgGraph");
  imgGraph->move(0, 0);
  connect(imgGraph, &GraphView::MouseDown, this,
          [this](Qt::MouseButton b, int x, int y) { imgGraphMouseDown(b, x, y); });
  connect(imgGraph, &GraphView::MouseMove, this, [this](int x, int y) { imgGraphMouseMove(x, y); });
  connect(imgGraph, &GraphView::MouseUp, this,
          [this](Qt::MouseButton b, int x, int y) { imgGraphMouseUp(b, x, y); });
  spSkinPanel1 = Place(new StatusPanel(this), "spSkinPanel1", 0, 363, 360, 50);
  spSkinButton1 = MakeButton(this, "spSkinButton1", QStringLiteral("Помощь"), 156, 415, 75, 16);
  connect(spSkinButton1, &QPushButton::clicked, this, [this] { spSkinButton1Click(); });
  spSkinPageControl1 = Place(new PageControl(this), "spSkinPageControl1", 359, 0, 487, 430);
}

QMenu* TForm1::MakeMenu(const char* name) {
  auto* menu = new QMenu(this);
  menu->setObjectName(name);
  return menu;
}

QAction* TForm1::MenuEntry(QMenu* menu, const char* name, const QString& text,
                           std::function<void()> handler) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  if (handler) connect(action, &QAction::triggered, this, std::move(handler));
  return action;
}

void TForm1::BuildMenus() {
  auto entry = [this](QMenu* menu, const char* name, const char* text, void (TForm1::*handler)()) {
    return MenuEntry(menu, name, Q(text),
                     handler ? std::function<void()>([this, handler] { (this->*handler)(); })
                             : std::function<void()>());
  };
  MnuV = MakeMenu("MnuV");
  mnuDeV = entry(MnuV, "mnuDeV", "Удалить", &TForm1::mnuDeVClick);
  mnuCommentV = entry(MnuV, "mnuCommentV", "Комментарий", &TForm1::mnuCommentVClick);
  mnuIconV = entry(MnuV, "mnuIconV", "Иконка", nullptr);
  mnuCommentV->setEnabled(false);
  mnuIconV->setEnabled(false);

  MnuE = MakeMenu("MnuE");
  mnuDelE = entry(MnuE, "mnuDelE", "Удалить", &TForm1::mnuDelEClick);
  MnuVesE = entry(MnuE, "MnuVesE", "Вес", &TForm1::MnuVesEClick);
  mnuPotok = entry(MnuE, "mnuPotok", "Поток", &TForm1::mnuPotokClick);
  mnuPotok->setEnabled(false);

  mnuRec = MakeMenu("mnuRec");
  MnuClear = entry(mnuRec, "MnuClear", "Очистить", &TForm1::MnuClearClick);
  MnuCreateV = entry(mnuRec, "MnuCreateV", "Создать вершину", &TForm1::mnuCreateVClick);
  // The shortcut also acts while the menu is closed, at the last release point.
  MnuCreateV->setShortcut(QKeySequence(Qt::Key_F2));
  MnuCreateV->setShortcutContext(Qt::WindowShortcut);
  addAction(MnuCreateV);
  AddSaveEntries(mnuRec, [this](const GraphFormat& format) { SaveFormat(format); });
  N2 = entry(mnuRec, "N2", "Сохранить изображение", &TForm1::N2Click);
}

void TForm1::BuildPages() {
  // In the order of the tabs.
  AddPage(new MatricesPage(*this));
  AddPage(new RoutesPage(*this));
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

void TForm1::AddPage(TabPage* page) {
  pages_.push_back(page);
  spSkinPageControl1->AddPage(page, Q(uz::Tab(page->Tab()).caption));
  for (ResultList* list : page->findChildren<ResultList*>()) {
    connect(list, &ResultList::Hovered, this,
            [this, list](QPoint at) { LBRouteMouseMove(list, at); });
    connect(list, &ResultList::Left, this, [this] { LbOstovMouseLeave(); });
    SaveListMenu(list);
  }
}

// --- Start-up and shut-down ---

void TForm1::FormCreate() {
  arrcol = Colorarray{};
  MainGraph = std::make_shared<TGraph>(arrcol);
  SettingsPage& settings = Page<SettingsPage>();
  TemplatesPage& templates = Page<TemplatesPage>();
  defaultIni_ = ChooseDefaultIni(folders_);
  if (!defaultIni_.read.isEmpty()) {
    const AppState state = ReadDefaultIni(defaultIni_.read.toStdString());
    arrcol.filesave = state.fileopt;
    for (const std::string& file : state.recent) templates.lbtmpOpenGraph->addItem(Q(file));
  }
  // Without an options file to read (none recorded yet, or it is gone) the start takes the
  // standard values, as the first start did; reading nothing would give a file's defaults on
  // reading, which differ from them.
  const QFileInfo options(Q(arrcol.filesave));
  if (!arrcol.filesave.empty() && options.isFile() && options.isReadable())
    settings.btnReloadoptionsClick();
  else
    settings.btnDefaultOptionsClick();
  arrcol.he = imgGraph->height();
  arrcol.wi = imgGraph->width();
  {
    QtCanvas canvas(imgGraph->Image());
    canvas.Rectangle(0, 0, imgGraph->width(), imgGraph->height());
  }
  imgGraph->update();
  arrcol.scale = 100;
  arrcol.dx = arrcol.dy = arrcol.x0 = arrcol.y0 = 0;
  ParametersPage& parameters = Page<ParametersPage>();
  parameters.btnColoring->setEnabled(!MainGraph->Orgraph);
  parameters.btnCreatereb->setEnabled(MainGraph->Orgraph);
  action();
}

bool TForm1::FormClose() {
  AppState state;
  state.fileopt = arrcol.filesave;
  const QListWidget& recent = *Page<TemplatesPage>().lbtmpOpenGraph;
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
  const QString help = HelpIndex(folders_);
  if (help.isEmpty() || !host_.OpenDocument(help))
    host_.Message(nullptr, QMessageBox::Critical, QStringLiteral("Ошибка"),
                  QStringLiteral("ОШИБКА: файл помощи не найден!"));
}

void TForm1::ShowError(const QString& text) {
  host_.Message(this, QMessageBox::Critical, windowTitle(), text);
}

// --- From an edit to the screen ---

void TForm1::GraphChanged() {
  RecordStep();
  // The picture first, so the change shows while a long refresh runs.
  Redraw();
  action();
}

void TForm1::action() {
  Busy busy(*this);
  RefreshHold hold(*this);
  report_ = std::make_shared<TFullReport>(StartReport(*MainGraph, hold.control));
  const TEnabledParts& on = report_->action->enabled;
  PageControl& tabs = *spSkinPageControl1;
  tabs.SetTabEnabled(tabs.IndexOf(&Page<PlanarityPage>()), on.planarTab);
  tabs.SetTabEnabled(tabs.IndexOf(&Page<SpanningTreesPage>()), on.ostovTab);
  tabs.SetTabEnabled(tabs.IndexOf(&Page<NetworkPage>()), on.webTab);
  UpdateEdgeMenu();
  spSkinPanel1->ShowAction(*report_);
  for (TabPage* page : pages_) page->ShowAction(*report_);
  spSkinPageControl1Change();
}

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
  holdDepth_ = std::max(0, holdDepth_ + (flag ? 1 : -1));
  const bool enabled = holdDepth_ == 0;
  if (flag && holdDepth_ > 1) return;
  if (!flag && !enabled) return;
  imgGraph->setEnabled(enabled);
  for (QAction* a : {mnuDeV, mnuDelE, MnuVesE, MnuClear, MnuCreateV}) a->setEnabled(enabled);
  for (TabPage* page : pages_) page->SetEditingEnabled(enabled);
  UpdateUndoEntries();
  UpdateEdgeMenu();
}

void TForm1::PumpMessages() {
  Busy busy(*this);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace uz::app
