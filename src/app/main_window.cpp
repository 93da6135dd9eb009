#include "app/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "app/color_button.h"
#include "app/form_internal.h"
#include "app/graph_view.h"
#include "app/page_control.h"
#include "app/result_list.h"
#include "app/ui_host.h"
#include "core/default_ini.h"
#include "core/ini_file.h"
#include "core/options_file.h"
#include "render/qt_canvas.h"

namespace uz::app {

namespace {

const QString kNezavCaption = QStringLiteral("Максимальные независимые множества");
const QString kDominCaption = QStringLiteral("Доминирующие множества");

template <typename W>
W* Place(W* widget, const char* name, int x, int y, int w, int h) {
  widget->setObjectName(name);
  widget->setGeometry(x, y, w, h);
  return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                  int h) {
  auto* label = Place(new QLabel(text, parent), name, x, y, w, h);
  label->setWordWrap(true);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                        int h) {
  return Place(new QPushButton(text, parent), name, x, y, w, h);
}

ResultList* MakeList(QWidget* parent, const char* name, int x, int y, int w, int h) {
  return Place(new ResultList(parent), name, x, y, w, h);
}

StringGrid* MakeGrid(QWidget* parent, const char* name, int x, int y, int w, int h) {
  return Place(new StringGrid(parent), name, x, y, w, h);
}

// Draws a recent graph as its full file name at the top left of its row, in black when
// the file exists and in the highlight colour when it is gone; no background, no
// selection mark.
class RecentGraphDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QString file = index.data(Qt::DisplayRole).toString();
    painter->save();
    painter->setFont(option.font);
    painter->setPen(QFileInfo::exists(file) ? QColor(Qt::black)
                                            : option.palette.color(QPalette::Highlight));
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, file);
    painter->restore();
  }
};

QWidget* MakePage(const char* name) {
  auto* page = new QWidget;
  page->setObjectName(name);
  return page;
}

}  // namespace

