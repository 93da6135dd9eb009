#pragma once
// The main window: the drawing area with its status panel, the page control with the tab
// pages (src/app/pages/), the graph editor, start-up and shut-down.
//
// Every change of the working graph goes one way to the screen: a handler changes
// `MainGraph` and calls `GraphChanged`, which draws the graph once and runs the analysis
// refresh once (`action`): a new report of the graph, shown by every page after its action
// (`TabPage::ShowAction`), then the open page's tab refresh (`TabPage::Refresh`).

#include <QString>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "app/app_paths.h"
#include "app/pages/tab_page.h"
#include "core/colorarray.h"
#include "core/graph.h"
#include "core/report.h"
#include "core/search_control.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QUndoStack;

namespace uz {
struct GraphFormat;
}

namespace uz::app {

class GraphView;
class PageControl;
class ResultList;
class StatusPanel;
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

  // --- From an edit to the screen ---
  /// Run by every handler that changed the working graph's structure, flags or object:
  /// draws it once, then refreshes the analysis once.
  void GraphChanged();
  /// The analysis refresh: a new report of the working graph, its action shown by every
  /// page, then the open page refreshed.
  void action();
  /// Refreshes the open page only from the latest report; also run when the user opens
  /// another page.
  void spSkinPageControl1Change();
  /// Makes the working graph's changes since the last step one step of undo; nothing when
  /// its graph file text did not change. `GraphChanged` runs it; so do the changes that need
  /// no refresh (a drag at its release, a weight, a flow).
  void RecordStep();
  /// The steps of undo: each holds the graph file text before and after it. Its clean index
  /// is the graph as last saved or opened.
  QUndoStack& UndoStack() const { return *undo_; }
  static constexpr int kUndoLimit = 100;
  void mnuUndoClick();
  void mnuRedoClick();
  /// Before the working graph is replaced or cleared: when it changed since it was last
  /// saved, opened or made from a template (and has a vertex), asks whether to save it first. False
  /// when the user cancels, or answers yes and the graph is not saved.
  bool ConfirmDiscard();
  /// The working graph is the one in its file now (just opened).
  void MarkSaved();
  /// The latest refresh's report (null before the first).
  const std::shared_ptr<TFullReport>& Report() const { return report_; }

  // --- The pages ---
  /// The pages in the window's order.
  const std::vector<TabPage*>& Pages() const { return pages_; }
  /// The page of class P.
  template <typename P>
  P& Page() const {
    for (TabPage* page : pages_)
      if (auto* p = dynamic_cast<P*>(page)) return *p;
    std::abort();
  }

  // --- Holding the graph during long work, the message pump ---
  /// Disables (true) or enables again (false) every control through which the working
  /// graph is edited, replaced, cleared or loaded. Holds nest: only the last release
  /// enables the controls.
  void Hold(bool flag);
  bool IsHeld() const { return holdDepth_ > 0; }
  /// Processes the waiting window events once; a close asked for meanwhile is carried out
  /// when the running work has unwound.
  void PumpMessages();
  // Counts the work running on the event loop, so a close waits for it to unwind.
  class Busy;
  // The control of a refresh or a short analysis: silent at first, then, once it runs long,
  // holding the graph and processing messages.
  class RefreshHold;
  // The run of a long search: the graph held, the search's button a stop button, messages
  // processed, stopped once its flag is cleared.
  class LongSearch;
  /// A click on a long search's button while it runs: clears the flag of the phase that
  /// runs (the enumeration, then the listing); false when neither runs.
  static bool StopLongSearch(bool& searching, bool& listing);
  /// How a gradual listing ended: every entry shown, stopped by its button before the last,
  /// or the view emptied meanwhile (with the labels that describe it, by a refresh).
  enum class ListingEnd { kComplete, kStopped, kEmptied };
  /// Shows `list` in `view` in growing steps, processing messages before each step, while
  /// `listing` (set here, cleared at the end) stays true and the view still shows the list.
  /// No entry is added after a stop; every message round lays out at most a batch of rows.
  ListingEnd ListGradually(ResultList* view, const std::shared_ptr<const TEntryList>& list,
                           bool& listing);
  /// What follows the count of a long search's list: `captions::kListStopped` when the search
  /// or its listing was stopped, `AtLimit`'s mark when the search stopped at the result limit.
  static QString EndMark(const TEntryList& found, ListingEnd listed);

  // --- Drawing ---
  /// The full drawing of the working graph on the drawing area.
  void Redraw();
  /// Highlights `result` over the plain drawing (null: the plain drawing only).
  void Highlight(const PGraph& result);
  /// The full drawing of `g` (a preview) on the drawing area.
  void DrawPreview(const TGraph& g);
  /// The number of pictures put on the drawing area so far.
  int DrawCount() const { return drawCount_; }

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
  /// The switches and the edge menu follow the working graph's flags, without running the
  /// switches' handlers (after the graph was replaced or loaded).
  void SyncSwitchesWithGraph();

