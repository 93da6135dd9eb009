// Undo and redo of the working graph, and the question whether to save it before it is
// replaced. A step holds the graph file text before and after it, so undoing and redoing a
// step gives back the graph file byte for byte; `GraphChanged` records every step, so a new
// way of changing the graph needs nothing here.

#include <QAction>
#include <QMenu>
#include <QUndoStack>

#include "app/main_window.h"
#include "app/pages/parameters_page.h"
#include "app/ui_host.h"
#include "core/graph_text.h"

namespace uz::app {

class TForm1::GraphStep : public QUndoCommand {
 public:
  GraphStep(TForm1& form, std::shared_ptr<const std::string> before,
            std::shared_ptr<const std::string> after)
      : form_(form), before_(std::move(before)), after_(std::move(after)) {}

  void undo() override { form_.RestoreStep(before_); }
  void redo() override {
    // The push runs redo once; the graph is already in that state.
    if (pushed_) form_.RestoreStep(after_);
    pushed_ = true;
  }

 private:
  TForm1& form_;
  // Shared with the neighbouring steps, so a step costs one text.
  std::shared_ptr<const std::string> before_, after_;
  bool pushed_ = false;
};

void TForm1::BuildUndoMenu() {
  undo_ = new QUndoStack(this);
  undo_->setUndoLimit(kUndoLimit);
  mnuUndo = MenuEntry(mnuRec, "mnuUndo", QStringLiteral("Отменить"), [this] { mnuUndoClick(); });
  mnuRedo = MenuEntry(mnuRec, "mnuRedo", QStringLiteral("Повторить"), [this] { mnuRedoClick(); });
  mnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  mnuRedo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  // The keys act while the menu is closed, as F2 does.
  for (QAction* a : {mnuUndo, mnuRedo}) {
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  }
  connect(undo_, &QUndoStack::indexChanged, this, [this] { UpdateUndoEntries(); });
  UpdateUndoEntries();
}

void TForm1::UpdateUndoEntries() {
  if (!undo_) return;
  mnuUndo->setEnabled(!IsHeld() && undo_->canUndo());
  mnuRedo->setEnabled(!IsHeld() && undo_->canRedo());
}

void TForm1::RecordStep() {
  if (restoring_ || !undo_ || !MainGraph) return;
  auto text = std::make_shared<const std::string>(GraphFileText(*MainGraph));
  if (stepText_ && *text == *stepText_) return;
  if (stepText_) undo_->push(new GraphStep(*this, stepText_, text));
  stepText_ = std::move(text);
}

void TForm1::RestoreStep(const std::shared_ptr<const std::string>& text) {
  restoring_ = true;
  ReadGraphFileText(*MainGraph, *text);
  stepText_ = text;
  SyncSwitchesWithGraph();
  ParametersPage& parameters = Page<ParametersPage>();
  if (MainGraph->Web) {
    // A network shows both switches ticked, as when it was switched on.
    parameters.SetCheckedQuietly(parameters.ChkVzves, true);
    parameters.SetCheckedQuietly(parameters.ChkOrgraph, true);
  }
  GraphChanged();
  restoring_ = false;
}

void TForm1::mnuUndoClick() {
  if (!IsHeld()) undo_->undo();
}

void TForm1::mnuRedoClick() {
  if (!IsHeld()) undo_->redo();
}

void TForm1::MarkSaved() {
  RecordStep();
  undo_->setClean();
}

bool TForm1::ConfirmDiscard() {
  // A graph without vertices loses nothing worth a question.
  if (undo_->isClean() || MainGraph->VCount() == 0) return true;
  switch (host_.AskYesNoCancel(this, windowTitle(),
                               QStringLiteral("Граф изменен. Сохранить изменения?"))) {
    case QMessageBox::Yes:
      if (!SaveGraphFile(*MainGraph)) return false;
      MarkSaved();
      return true;
    case QMessageBox::No:
      return true;
    default:
      return false;
  }
}

}  // namespace uz::app
