#pragma once
// Undo and redo of the working graph. A step holds the graph file text before and after it,
// so undoing and redoing a step gives back the graph file byte for byte; `GraphChanged`
// records every step, so a new way of changing the graph needs nothing here.

#include <QObject>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QMenu;
class QUndoStack;
class QWidget;

namespace uz::app {

class PageHost;

class UndoHistory : public QObject {
  Q_OBJECT
 public:
  static constexpr int kUndoLimit = 100;

  /// The history of `host`'s working graph. `restored` shows the graph an undo or redo just
  /// read back (the switches follow it, then `GraphChanged`).
  UndoHistory(PageHost& host, std::function<void()> restored);
  ~UndoHistory() override;

  /// Appends "Отменить" and "Повторить" to `menu` and gives `window` their keys.
  void AddEntries(QMenu* menu, QWidget* window);

  /// Makes the working graph's changes since the last step one step of undo; nothing when
  /// its graph file text did not change. `GraphChanged` runs it; so do the changes that need
  /// no refresh (a drag at its release, a weight, a flow).
  void RecordStep();
  void mnuUndoClick();
  void mnuRedoClick();
  /// The working graph is the one in its file now: the latest step becomes the clean one.
  void MarkSaved();
  /// True when the working graph is as last saved, opened or made from a template.
  bool IsClean() const;
  /// The undo entries follow the stack and the hold.
  void UpdateEntries();
  /// The steps of undo: each holds the graph file text before and after it. Its clean index
  /// is the graph as last saved or opened.
  QUndoStack& Stack() const { return *undo_; }

  QAction* mnuUndo = nullptr;
  QAction* mnuRedo = nullptr;

 private:
  // One step of undo.
  class GraphStep;
  /// The working graph becomes the graph of a graph file text (undo and redo).
  void RestoreStep(const std::shared_ptr<const std::string>& text);

  PageHost& host_;
  std::function<void()> restored_;
  QUndoStack* undo_ = nullptr;
  // The graph file text of the working graph as of the latest step.
  std::shared_ptr<const std::string> stepText_;
  bool restoring_ = false;
};

}  // namespace uz::app
