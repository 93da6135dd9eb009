#pragma once
// The main window: the drawing area with its status panel, the page control with the
// twelve pages, the graph editor, the settings tab, start-up and shut-down.

#include <QString>
#include <QWidget>
#include <memory>

#include "app/app_paths.h"
#include "app/skin.h"
#include "core/colorarray.h"
#include "core/graph.h"
#include "core/report.h"
#include "core/search_control.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace uz {
class TCanvas;
}

namespace uz::app {

class ColorButton;
class ResultList;
class StringGrid;
class GraphView;
class PageControl;
class UiHost;

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 846;
  static constexpr int kClientHeight = 430;
  static constexpr int kAreaSize = 360;

  /// Makes the window and runs the start-up (FormCreate). `host` answers every dialog.
  TForm1(UiHost& host, const AppFolders& folders, QWidget* parent = nullptr);
  ~TForm1() override;

  // --- State ---
  Colorarray arrcol;  ///< the display settings every graph of the window is drawn with
  PGraph MainGraph;   ///< the working graph
  /// The message pump and stop requests the long work of the window is given; its
  /// `resultLimit` bounds every list the window fills.
  SearchControl control;

  // --- The analysis refresh: the one place that runs after every change of the working
  // graph (editing, switches, opening a graph). ---
  void action();
  /// Refreshes the open page only; also run when the user opens another page.
  void spSkinPageControl1Change();

  /// Disables (true) or enables again (false) every control through which the working
  /// graph is edited, replaced, cleared or loaded. Holds nest: only the last release
  /// enables the controls.
  void Hold(bool flag);
  /// Processes the waiting window events once; a close asked for meanwhile is carried out
  /// when the running work has unwound.
  void PumpMessages();

  // --- Drawing ---
  /// The full drawing of the working graph on the drawing area.
  void Redraw();

  // --- Editor (mouse handlers of the drawing area, menus, switches) ---
  void imgGraphMouseDown(Qt::MouseButton button, int x, int y);
  void imgGraphMouseMove(int x, int y);
  void imgGraphMouseUp(Qt::MouseButton button, int x, int y);
  void mnuDeVClick();
  void mnuDelEClick();
  void MnuVesEClick();
  void mnuPotokClick();
  void MnuClearClick();
  void mnuCreateVClick();
  void mnuCommentVClick() {}
  void ChkVzvesClick();
  void ChkOrgraphClick();
  void chkSetClick();
  void btnCreaterebClick();

  // --- Settings tab ---
  void arrcolSet();
  void btncolorRectChangeColor();
  void btnDefaultOptionsClick();
  void btnReloadoptionsClick();
  void btnOpenOptClick();
  void btnSaveOptionsClick();
  void edtFileOptKeyPress(int key);
  void btnselectskinClick();
  /// The skin file name recorded in the skin holder (empty for the built-in skin).
  const QString& SkinFileName() const { return skinFile_; }
  const Skin& CurrentSkin() const { return skin_; }

  // --- Result lists (every list of the analysis pages) ---
  /// Mouse move over `list`: highlights the graph of the entry under the point, or draws
  /// the working graph alone below the last entry or over a message line.
  void LBRouteMouseMove(ResultList* list, const QPoint& viewportPos);
  /// The mouse left a result list: the plain drawing.
  void LbOstovMouseLeave();
  /// A key went down in LBMinOstov, lbSvaznost or lbDvusvyaz while entry `row` was current.
  void LBRouteListBoxKeyUp(ResultList* list, int row);
  /// A button released over LbOstov: the right one selects the entry there and opens the
  /// spanning-tree menu.
  void LbOstovListBoxMouseUp(Qt::MouseButton button, const QPoint& viewportPos);
  /// The same for LBRoute and the route menu.
  void LBRouteListBoxMouseUp(Qt::MouseButton button, const QPoint& viewportPos);

  // --- The buttons of the analysis pages ---
  void btnColoringClick();
  void BtnMinPathClick();
  void BtnWebClick();
  /// Starts the route search, or stops the running one (its enumeration or its listing).
  void BtnStartSearchRouteClick();
  /// Starts the spanning-tree search, or stops the running one.
  void btnSearchOstovClick();
  /// True while that phase of a search runs; the search buttons clear them to stop it.
  bool SearchRouteRun = false;
  bool ShowRouteRun = false;
  bool SearchOstovRun = false;
  bool ShowOstovRun = false;

