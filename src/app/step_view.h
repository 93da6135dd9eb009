#pragma once
// The step view: a recorded run of the shortest-path, maximum-flow or minimal-tree method
// (core/steps.h) played over the drawing, forward and back. It covers the tab pages while it
// is open and holds the working graph, so nothing edits the graph under it; the drawing
// shows the state after the current step (core/steps_draw.h). Leaving it draws the plain
// graph again and releases the graph.
//
// Moving by one step applies that step's changes and draws once; the list of sentences is a
// model over the record, so a record of thousands of steps opens at once.

#include <QWidget>
#include <memory>

#include "core/model/graph.h"
#include "core/steps/steps.h"

class QLabel;
class QListView;
class QPushButton;
class QSlider;
class QTimer;

namespace uz::app {

class PageHost;
class StepListModel;

class StepView : public QWidget {
  Q_OBJECT
 public:
  /// A hidden step view over `host`'s working graph, a child of its window at `place`.
  StepView(PageHost& host, const QRect& place);

  /// Records `method` on the working graph (`start`, `end` as RecordSteps takes them) and
  /// opens the view at the start; false, with nothing opened, when the window holds the graph
  /// or the method refuses the graph (no steps).
  bool Open(StepMethod method, int start, int end);
  /// Leaves the view: the plain drawing, the graph released. Nothing when it is not open.
  void Close();
  bool IsOpen() const { return player_ != nullptr; }

  const StepRecord& Record() const { return record_; }
  /// Steps done (0: the start); 0 when closed.
  std::size_t Position() const;
  /// To position `k` (cut to the record) and draws it.
  void Seek(std::size_t k);
  void Forward();
  void Back();
  /// Starts or stops playing: one step forward at the speed's interval until the end.
  void TogglePlay();
  bool IsPlaying() const;

  QLabel* lblStepTitle;
  QLabel* lblStepPosition;
  QLabel* lblStepText;
  QPushButton* btnStepStart;
  QPushButton* btnStepBack;
  QPushButton* btnStepForward;
  QPushButton* btnStepEnd;
  QPushButton* btnStepPlay;
  QSlider* sldStepSpeed;
  QPushButton* btnStepClose;
  QListView* lstSteps;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  /// Handles the view's keys; false for any other key.
  bool Key(int key);
  /// Draws the state, updates the position, the sentence, the list's current row and the
  /// buttons.
  void ShowPosition();
  void UpdateInterval();

  PageHost& host_;
  PGraph graph_;  // the graph recorded, drawn under the state
  StepRecord record_;
  std::unique_ptr<StepPlayer> player_;
  StepListModel* model_;
  QTimer* timer_;
};

}  // namespace uz::app
