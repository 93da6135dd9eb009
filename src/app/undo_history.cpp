/*
 * Keeps undo and redo as whole graph file texts instead of single edits. RecordStep compares the
 * graph's present text with the one last kept and pushes the pair as a command; undoing or redoing
 * reads one text of the pair back into the graph. Restoring triggers the same refresh as an edit,
 * so a flag keeps it from being recorded as a new step.
 */
#include "app/undo_history.h"

#include <QAction>
#include <QMenu>
#include <QUndoStack>
#include <QWidget>

#include "app/page_host.h"
#include "app/widgets.h"
#include "core/io/graph_text.h"

namespace uz::app {

// For the texts A, B and C in turn, the stack holds the steps (A, B) and (B, C), with B stored
// once.
class UndoHistory::GraphStep : public QUndoCommand {
 public:
  GraphStep(UndoHistory& history, std::shared_ptr<const std::string> before,
            std::shared_ptr<const std::string> after)
      : history_(history), before_(std::move(before)), after_(std::move(after)) {}

  void undo() override { history_.RestoreStep(before_); }
  void redo() override {
    // The push runs redo once; the graph is already in that state.
    if (pushed_) history_.RestoreStep(after_);
    pushed_ = true;
  }

 private:
  UndoHistory& history_;
  // Shared with the neighbouring steps, so a step costs one text.
  std::shared_ptr<const std::string> before_, after_;
  bool pushed_ = false;
};

UndoHistory::UndoHistory(PageHost& host, std::function<void()> restored)
    : host_(host), restored_(std::move(restored)), undo_(new QUndoStack) {
  // Qt accepts a limit only while the stack is empty, so it is set before the first push.
  undo_->setUndoLimit(kUndoLimit);
  connect(undo_, &QUndoStack::indexChanged, this, [this] { UpdateEntries(); });
}

void UndoHistory::AddEntries(QMenu* menu, QWidget* window) {
  mnuUndo = MenuEntry(menu, "mnuUndo", QStringLiteral("Отменить"), [this] { mnuUndoClick(); });
  mnuRedo = MenuEntry(menu, "mnuRedo", QStringLiteral("Повторить"), [this] { mnuRedoClick(); });
  mnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  mnuRedo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  // The keys act while the menu is closed, as F2 does.
  for (QAction* a : {mnuUndo, mnuRedo}) {
    a->setShortcutContext(Qt::WindowShortcut);
    window->addAction(a);
  }
  UpdateEntries();
}

UndoHistory::~UndoHistory() {
  // The stack goes first, while the entries it updates still exist.
  undo_->disconnect(this);
  // The stack has no parent, so it is deleted here, and with it the steps that refer to this
  // history.
  delete undo_;
}

void UndoHistory::UpdateEntries() {
  if (!mnuUndo) return;
  // The stack's signal does not tell of a hold, so this must also run when the hold changes.
  mnuUndo->setEnabled(!host_.IsHeld() && undo_->canUndo());
  mnuRedo->setEnabled(!host_.IsHeld() && undo_->canRedo());
}

void UndoHistory::RecordStep() {
  if (restoring_ || !host_.Graph()) return;
  auto text = std::make_shared<const std::string>(GraphFileText(*host_.Graph()));
  // The first call only sets the starting text, as there is nothing before it to return to.
  if (stepText_ && *text == *stepText_) return;
  if (stepText_) undo_->push(new GraphStep(*this, stepText_, text));
  stepText_ = std::move(text);
}

void UndoHistory::RestoreStep(const std::shared_ptr<const std::string>& text) {
  // The flag must cover restored_, which ends in a refresh that calls RecordStep. The kept text is
  // replaced before that, so the next edit is compared with the restored graph.
  restoring_ = true;
  ReadGraphFileText(*host_.Graph(), *text);
  stepText_ = text;
  restored_();
  restoring_ = false;
}

void UndoHistory::mnuUndoClick() {
  if (!host_.IsHeld()) undo_->undo();
}

void UndoHistory::mnuRedoClick() {
  if (!host_.IsHeld()) undo_->redo();
}

void UndoHistory::MarkSaved() {
  // Unrecorded changes become a step first; otherwise the clean mark would sit on the state before
  // them.
  RecordStep();
  undo_->setClean();
}

bool UndoHistory::IsClean() const {
  return undo_->isClean();
}

}  // namespace uz::app