  // --- Templates page and recent graphs ---
  void TemplateClick(int n);
  void btnclika3Click() { TemplateClick(3); }
  void btnklika4Click() { TemplateClick(4); }
  void btnklika5Click() { TemplateClick(5); }
  void btnklika6Click() { TemplateClick(6); }
  void btnKlika3x3Click();
  void btpPetersenClick();
  /// Draws template `n` (3…6 complete graphs, kTemplateK33, kTemplatePetersen) as a preview.
  void TemplateMouseMove(int n);
  static constexpr int kTemplateK33 = 33;
  static constexpr int kTemplatePetersen = 10;
  void lbtmpOpenGraphMouseLeave();
  void lbtmpOpenGraphListBoxDblClick();
  void lbtmpOpenGraphListBoxMouseMove(const QPoint& viewportPos);
  void mnuOpenGraphClick();
  void mnuOpenSmClick();
  void mnuOpenincClick();
  /// Appends a graph file to the recent graphs unless it is there already (letter case
  /// ignored); the oldest entry goes when 10 or more are held.
  void AddRecentGraph(const QString& filename);

  // --- Saving results ---
  void btnSaveGraphClick();
  void N2Click();
  void btnsaverouteClick();
  void btnsaveimgrouteClick();
  void btnSaveOstovClick();
  void mnuSaveImgOstovClick();

  // --- Help ---
  void spSkinButton1Click();

  /// The Default.ini names of this run.
  const DefaultIniPaths& DefaultIni() const { return defaultIni_; }

  // --- Controls, by their names ---
  GraphView* imgGraph;
  QFrame* spSkinPanel1;
  QLabel* lblsvyazcount2;
  QLabel* lblOdnorod;
  QLabel* lblClicka;
  QLabel* lblSvyaz1;
  QPushButton* spSkinButton1;
  PageControl* spSkinPageControl1;

  QWidget* spSkinTabSheet2;  // "Матрицы"
  StringGrid* SGSm;
  StringGrid* SgIn;

  QWidget* Tab1;  // "Маршруты"
  ResultList* LBRoute;
  QPushButton* BtnStartSearchRoute;
  QSpinBox* EdtKolMar;
  QLabel* lblRoutecount;
  QLabel* lblRouteInfo;
  QLabel* lblMinPath;
  ResultList* LbMinPath;
  QLabel* lblStartV;
  QComboBox* cmbstartv;
  QLabel* lblEndV;
  QComboBox* cmbendv;
  QPushButton* BtnMinPath;

  QWidget* spSkinTabSheet3;  // "Планарность"
  ResultList* lbKliki;
  QLabel* lblPlanar;

  QWidget* spSkinTabSheet5;  // "Остовы"
  ResultList* LbOstov;
  QPushButton* btnSearchOstov;
  QLabel* lblOstovinfo;
  QLabel* LblOstovCount;
  QLabel* lblMinOstov;
  ResultList* LBMinOstov;

  QWidget* spSkinTabSheet6;  // "Связность"
  ResultList* lbSvaznost;
  QLabel* lblSvyazCount;
  ResultList* lbDvusvyaz;

  QWidget* spSkinTabSheet7;  // "Фунд. множества"
  ResultList* lbfundcycle;
  ResultList* lbfundKocycle;
  StringGrid* SGCikl;
  StringGrid* sgkocikl;
  QLabel* lblCikl;
  QLabel* lblKocikl;

  QWidget* spSkinTabSheet4;  // "Шаблоны"
  QPushButton* btnclika3;
  QPushButton* btnklika4;
  QPushButton* btnklika5;
  QPushButton* btnklika6;
  QPushButton* btnKlika3x3;
  QPushButton* btpPetersen;
  QListWidget* lbtmpOpenGraph;
  QPushButton* BtnOpenGraph;
  QMenu* PopupOpenGraph;

  QWidget* spSkinTabSheet1;  // "Настройки"
  QCheckBox* chkNov;
  QCheckBox* chkNameE;
  QCheckBox* chkOptVes;
  ColorButton* btnColorV;
  ColorButton* btnMoveV;
  ColorButton* btnDragV;
  ColorButton* btncolorDelv;
  ColorButton* btncolorE;
  ColorButton* btnmoveE;
  ColorButton* btncolordelE;
  ColorButton* btncolorRect;
  ColorButton* btncolorselV;
  ColorButton* btncolorselE;
  QSpinBox* EdtDelta;
  QLabel* lblDelta;
  QSpinBox* EdtRad;
  QSpinBox* spnSizeFont;
  QLineEdit* edtFileOpt;
  QPushButton* btnOpenOpt;
  QLineEdit* edtskin;
  QPushButton* btnselectskin;
  QPushButton* btnReloadoptions;
  QPushButton* btnDefaultOptions;
  QPushButton* btnSaveOptions;

  QWidget* spSkinTabSheet8;  // "Печать", hidden
  QListWidget* ListView1;

  QWidget* spSkinTabSheet9;  // "Сеть"
  QComboBox* cmbIst;
  QComboBox* cmbStok;
  ResultList* LBMinRazrez;
  QLabel* spSkinLabel34;
  QPushButton* BtnWeb;

