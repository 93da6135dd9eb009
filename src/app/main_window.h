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
class QTableWidget;
class QToolButton;

namespace uz {
class TCanvas;
}

namespace uz::app {

class ColorButton;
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
  /// The message pump and stop requests the long work of the window is given.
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
  QTableWidget* SGSm;
  QTableWidget* SgIn;

  QWidget* Tab1;  // "Маршруты"
  QListWidget* LBRoute;
  QPushButton* BtnStartSearchRoute;
  QSpinBox* EdtKolMar;
  QLabel* lblRoutecount;
  QLabel* lblRouteInfo;
  QLabel* lblMinPath;
  QListWidget* LbMinPath;
  QLabel* lblStartV;
  QComboBox* cmbstartv;
  QLabel* lblEndV;
  QComboBox* cmbendv;
  QPushButton* BtnMinPath;

  QWidget* spSkinTabSheet3;  // "Планарность"
  QListWidget* lbKliki;
  QLabel* lblPlanar;

  QWidget* spSkinTabSheet5;  // "Остовы"
  QListWidget* LbOstov;
  QPushButton* btnSearchOstov;
  QLabel* lblOstovinfo;
  QLabel* LblOstovCount;
  QLabel* lblMinOstov;
  QListWidget* LBMinOstov;

  QWidget* spSkinTabSheet6;  // "Связность"
  QListWidget* lbSvaznost;
  QLabel* lblSvyazCount;
  QListWidget* lbDvusvyaz;

  QWidget* spSkinTabSheet7;  // "Фунд. множества"
  QListWidget* lbfundcycle;
  QListWidget* lbfundKocycle;
  QTableWidget* SGCikl;
  QTableWidget* sgkocikl;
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
  QListWidget* LBMinRazrez;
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
  QListWidget* LbNazav;
  QLabel* lblNezavMax;
  QListWidget* LbNezavMax;
  QLabel* lblDomin;
  QListWidget* lbDomin;
  QLabel* lblDominMin;
  QListWidget* LBDominMin;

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

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Counts the work running on the event loop, so a close waits for it to unwind.
  class Busy;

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
  int busyDepth_ = 0;
  bool closePending_ = false;
  bool closing_ = false;
};

}  // namespace uz::app
