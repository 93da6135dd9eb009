#pragma once
// What a tab page (and the window's own services) may ask of the window: the working graph
// and its settings, the one path from an edit to the screen, the drawing, the work guards,
// the result-list services and the dialogs. The window (`TForm1`) is the one implementation;
// a page never sees the window itself, so tests can hand a page any host.

#include <QString>
#include <cstddef>
#include <functional>

#include "app/app_paths.h"
#include "core/model/colorarray.h"
#include "core/model/graph.h"

class QWidget;

namespace uz {
class TCanvas;
}

namespace uz::app {

class ResultLists;
class StepView;
struct SkinnedWidgets;
class UiHost;

/// The flags the switches of the "Параметры" page show (a network shows both ticked).
struct GraphSwitches {
  bool directed = false;
  bool weighted = false;
};

class PageHost {
 public:
  virtual ~PageHost() = default;

  // --- The working graph and the display settings ---
  /// The working graph (never null after start-up).
  virtual const PGraph& Graph() const = 0;
  /// The working graph becomes `graph`; the caller runs `GraphChanged` afterwards.
  virtual void ReplaceGraph(PGraph graph) = 0;
  /// The display settings every graph of the window is drawn with.
  virtual Colorarray& Settings() = 0;
  /// What the switches show, which new templates are made with.
  virtual GraphSwitches Switches() const = 0;

  // --- From an edit to the screen ---
  /// Run by every handler that changed the working graph's structure, flags or object:
  /// one undo step, one drawing, one analysis refresh.
  virtual void GraphChanged() = 0;
  /// The switches and the edge menu follow the working graph's flags, without running the
  /// switches' handlers (after the graph was replaced or loaded).
  virtual void SyncSwitchesWithGraph() = 0;
  /// The working graph is the one in its file now (just opened, saved or made from a template).
  virtual void MarkSaved() = 0;
  /// Before the working graph is replaced or cleared: asks whether to save a changed graph
  /// first. False when the user cancels, or answers yes and the graph is not saved.
  virtual bool ConfirmDiscard() = 0;
  /// Saves `g` as a graph file the user names; it joins the recent graphs. False when the
  /// user cancelled or the file could not be written.
  virtual bool SaveGraphFile(const TGraph& g) = 0;

  // --- Drawing on the drawing area ---
  /// The full drawing of the working graph.
  virtual void Redraw() = 0;
  /// The full drawing followed by `after` on the same picture.
  virtual void RedrawWith(const std::function<void(TCanvas&)>& after) = 0;
  /// Highlights `result` over the plain drawing (null: the plain drawing only).
  virtual void Highlight(const PGraph& result) = 0;
  /// The full drawing of `g` (a preview).
  virtual void DrawPreview(const TGraph& g) = 0;

  // --- Work guards (see app/work_guards.h) ---
  /// Disables (true) or enables again (false) every control through which the working
  /// graph is edited, replaced, cleared or loaded. Holds nest.
  virtual void Hold(bool flag) = 0;
  virtual bool IsHeld() const = 0;
  /// Processes the waiting window events once.
  virtual void PumpMessages() = 0;
  /// Work starts or ends running on the event loop; a close asked for meanwhile waits for
  /// the last end.
  virtual void WorkStarted() = 0;
  virtual void WorkEnded() = 0;
  /// The bound of every list the window fills.
  virtual std::size_t ResultLimit() const = 0;

  // --- Services ---
  /// The highlight, menus, listing and saving of every result list.
  virtual ResultLists& Lists() = 0;
  /// The step view, made hidden on first use.
  virtual StepView& Steps() = 0;
  /// The dialogs, menus and message boxes.
  virtual UiHost& Ui() const = 0;
  /// The window: the parent of dialogs and pop-up menus.
  virtual QWidget* Window() = 0;
  /// The widgets of the window the skins dress; whoever makes a pop-up menu of the window
  /// adds it (`MakeMenu` of app/widgets.h does).
  virtual SkinnedWidgets& Skinned() = 0;
  /// An error message box over the window, titled with its caption.
  virtual void ShowError(const QString& text) = 0;
  virtual const AppFolders& Folders() const = 0;
};

}  // namespace uz::app