  QWidget* spSkinTabSheet10;  // "Параметры"
  QCheckBox* ChkVzves;
  QCheckBox* ChkOrgraph;
  QCheckBox* chkSet;
  QLineEdit* edtKolV;
  QLineEdit* edtkole;
  QPushButton* btnColoring;
  QLabel* lblChromatic;
  QPushButton* btnCreatereb;

  QWidget* spSkinTabSheet11;  // "Незав. Домин. мн"
  QLabel* lblNezav;
  ResultList* LbNazav;
  QLabel* lblNezavMax;
  ResultList* LbNezavMax;
  QLabel* lblDomin;
  ResultList* lbDomin;
  QLabel* lblDominMin;
  ResultList* LBDominMin;

  // Pop-up menus of the drawing area and their entries.
  QMenu* MnuV;
  QAction* mnuDeV;
  QAction* mnuCommentV;
  QAction* mnuIconV;
  QMenu* MnuE;
  QAction* mnuDelE;
  QAction* MnuVesE;
  QAction* mnuPotok;
  QMenu* mnuRec;
  QAction* MnuClear;
  QAction* MnuCreateV;
  QAction* mnuSaveGraph;
  QAction* N2;
  QMenu* popupRoute;
  QAction* MnuSaveRoute;
  QAction* mnuSaveImgRoute;
  QMenu* popupOstov;
  QAction* mnuSaveOstov;
  QAction* mnuSaveImgOstov;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Counts the work running on the event loop, so a close waits for it to unwind.
  class Busy;
  // The message pump of a refresh: silent at first, then, once the refresh runs long,
  // holding the graph and processing messages.
  class RefreshHold;

  void BuildFrame();
  void BuildMenus();
  void BuildMatricesPage();
  void BuildRoutesPage();
  void BuildPlanarityPage();
  void BuildSpanningTreesPage();
  void BuildConnectivityPage();
  void BuildFundamentalPage();
  void BuildTemplatesPage();
  void BuildSettingsPage();
  void BuildPrintPage();
  void BuildNetworkPage();
  void BuildParametersPage();
  void BuildIndependentPage();
  void ConnectSettings();

  void FormCreate();
  /// Writes Default.ini; false (after showing the error) when it could not be written.
  bool FormClose();
  /// Loads the skin `name` (by its extension) into the holder; false and `error` set when a
  /// skin file of that kind could not be loaded, true also when nothing was to be loaded.
  bool LoadSkinByName(const QString& name, QString* error, bool* loaded);
  /// The full drawing followed by `after` on the same canvas.
  template <typename After>
  void RedrawThen(After after);
  void FillVertexChoices(QComboBox* box, bool sorted);
  void ConnectResultLists();
  void ConnectTemplates();
  /// The mouse events of the template buttons and the recent-graphs list; true when the
  /// event is used up.
  bool TemplatesEventFilter(QObject* watched, QEvent* event);
  /// Highlights `result` over the plain drawing (null: the plain drawing only).
  void Highlight(const PGraph& result);
  /// The full drawing of `g` (a preview) on the drawing area.
  void DrawPreview(const TGraph& g);
  /// Sets the switches and the menus that follow them from the working graph's flags
  /// without running the switches' handlers.
  void SyncSwitchesWithGraph();
  /// Shows `list` in `view` in growing steps, processing messages before each step, while
  /// `running` stays true and the view still shows this list.
  void ListGradually(ResultList* view, const std::shared_ptr<const TEntryList>& list,
                     const bool& running);
  /// The result graph of `list`'s current entry, or null.
  PGraph SelectedGraph(ResultList* list) const;
  void SaveResultGraph(ResultList* list);
  void SaveResultImage(ResultList* list);
  /// Opens `menu` over the entry of `list` under the point (selecting it); clears the
  /// selection when no entry is there.
  void ListMenu(ResultList* list, QMenu* menu, const QPoint& viewportPos);
  void SetCheckedQuietly(QCheckBox* box, bool checked);
  void UpdateSwitchStates();
  TV VertexAtRelease() const;
  TR EdgeAtRelease() const;

  UiHost& host_;
  AppFolders folders_;
  DefaultIniPaths defaultIni_;
  Skin skin_;
  QString skinFile_;        // recorded in the skin holder
  QString skinDialogFile_;  // the skin dialog's current file name
  bool switchesQuiet_ = false;
  int holdDepth_ = 0;
  // The latest refresh's report, whose tabs' parts the pages show.
  std::shared_ptr<TFullReport> report_;
  int busyDepth_ = 0;
  bool closePending_ = false;
  bool closing_ = false;
};

}  // namespace uz::app
