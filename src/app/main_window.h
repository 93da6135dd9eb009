#pragma once
// The main window: the drawing area with its status panel, the page control with the tab
// pages (src/app/pages/), start-up and shut-down. It owns the working graph and the display
// settings and is the `PageHost` of its pages; the editor (`GraphEditor`), the undo history
// (`UndoHistory`), the result-list services (`ResultLists`) and the step view are classes of
// their own that reach the window through the same interface.
//
// Every change of the working graph goes one way to the screen: a handler changes the
// working graph and calls `GraphChanged`, which draws the graph once and runs the analysis
// refresh once (`action`): a new report of the graph, shown by every page after its action
// (`TabPage::ShowAction`), then the open page's tab refresh (`TabPage::Refresh`).

#include <QString>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/app_paths.h"
#include "app/page_host.h"
#include "app/pages/tab_page.h"
#include "app/skin.h"
#include "core/model/colorarray.h"
#include "core/model/graph.h"
#include "core/report/report.h"
#include "core/search_control.h"

class QAction;
class QPushButton;

namespace uz {
struct GraphFormat;
}

namespace uz::app {

class GraphEditor;
class GraphView;
class PageControl;
class ResultLists;
class StatusPanel;
class StepView;
class UiHost;
class UndoHistory;

class TForm1 : public QWidget, public PageHost {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 846;
  static constexpr int kClientHeight = 430;
  static constexpr int kAreaSize = 360;

  /// Makes the window and runs the start-up (FormCreate). `host` answers every dialog.
  TForm1(UiHost& host, const AppFolders& folders, QWidget* parent = nullptr);
  ~TForm1() override;

  // --- PageHost ---
  const PGraph& Graph() const override { return graph_; }
  void ReplaceGraph(PGraph graph) override { graph_ = std::move(graph); }
  Colorarray& Settings() override { return settings_; }
  GraphSwitches Switches() const override;
  void GraphChanged() override;
  void SyncSwitchesWithGraph() override;
  void MarkSaved() override;
  /// When the working graph changed since it was last saved, opened or made from a template
  /// (and has a vertex), asks whether to save it first.
  bool ConfirmDiscard() override;
  bool SaveGraphFile(const TGraph& g) override;
  void Redraw() override;
  void RedrawWith(const std::function<void(TCanvas&)>& after) override;
  void Highlight(const PGraph& result) override;
  void DrawPreview(const TGraph& g) override;
  /// Only the last release of nested holds enables the controls.
  void Hold(bool flag) override;
  bool IsHeld() const override { return holdDepth_ > 0; }
  /// A close asked for meanwhile is carried out when the running work has unwound.
  void PumpMessages() override;
  void WorkStarted() override;
  void WorkEnded() override;
  std::size_t ResultLimit() const override { return control_.resultLimit; }
  ResultLists& Lists() override { return *lists_; }
  StepView& Steps() override;
  UiHost& Ui() const override { return host_; }
  QWidget* Window() override { return this; }
  SkinnedWidgets& Skinned() override { return skinned_; }
  void ShowError(const QString& text) override;
  const AppFolders& Folders() const override { return folders_; }

  // Beyond PageHost the members below serve the tests, which reach the window's pieces and
  // run its handlers directly; no page sees them.

  // --- The refresh ---
  /// The analysis refresh: a new report of the working graph, its action shown by every
  /// page, then the open page refreshed.
  void action();
  /// The latest refresh's report (null before the first).
  const std::shared_ptr<TFullReport>& Report() const { return report_; }
  /// The message pump and stop requests the long work of the window is given; its
  /// `resultLimit` bounds every list the window fills.
  SearchControl& Control() { return control_; }
  /// The number of pictures put on the drawing area so far.
  int DrawCount() const { return drawCount_; }

  // --- The pieces of the window ---
  /// The pages in the window's order.
  const std::vector<TabPage*>& Pages() const { return pages_; }
  /// The page of class P.
  template <typename P>
  P& Page() const {
    for (TabPage* page : pages_)
      if (auto* p = dynamic_cast<P*>(page)) return *p;
    std::abort();
  }
  GraphEditor& Editor() const { return *editor_; }
  UndoHistory& History() const { return *history_; }
  /// The step view when one was made, else null.
  StepView* StepsIfMade() const { return steps_; }
  GraphView& Area() const { return *imgGraph; }
  StatusPanel& Status() const { return *spSkinPanel1; }
  PageControl& Tabs() const { return *spSkinPageControl1; }
  QPushButton& HelpButton() const { return *spSkinButton1; }
  /// The Default.ini names of this run.
  const DefaultIniPaths& DefaultIni() const { return defaultIni_; }

  // --- Saving from the empty-area menu, help ---
  void btnSaveGraphClick();
  void N2Click();
  void spSkinButton1Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildFrame();
  /// The save entries of the empty-area menu.
  void BuildSaveMenu();
  /// Saves the working graph in `format`: the graph file as `btnSaveGraphClick`, any other
  /// into the file the user picks, an error message when it cannot be written.
  void SaveFormat(const GraphFormat& format);
  void BuildPages();
  /// Appends `page` to the page control under its tab's caption, attaches its result lists
  /// to the list services and gives its tab to the skins.
  void AddPage(TabPage* page);
  /// Refreshes the open page only from the latest report; also run when the user opens
  /// another page.
  void spSkinPageControl1Change();

  void FormCreate();
  /// Writes Default.ini; false (after showing the error) when it could not be written.
  bool FormClose();
  /// Puts the picture just drawn on the screen.
  void Present();
  /// The working graph read back by an undo or redo is shown.
  void ShowRestored();

  UiHost& host_;
  AppFolders folders_;
  DefaultIniPaths defaultIni_;
  // The display settings every graph of the window is drawn with.
  Colorarray settings_;
  // The working graph.
  PGraph graph_;
  SearchControl control_;

  // Controls of the frame, by their names.
  GraphView* imgGraph;
  StatusPanel* spSkinPanel1;
  QPushButton* spSkinButton1;
  PageControl* spSkinPageControl1;
  QAction* N2;

  std::vector<TabPage*> pages_;
  SkinnedWidgets skinned_;
  int holdDepth_ = 0;
  int drawCount_ = 0;
  // The latest refresh's report, whose results the pages show.
  std::shared_ptr<TFullReport> report_;
  int busyDepth_ = 0;
  bool closePending_ = false;
  bool closing_ = false;
  StepView* steps_ = nullptr;
  // Released before the window's controls, so no control's signal reaches them on the way.
  std::unique_ptr<UndoHistory> history_;
  std::unique_ptr<GraphEditor> editor_;
  std::unique_ptr<ResultLists> lists_;
};

}  // namespace uz::app