TForm1::TForm1(UiHost& host, const AppFolders& folders, QWidget* parent)
    : QWidget(parent), host_(host), folders_(folders), skin_(BuiltInSkin()) {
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
  BuildMatricesPage();
  BuildRoutesPage();
  BuildPlanarityPage();
  BuildSpanningTreesPage();
  BuildConnectivityPage();
  BuildFundamentalPage();
  BuildTemplatesPage();
  BuildSettingsPage();
  BuildPrintPage();
  BuildNetworkPage();
  BuildParametersPage();
  BuildIndependentPage();
  spSkinPageControl1->SetTabVisible(spSkinPageControl1->IndexOf(spSkinTabSheet8), false);
  spSkinPageControl1->SetCurrentIndex(spSkinPageControl1->IndexOf(spSkinTabSheet5));
  ConnectResultLists();
  ConnectTemplates();
  connect(spSkinPageControl1, &PageControl::CurrentChanged, this,
          [this] { spSkinPageControl1Change(); });
  ApplySkin(this, skin_);
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::BuildFrame() {
  imgGraph = new GraphView(kAreaSize, kAreaSize, this);
  imgGraph->setObjectName("imgGraph");
  imgGraph->move(0, 0);
  connect(imgGraph, &GraphView::MouseDown, this,
          [this](Qt::MouseButton b, int x, int y) { imgGraphMouseDown(b, x, y); });
  connect(imgGraph, &GraphView::MouseMove, this, [this](int x, int y) { imgGraphMouseMove(x, y); });
  connect(imgGraph, &GraphView::MouseUp, this,
          [this](Qt::MouseButton b, int x, int y) { imgGraphMouseUp(b, x, y); });

  spSkinPanel1 = Place(new QFrame(this), "spSkinPanel1", 0, 363, 360, 50);
  spSkinPanel1->setFrameShape(QFrame::StyledPanel);
  lblsvyazcount2 = MakeLabel(spSkinPanel1, "lblsvyazcount2", QString(), 164, 3, 193, 18);
  lblOdnorod = MakeLabel(spSkinPanel1, "lblOdnorod", QStringLiteral(" "), 61, 26, 97, 21);
  lblClicka = MakeLabel(spSkinPanel1, "lblClicka", QString(), 163, 25, 91, 21);
  lblSvyaz1 = MakeLabel(spSkinPanel1, "lblSvyaz1", QString(), 260, 25, 97, 21);

  spSkinButton1 = MakeButton(this, "spSkinButton1", QStringLiteral("Помощь"), 156, 415, 75, 16);
  connect(spSkinButton1, &QPushButton::clicked, this, [this] { spSkinButton1Click(); });

  spSkinPageControl1 = Place(new PageControl(this), "spSkinPageControl1", 359, 0, 487, 430);
}

void TForm1::BuildMenus() {
  auto entry = [this](QMenu* menu, QAction*& action, const char* name, const QString& text,
                      void (TForm1::*handler)()) {
    action = menu->addAction(text);
    action->setObjectName(name);
    if (handler)
      connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  };
  MnuV = new QMenu(this);
  MnuV->setObjectName("MnuV");
  entry(MnuV, mnuDeV, "mnuDeV", QStringLiteral("Удалить"), &TForm1::mnuDeVClick);
  entry(MnuV, mnuCommentV, "mnuCommentV", QStringLiteral("Комментарий"), &TForm1::mnuCommentVClick);
  entry(MnuV, mnuIconV, "mnuIconV", QStringLiteral("Иконка"), nullptr);
  mnuCommentV->setEnabled(false);
  mnuIconV->setEnabled(false);

  MnuE = new QMenu(this);
  MnuE->setObjectName("MnuE");
  entry(MnuE, mnuDelE, "mnuDelE", QStringLiteral("Удалить"), &TForm1::mnuDelEClick);
  entry(MnuE, MnuVesE, "MnuVesE", QStringLiteral("Вес"), &TForm1::MnuVesEClick);
  entry(MnuE, mnuPotok, "mnuPotok", QStringLiteral("Поток"), &TForm1::mnuPotokClick);
  mnuPotok->setEnabled(false);

  mnuRec = new QMenu(this);
  mnuRec->setObjectName("mnuRec");
  entry(mnuRec, MnuClear, "MnuClear", QStringLiteral("Очистить"), &TForm1::MnuClearClick);
  entry(mnuRec, MnuCreateV, "MnuCreateV", QStringLiteral("Создать вершину"),
        &TForm1::mnuCreateVClick);
  // The shortcut also acts while the menu is closed, at the last release point.
  MnuCreateV->setShortcut(QKeySequence(Qt::Key_F2));
  MnuCreateV->setShortcutContext(Qt::WindowShortcut);
  addAction(MnuCreateV);
  entry(mnuRec, mnuSaveGraph, "mnuSaveGraph", QStringLiteral("Сохранить граф"),
        &TForm1::btnSaveGraphClick);
  entry(mnuRec, N2, "N2", QStringLiteral("Сохранить изображение"), &TForm1::N2Click);

  popupRoute = new QMenu(this);
  popupRoute->setObjectName("popupRoute");
  entry(popupRoute, MnuSaveRoute, "MnuSaveRoute", QStringLiteral("Сохранить маршрут"),
        &TForm1::btnsaverouteClick);
  entry(popupRoute, mnuSaveImgRoute, "mnuSaveImgRoute", QStringLiteral("Сохранить изображение"),
        &TForm1::btnsaveimgrouteClick);
  popupOstov = new QMenu(this);
  popupOstov->setObjectName("popupOstov");
  entry(popupOstov, mnuSaveOstov, "mnuSaveOstov", QStringLiteral("Сохранить остов"),
        &TForm1::btnSaveOstovClick);
  entry(popupOstov, mnuSaveImgOstov, "mnuSaveImgOstov", QStringLiteral("Сохранить изображение"),
        &TForm1::mnuSaveImgOstovClick);
}

void TForm1::BuildMatricesPage() {
  QWidget* p = spSkinTabSheet2 = MakePage("spSkinTabSheet2");
  MakeLabel(p, "lblSm", QStringLiteral("Матрица смежности"), 8, 4, 370, 18);
  SGSm = MakeGrid(p, "SGSm", 8, 24, 370, 185);
  MakeLabel(p, "lblInc", QStringLiteral("Матрица инциденции"), 8, 214, 370, 18);
  SgIn = MakeGrid(p, "SgIn", 8, 234, 370, 185);
  spSkinPageControl1->AddPage(p, QStringLiteral("Матрицы"));
}

void TForm1::BuildRoutesPage() {
  QWidget* p = Tab1 = MakePage("Tab1");
  MakeLabel(p, "lblRoutes", QStringLiteral("Маршруты"), 8, 4, 200, 18);
  LBRoute = MakeList(p, "LBRoute", 8, 24, 370, 170);
  BtnStartSearchRoute =
      MakeButton(p, "BtnStartSearchRoute", QStringLiteral("Найти маршруты"), 8, 200, 130, 25);
  MakeLabel(p, "lblLength", QStringLiteral("Длины"), 146, 204, 40, 18);
  EdtKolMar = Place(new QSpinBox(p), "EdtKolMar", 188, 201, 50, 22);
  EdtKolMar->setRange(1, 10);
  EdtKolMar->setValue(4);
  lblRoutecount = MakeLabel(p, "lblRoutecount", QString(), 8, 230, 180, 18);
  lblRouteInfo = MakeLabel(p, "lblRouteInfo", QString(), 196, 230, 180, 18);
  lblMinPath = MakeLabel(p, "lblMinPath", QStringLiteral("Минимальный путь"), 8, 256, 200, 18);
  LbMinPath = MakeList(p, "LbMinPath", 8, 276, 370, 40);
  lblStartV = MakeLabel(p, "lblStartV", QStringLiteral("Начальная вершина"), 8, 324, 150, 18);
  cmbstartv = Place(new QComboBox(p), "cmbstartv", 8, 344, 150, 22);
  lblEndV = MakeLabel(p, "lblEndV", QStringLiteral("Конечная вершина"), 196, 324, 150, 18);
  cmbendv = Place(new QComboBox(p), "cmbendv", 196, 344, 150, 22);
  BtnMinPath =
      MakeButton(p, "BtnMinPath", QStringLiteral("Найти минимальный путь"), 8, 376, 200, 25);
  spSkinPageControl1->AddPage(p, QStringLiteral("Маршруты"));
}

void TForm1::BuildPlanarityPage() {
  QWidget* p = spSkinTabSheet3 = MakePage("spSkinTabSheet3");
  MakeLabel(p, "lblKliki", QStringLiteral("Клики"), 8, 4, 200, 18);
  lbKliki = MakeList(p, "lbKliki", 8, 24, 370, 340);
  lblPlanar = MakeLabel(p, "lblPlanar", QString(), 8, 372, 370, 21);
  spSkinPageControl1->AddPage(p, QStringLiteral("Планарность"));
}

void TForm1::BuildSpanningTreesPage() {
  QWidget* p = spSkinTabSheet5 = MakePage("spSkinTabSheet5");
  MakeLabel(p, "lblOstovs", QStringLiteral("Остовы"), 8, 4, 200, 18);
  LbOstov = MakeList(p, "LbOstov", 8, 24, 370, 200);
  LbOstov->setSelectionMode(QAbstractItemView::ExtendedSelection);
  btnSearchOstov = MakeButton(p, "btnSearchOstov", QStringLiteral("Найти остовы"), 8, 230, 130, 25);
  lblOstovinfo = MakeLabel(p, "lblOstovinfo", QString(), 146, 234, 110, 18);
  LblOstovCount =
      MakeLabel(p, "LblOstovCount", QStringLiteral("Количество остовов"), 8, 260, 370, 18);
  lblMinOstov = MakeLabel(p, "lblMinOstov", QStringLiteral("Cлучайный Остов"), 8, 284, 370, 18);
  LBMinOstov = MakeList(p, "LBMinOstov", 8, 304, 370, 116);
  spSkinPageControl1->AddPage(p, QStringLiteral("Остовы"));
}

void TForm1::BuildConnectivityPage() {
  QWidget* p = spSkinTabSheet6 = MakePage("spSkinTabSheet6");
  MakeLabel(p, "lblComponents", QStringLiteral("Компоненты связности"), 8, 4, 370, 18);
  lbSvaznost = MakeList(p, "lbSvaznost", 8, 24, 370, 170);
  lblSvyazCount = MakeLabel(p, "lblSvyazCount", QString(), 8, 198, 370, 18);
  MakeLabel(p, "lblDvusvyaz", QStringLiteral("Компоненты двусвязности"), 8, 222, 370, 18);
  lbDvusvyaz = MakeList(p, "lbDvusvyaz", 8, 242, 370, 178);
  spSkinPageControl1->AddPage(p, QStringLiteral("Связность"));
}

void TForm1::BuildFundamentalPage() {
  QWidget* p = spSkinTabSheet7 = MakePage("spSkinTabSheet7");
  MakeLabel(p, "lblFundCycles", QStringLiteral("Фундаментальные циклы"), 8, 4, 180, 18);
  lbfundcycle = MakeList(p, "lbfundcycle", 8, 24, 180, 150);
  SGCikl = MakeGrid(p, "SGCikl", 8, 180, 180, 210);
  lblCikl = MakeLabel(p, "lblCikl", QStringLiteral("Цикломатическое число"), 8, 396, 180, 30);
  MakeLabel(p, "lblFundCuts", QStringLiteral("Фундаментальные разрезы"), 198, 4, 180, 18);
  lbfundKocycle = MakeList(p, "lbfundKocycle", 198, 24, 180, 150);
  sgkocikl = MakeGrid(p, "sgkocikl", 198, 180, 180, 210);
  // The caption starts with the Latin letters K and o.
  lblKocikl =
      MakeLabel(p, "lblKocikl", QStringLiteral("Koцикломатическое число"), 198, 396, 180, 30);
  spSkinPageControl1->AddPage(p, QStringLiteral("Фунд. множества"));
}

void TForm1::BuildTemplatesPage() {
  QWidget* p = spSkinTabSheet4 = MakePage("spSkinTabSheet4");
  btnclika3 = MakeButton(p, "btnclika3", QStringLiteral("Клика 3"), 3, 16, 110, 25);
  btnklika4 = MakeButton(p, "btnklika4", QStringLiteral("Клика 4"), 3, 47, 110, 25);
  btnklika5 = MakeButton(p, "btnklika5", QStringLiteral("Клика 5"), 3, 78, 110, 25);
  btnklika6 = MakeButton(p, "btnklika6", QStringLiteral("Клика 6"), 3, 109, 110, 25);
  btnKlika3x3 = MakeButton(p, "btnKlika3x3", QStringLiteral("Клика 3,3"), 3, 140, 110, 25);
  btpPetersen = MakeButton(p, "btpPetersen", QStringLiteral("Граф Петерсена"), 2, 171, 110, 25);
  MakeLabel(p, "lblRecent", QStringLiteral("Недавно открытые графы"), 152, 16, 201, 21);
  lbtmpOpenGraph = Place(new QListWidget(p), "lbtmpOpenGraph", 149, 43, 201, 206);
  lbtmpOpenGraph->setMouseTracking(true);
  lbtmpOpenGraph->setItemDelegate(new RecentGraphDelegate(lbtmpOpenGraph));
  BtnOpenGraph = MakeButton(p, "BtnOpenGraph", QStringLiteral("Открыть граф"), 150, 255, 123, 25);
  PopupOpenGraph = new QMenu(this);
  PopupOpenGraph->setObjectName("PopupOpenGraph");
  const std::pair<const char*, const char*> entries[] = {{"mnuOpeninc", "Матрица инциденции"},
                                                         {"mnuOpenSm", "Матрица смежности"},
                                                         {"mnuOpenStruct", "Структура смежности"},
                                                         {"mnuOpenEdges", "Список ребер"},
                                                         {"mnuOpenGraph", "Сохраненный файл"}};
  for (const auto& [name, text] : entries)
    PopupOpenGraph->addAction(QString::fromUtf8(text))->setObjectName(name);
  BtnOpenGraph->setMenu(PopupOpenGraph);
  spSkinPageControl1->AddPage(p, QStringLiteral("Шаблоны"));
}

void TForm1::BuildPrintPage() {
  QWidget* p = spSkinTabSheet8 = MakePage("spSkinTabSheet8");
  ListView1 = Place(new QListWidget(p), "ListView1", 8, 8, 370, 410);
  spSkinPageControl1->AddPage(p, QStringLiteral("Печать"));
}

void TForm1::BuildNetworkPage() {
  QWidget* p = spSkinTabSheet9 = MakePage("spSkinTabSheet9");
  MakeLabel(p, "lblIst", QStringLiteral("Источник"), 8, 4, 150, 18);
  cmbIst = Place(new QComboBox(p), "cmbIst", 8, 24, 150, 22);
  MakeLabel(p, "lblStok", QStringLiteral("Сток"), 196, 4, 150, 18);
  cmbStok = Place(new QComboBox(p), "cmbStok", 196, 24, 150, 22);
  BtnWeb = MakeButton(p, "BtnWeb", QStringLiteral("Найти максимальный поток и минимальный разрез"),
                      8, 54, 370, 25);
  spSkinLabel34 =
      MakeLabel(p, "spSkinLabel34", QStringLiteral("Максимальный  поток:"), 8, 86, 370, 18);
  MakeLabel(p, "lblMinRazrez", QStringLiteral("Минимальный разрез"), 8, 110, 370, 18);
  LBMinRazrez = MakeList(p, "LBMinRazrez", 8, 130, 370, 290);
  spSkinPageControl1->AddPage(p, QStringLiteral("Сеть"));
}

void TForm1::BuildParametersPage() {
  QWidget* p = spSkinTabSheet10 = MakePage("spSkinTabSheet10");
  ChkVzves = Place(new QCheckBox(QStringLiteral("Взвешенный граф"), p), "ChkVzves", 8, 8, 250, 20);
  ChkOrgraph =
      Place(new QCheckBox(QStringLiteral("Ориентированный граф"), p), "ChkOrgraph", 8, 32, 250, 20);
  chkSet = Place(new QCheckBox(QStringLiteral("Сеть"), p), "chkSet", 8, 56, 250, 20);
  MakeLabel(p, "lblKolV", QStringLiteral("Количество вершин"), 8, 92, 150, 18);
  edtKolV = Place(new QLineEdit(p), "edtKolV", 164, 90, 60, 22);
  edtKolV->setReadOnly(true);
  MakeLabel(p, "lblKolE", QStringLiteral("Количество ребер"), 8, 118, 150, 18);
  edtkole = Place(new QLineEdit(p), "edtkole", 164, 116, 60, 22);
  edtkole->setReadOnly(true);
  btnColoring = MakeButton(p, "btnColoring", QStringLiteral("Раскрасить граф"), 8, 152, 150, 25);
  lblChromatic = MakeLabel(p, "lblChromatic", QStringLiteral("Полученное хроматическое число:"),
                           164, 152, 215, 25);
  btnCreatereb =
      MakeButton(p, "btnCreatereb", QStringLiteral("Создать обратные ребра"), 8, 186, 150, 25);
  connect(ChkVzves, &QCheckBox::toggled, this, [this] {
    if (!switchesQuiet_) ChkVzvesClick();
  });
  connect(ChkOrgraph, &QCheckBox::toggled, this, [this] {
    if (!switchesQuiet_) ChkOrgraphClick();
  });
  connect(chkSet, &QCheckBox::toggled, this, [this] {
    if (!switchesQuiet_) chkSetClick();
  });
  connect(btnCreatereb, &QPushButton::clicked, this, [this] { btnCreaterebClick(); });
  connect(btnColoring, &QPushButton::clicked, this, [this] { btnColoringClick(); });
  spSkinPageControl1->AddPage(p, QStringLiteral("Параметры"));
}

void TForm1::BuildIndependentPage() {
  QWidget* p = spSkinTabSheet11 = MakePage("spSkinTabSheet11");
  lblNezav = MakeLabel(p, "lblNezav", kNezavCaption, 8, 4, 180, 30);
  LbNazav = MakeList(p, "LbNazav", 8, 36, 180, 170);
  lblNezavMax =
      MakeLabel(p, "lblNezavMax", QStringLiteral("Наибольшее из максимальных..."), 8, 212, 180, 18);
  LbNezavMax = MakeList(p, "LbNezavMax", 8, 232, 180, 188);
  lblDomin = MakeLabel(p, "lblDomin", kDominCaption, 198, 4, 180, 30);
  lbDomin = MakeList(p, "lbDomin", 198, 36, 180, 170);
  lblDominMin = MakeLabel(p, "lblDominMin", QStringLiteral("Наименьшие доминирующие множества"),
                          198, 212, 180, 18);
  LBDominMin = MakeList(p, "LBDominMin", 198, 232, 180, 188);
  spSkinPageControl1->AddPage(p, QStringLiteral("Незав. Домин. мн"));
}

// --- Start-up and shut-down ---

void TForm1::FormCreate() {
  arrcol = Colorarray{};
  MainGraph = std::make_shared<TGraph>(arrcol);
  defaultIni_ = ChooseDefaultIni(folders_);
  if (!defaultIni_.read.isEmpty()) {
    const AppState state = ReadDefaultIni(defaultIni_.read.toStdString());
    arrcol.filesave = state.fileopt;
    for (const std::string& file : state.recent)
      lbtmpOpenGraph->addItem(QString::fromStdString(file));
    btnReloadoptionsClick();
  } else {
    btnDefaultOptionsClick();
  }
  arrcol.he = imgGraph->height();
  arrcol.wi = imgGraph->width();
  {
    QtCanvas canvas(imgGraph->Image());
    canvas.Rectangle(0, 0, imgGraph->width(), imgGraph->height());
  }
  imgGraph->update();
  arrcol.scale = 100;
  arrcol.dx = arrcol.dy = arrcol.x0 = arrcol.y0 = 0;
  btnColoring->setEnabled(!MainGraph->Orgraph);
  btnCreatereb->setEnabled(MainGraph->Orgraph);
  action();
}

bool TForm1::FormClose() {
  AppState state;
  state.fileopt = arrcol.filesave;
  for (int i = 0; i < lbtmpOpenGraph->count(); ++i)
    state.recent.push_back(lbtmpOpenGraph->item(i)->text().toStdString());
  QDir().mkpath(QFileInfo(defaultIni_.write).path());
  try {
    WriteDefaultIni(defaultIni_.write.toStdString(), state);
    return true;
  } catch (const std::exception& e) {
    host_.Message(this, QMessageBox::Critical, windowTitle(), QString::fromUtf8(e.what()));
    return false;
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (busyDepth_ > 0) {
    // Work is running on the event loop; the close happens once it has unwound. The two
    // long searches are asked to stop, so that the wait is short.
    SearchRouteRun = ShowRouteRun = SearchOstovRun = ShowOstovRun = false;
    closePending_ = true;
    event->ignore();
    return;
  }
  if (!closing_) {
    closing_ = true;
    // The settings of this run are lost when Default.ini cannot be written; the user has
    // been told so and still leaves, since nothing else is saved at close either.
    FormClose();
  }
  event->accept();
}

// --- Help and skins ---

void TForm1::spSkinButton1Click() {
  if (!QDir::setCurrent(folders_.exeDir)) {
    host_.Message(this, QMessageBox::Critical, windowTitle(),
                  QStringLiteral("I/O error: %1").arg(folders_.exeDir));
    return;
  }
  const QString help = HelpIndex(folders_);
  if (help.isEmpty() || !host_.OpenDocument(help))
    host_.Message(nullptr, QMessageBox::Critical, QStringLiteral("Ошибка"),
                  QStringLiteral("ОШИБКА: файл помощи не найден!"));
}

bool TForm1::LoadSkinByName(const QString& name, QString* error, bool* loaded) {
  *loaded = false;
  bool compressed;
  if (name.endsWith(QStringLiteral(".skn"), Qt::CaseSensitive))
    compressed = true;
  else if (name.endsWith(QStringLiteral(".ini"), Qt::CaseSensitive))
    compressed = false;
  else
    return true;
  auto skin = LoadSkinFile(name, compressed, error);
  if (!skin) return false;
  skin_ = *skin;
  *loaded = true;
  return true;
}

void TForm1::btnselectskinClick() {
  const QString picked = host_.OpenFileName(
      this, QStringLiteral("Open skin"),
      QStringLiteral("Compressed skin (*.skn);;UnCompressed skin (*.ini)"),
      skinDialogFile_.isEmpty() ? QDir(DataDir(folders_)).filePath(QStringLiteral("skins"))
                                : skinDialogFile_);
  if (!picked.isEmpty()) skinDialogFile_ = picked;
  const QString name = skinDialogFile_;
  QString error;
  bool loaded = false;
  const bool ok = LoadSkinByName(name, &error, &loaded);
  if (loaded) skinFile_ = name;
  ApplySkin(this, skin_);
  edtskin->setText(QFileInfo(name).fileName());
  update();
  if (!ok) host_.Message(this, QMessageBox::Critical, QStringLiteral("Ошибка"), error);
}

// --- Analysis refresh ---

void TForm1::action() {
  Busy busy(*this);
  RefreshHold hold(*this);
  auto report = std::make_shared<TActionReport>(ComputeAction(*MainGraph, hold.control));
  actionReport_ = report;
  const TEnabledParts& on = report->enabled;
  PageControl& pages = *spSkinPageControl1;
  pages.SetTabEnabled(pages.IndexOf(spSkinTabSheet3), on.planarTab);
  pages.SetTabEnabled(pages.IndexOf(spSkinTabSheet5), on.ostovTab);
  pages.SetTabEnabled(pages.IndexOf(spSkinTabSheet9), on.webTab);
  for (QWidget* w : std::initializer_list<QWidget*>{lblMinPath, LbMinPath, BtnMinPath, cmbstartv,
                                                    cmbendv, lblStartV, lblEndV})
    w->setEnabled(on.minPath);
  for (QWidget* w : std::initializer_list<QWidget*>{lblNezav, lblNezavMax, LbNazav, LbNezavMax})
    w->setEnabled(on.independent);

  lblClicka->setText(Q(report->lblClicka));
  lblOdnorod->setText(Q(report->lblOdnorod));
  lbSvaznost->SetList(Part(report, report->lbSvaznost));
  lblSvyazCount->setText(Q(report->lblSvyazCount));
  lblsvyazcount2->setText(Q(report->lblSvyazCount));
  lbDvusvyaz->SetList(Part(report, report->lbDvusvyaz));
  lblSvyaz1->setText(Q(report->lblSvyaz1));
  lblMinOstov->setText(Q(report->lblMinOstov));
  edtKolV->setText(QString::number(report->edtKolV));
  edtkole->setText(QString::number(report->edtkole));
  // The spanning trees and the cut were found in the graph as it was; after a change they
  // would name elements that are gone, so they go with their counts.
  LbOstov->Clear();
  LblOstovCount->setText(QStringLiteral("Количество остовов"));
  LBMinRazrez->Clear();
  spSkinLabel34->setText(QStringLiteral("Максимальный  поток:"));
  spSkinPageControl1Change();
}

void TForm1::FillVertexChoices(QComboBox* box, bool sorted) {
  box->clear();
  for (const TVertexChoice& c : VertexChoices(*MainGraph, sorted))
    box->addItem(Q(c.text), c.vertex);
  // No vertex is chosen until the user picks one.
  box->setCurrentIndex(-1);
}

void TForm1::spSkinPageControl1Change() {
  Busy busy(*this);
  RefreshHold hold(*this);
  QWidget* page = spSkinPageControl1->CurrentPage();
  const TGraph& g = *MainGraph;
  if (page == spSkinTabSheet10) {
    btnColoring->setEnabled(!g.Orgraph);
    btnCreatereb->setEnabled(g.Orgraph && holdDepth_ == 0);
  } else if (page == spSkinTabSheet5) {
    if (!actionReport_) return;
    // The trees belong to the components' graphs, which stay with the report.
    struct Trees {
      std::shared_ptr<TActionReport> report;
      TEntryList list;
    };
    auto trees = std::make_shared<Trees>();
    trees->report = actionReport_;
    trees->list = ComputeMinOstovTab(g, *trees->report);
    LBMinOstov->SetList(Part(trees, trees->list));
  } else if (page == Tab1) {
    LbMinPath->Clear();
    LBRoute->Clear();
    FillVertexChoices(cmbstartv, true);
    FillVertexChoices(cmbendv, false);
  } else if (page == spSkinTabSheet9) {
    FillVertexChoices(cmbIst, false);
    FillVertexChoices(cmbStok, false);
  } else if (page == spSkinTabSheet7) {
    lbfundcycle->Clear();
    lbfundKocycle->Clear();
    auto tab = std::make_shared<TFundTab>(ComputeFundTab(g, hold.control));
    lblCikl->setText(Q(tab->lblCikl));
    lblKocikl->setText(Q(tab->lblKocikl));
    lbfundcycle->SetList(Part(tab, tab->lbfundcycle));
    lbfundKocycle->SetList(Part(tab, tab->lbfundKocycle));
  } else if (page == spSkinTabSheet2) {
    TMatrixTab tab = ComputeMatrixTab(g);
    SGSm->SetGrid(std::move(tab.SGSm));
    SgIn->SetGrid(std::move(tab.SgIn));
  } else if (page == spSkinTabSheet11) {
    for (ResultList* list : {LbNazav, LbNezavMax, lbDomin, LBDominMin}) list->Clear();
    auto tab = std::make_shared<TSetsTab>(ComputeSetsTab(g, hold.control));
    LbNazav->SetList(Part(tab, tab->LbNazav));
    LbNezavMax->SetList(Part(tab, tab->LbNezavMax));
    lbDomin->SetList(Part(tab, tab->lbDomin));
    LBDominMin->SetList(Part(tab, tab->LBDominMin));
    // A search cut at its limit says so in its list's caption.
    lblNezav->setText(kNezavCaption + AtLimit(tab->LbNazav));
    lblDomin->setText(kDominCaption + AtLimit(tab->lbDomin));
  } else if (page == spSkinTabSheet3) {
    lblPlanar->clear();
    lbKliki->Clear();
    auto tab = std::make_shared<TPlanarTab>(ComputePlanarTab(g, hold.control));
    lbKliki->SetList(Part(tab, tab->lbKliki));
    lblPlanar->setText(Q(tab->lblPlanar));
  }
}

// --- Holding the graph during long work ---

void TForm1::Hold(bool flag) {
  holdDepth_ = std::max(0, holdDepth_ + (flag ? 1 : -1));
  const bool enabled = holdDepth_ == 0;
  if (flag && holdDepth_ > 1) return;
  if (!flag && !enabled) return;
  for (QWidget* w :
       std::initializer_list<QWidget*>{imgGraph, btnclika3, btnklika4, btnklika5, btnklika6,
                                       btpPetersen, btnKlika3x3, BtnOpenGraph, lbtmpOpenGraph})
    w->setEnabled(enabled);
  for (QAction* a : {mnuDeV, mnuDelE, MnuVesE, MnuClear, MnuCreateV}) a->setEnabled(enabled);
  UpdateSwitchStates();
}

void TForm1::UpdateSwitchStates() {
  // The switches and the reverse-edge button change the graph too, so they are held with
  // the rest.
  const bool free = holdDepth_ == 0;
  ChkVzves->setEnabled(free && !MainGraph->Web);
  ChkOrgraph->setEnabled(free && !MainGraph->Web);
  chkSet->setEnabled(free);
  btnCreatereb->setEnabled(free && MainGraph->Orgraph);
}

void TForm1::PumpMessages() {
  Busy busy(*this);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edtFileOpt && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      edtFileOptKeyPress(13);
      return true;
    }
  }
  if (TemplatesEventFilter(watched, event)) return true;
  return QWidget::eventFilter(watched, event);
}

}  // namespace uz::app