  // --- Result lists (every list of every page) ---
  /// Mouse move over `list`: highlights the graph of the entry under the point, or draws
  /// the working graph alone below the last entry or over a message line.
  void LBRouteMouseMove(ResultList* list, const QPoint& viewportPos);
  /// The mouse left a result list: the plain drawing.
  void LbOstovMouseLeave();
  /// A key went down in `list` while entry `row` was current: highlights that entry.
  void LBRouteListBoxKeyUp(ResultList* list, int row);
  /// Makes a key in `list` highlight the entry that was current (LBMinOstov, lbSvaznost,
  /// lbDvusvyaz).
  void HighlightOnKeys(ResultList* list);
  /// Opens `menu` over the entry of `list` under the point (selecting it); clears the
  /// selection when no entry is there.
  void ListMenu(ResultList* list, QMenu* menu, const QPoint& viewportPos);
  /// Gives `list` its pop-up menu `name`, whose entries save the selected result's graph
  /// (`graphEntry`, captioned `graphText`) and its picture (`imageEntry`): a right-button
  /// release over an entry selects it and opens the menu.
  QMenu* SaveMenu(ResultList* list, const char* name, const char* graphEntry,
                  const QString& graphText, const char* imageEntry);
  /// Saves the current entry's graph of `list` as a graph file (it joins the recent graphs).
  void SaveResultGraph(ResultList* list);
  /// Saves the picture with the current entry of `list` highlighted (null: the plain one).
  void SaveResultImage(ResultList* list);
  /// Appends "Сохранить список…" to the menu `SaveMenu` gave `list`, or gives `list` a menu
  /// of that one entry.
  void SaveListMenu(ResultList* list);
  /// Saves the entries `list` shows as a UTF-8 text file, replaced whole: a line per entry as
  /// shown, followed by its edges for a list marked by `SaveListWithEdges`.
  void SaveResultList(ResultList* list);
  static void SaveListWithEdges(ResultList* list);

  // --- Menus of the window ---
  /// A pop-up menu of the window named `name`.
  QMenu* MakeMenu(const char* name);
  /// Appends the entry `name` to `menu`; `handler` (when given) runs when it is chosen.
  QAction* MenuEntry(QMenu* menu, const char* name, const QString& text,
                     std::function<void()> handler);
  void btnSaveGraphClick();
  /// Saves the working graph in `format`: the graph file as `btnSaveGraphClick`, any other
  /// into the file the user picks, an error message when it cannot be written.
  void SaveFormat(const GraphFormat& format);
  void N2Click();

  // --- Help, dialogs ---
  void spSkinButton1Click();
  UiHost& Host() const { return host_; }
  /// An error message box over the window, titled with its caption.
  void ShowError(const QString& text);
  const AppFolders& Folders() const { return folders_; }
  /// The Default.ini names of this run.
  const DefaultIniPaths& DefaultIni() const { return defaultIni_; }

  // --- Controls of the frame, by their names ---
  GraphView* imgGraph;
  StatusPanel* spSkinPanel1;
  QPushButton* spSkinButton1;
  PageControl* spSkinPageControl1;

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
  QAction* N2;
  QAction* mnuUndo;
  QAction* mnuRedo;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildFrame();
  void BuildMenus();
  void BuildPages();
  /// Appends `page` to the page control under its tab's caption and connects its result
  /// lists to the highlight.
  void AddPage(TabPage* page);

  void FormCreate();
  /// Writes Default.ini; false (after showing the error) when it could not be written.
  bool FormClose();
  /// The full drawing followed by `after` on the same canvas.
  template <typename After>
  void RedrawThen(After after);
  /// Puts the picture just drawn on the screen.
  void Present();
  /// Saves g as a graph file the user names; it joins the recent graphs. False when the
  /// user cancelled or the file could not be written.
  bool SaveGraphFile(const TGraph& g);
  // One step of undo.
  class GraphStep;
  /// Adds the undo entries and their keys to the empty-area menu.
  void BuildUndoMenu();
  /// The working graph becomes the graph of a graph file text (undo and redo).
  void RestoreStep(const std::shared_ptr<const std::string>& text);
  /// The undo entries follow the stack and the hold.
  void UpdateUndoEntries();
  /// The result graph of `list`'s current entry, or null.
  PGraph SelectedGraph(ResultList* list) const;
  /// The edge menu follows the network switch.
  void UpdateEdgeMenu();
  TV VertexAtRelease() const;
  TR EdgeAtRelease() const;

  UiHost& host_;
  AppFolders folders_;
  DefaultIniPaths defaultIni_;
  std::vector<TabPage*> pages_;
  int holdDepth_ = 0;
  int drawCount_ = 0;
  // The latest refresh's report, whose parts the pages show.
  std::shared_ptr<TFullReport> report_;
  int busyDepth_ = 0;
  bool closePending_ = false;
  bool closing_ = false;
  QUndoStack* undo_ = nullptr;
  // The graph file text of the working graph as of the latest step.
  std::shared_ptr<const std::string> stepText_;
  bool restoring_ = false;
};

}  // namespace uz::app
