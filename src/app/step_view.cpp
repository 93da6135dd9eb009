/*
 * Plays a recorded run of a graph method step by step over the working graph. Opening records the
 * whole run first, then gives the record to the player and the list model and puts the host on
 * hold; closing takes these apart in turn. Step buttons, arrow keys, list clicks and timer ticks
 * move the player, and ShowPosition then brings the drawing, texts, list row and buttons in line
 * with it. A non-null player is what marks the view as open.
 */
#include "app/step_view.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <algorithm>

#include "app/page_host.h"
#include "app/widgets.h"
#include "core/captions.h"
#include "core/steps/steps_draw.h"

namespace uz::app {

namespace {

const QString kPlay = QStringLiteral("Пуск");
const QString kPause = QStringLiteral("Пауза");

// Every method without a case of its own gets the minimal-tree title, so a new StepMethod value
// needs a case here.
QString MethodCaption(StepMethod method) {
  switch (method) {
    case StepMethod::kMinPath:
      return Q(captions::kMinPath);
    case StepMethod::kMaxFlow:
      return QStringLiteral("Максимальный поток и минимальный разрез");
    default:
      return QStringLiteral("Минимальный остов");
  }
}

}  // namespace

// The sentences of a record, one row a step, read when a row is shown.
class StepListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  // The model borrows the record: it must stay at this address until SetRecord is called again.
  // The reset tells the list that all its rows and indexes are void.
  void SetRecord(const StepRecord* record) {
    beginResetModel();
    record_ = record;
    endResetModel();
  }
  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    // The list is flat, so a valid parent has no children; without a record there are no rows
    // either.
    return parent.isValid() || !record_ ? 0 : static_cast<int>(record_->steps.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!record_ || !index.isValid() || index.row() >= rowCount()) return {};
    const std::string& text = record_->steps[static_cast<std::size_t>(index.row())].text;
    // Row 0 reads "1. …", the same numbering as in the position label. The tool tip gives the
    // sentence without its number.
    if (role == Qt::DisplayRole) return QString::number(index.row() + 1) + ". " + Q(text);
    if (role == Qt::ToolTipRole) return Q(text);
    return {};
  }

 private:
  const StepRecord* record_ = nullptr;
};

// Builds the controls once at fixed places; Open and Close only fill and empty them. The controls
// are children of the view and the view is a child of the host's window, so Qt deletes them with
// it.
StepView::StepView(PageHost& host, const QRect& place) : QWidget(host.Window()), host_(host) {
  setObjectName(QStringLiteral("StepView"));
  setGeometry(place);
  setAutoFillBackground(true);
  lblStepTitle = MakeLabel(this, "lblStepTitle", QString(), 8, 4, 470, 18);
  lblStepPosition = MakeLabel(this, "lblStepPosition", QString(), 8, 24, 470, 18);
  lblStepText = MakeLabel(this, "lblStepText", QString(), 8, 44, 470, 52);
  lblStepText->setWordWrap(true);
  lblStepText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  btnStepStart = MakeButton(this, "btnStepStart", QStringLiteral("<<"), 8, 100, 40, 25);
  btnStepBack = MakeButton(this, "btnStepBack", QStringLiteral("<"), 52, 100, 40, 25);
  btnStepForward = MakeButton(this, "btnStepForward", QStringLiteral(">"), 96, 100, 40, 25);
  btnStepEnd = MakeButton(this, "btnStepEnd", QStringLiteral(">>"), 140, 100, 40, 25);
  btnStepPlay = MakeButton(this, "btnStepPlay", kPlay, 188, 100, 60, 25);
  btnStepStart->setToolTip(QStringLiteral("В начало (Home)"));
  btnStepBack->setToolTip(QStringLiteral("Шаг назад (←)"));
  btnStepForward->setToolTip(QStringLiteral("Шаг вперёд (→)"));
  btnStepEnd->setToolTip(QStringLiteral("В конец (End)"));
  btnStepPlay->setToolTip(QStringLiteral("Проигрывать шаги (пробел)"));
  MakeLabel(this, "lblStepSpeed", QStringLiteral("Скорость"), 256, 104, 60, 18);
  sldStepSpeed = Place(new QSlider(Qt::Horizontal, this), "sldStepSpeed", 316, 102, 80, 22);
  // Steps a second.
  sldStepSpeed->setRange(1, 20);
  sldStepSpeed->setValue(4);
  btnStepClose = MakeButton(this, "btnStepClose", QStringLiteral("Закрыть"), 404, 100, 74, 25);
  lstSteps = Place(new QListView(this), "lstSteps", 8, 132, 470, 290);
  // Lets the list measure one row for all, which matters when a record has thousands of them.
  lstSteps->setUniformItemSizes(true);
  lstSteps->setEditTriggers(QAbstractItemView::NoEditTriggers);
  model_ = new StepListModel(this);
  lstSteps->setModel(model_);
  timer_ = new QTimer(this);
  // The slider got its value before valueChanged was connected, so the first interval is set by a
  // direct call.
  UpdateInterval();

  connect(btnStepStart, &QPushButton::clicked, this, [this] { Seek(0); });
  connect(btnStepBack, &QPushButton::clicked, this, [this] { Back(); });
  connect(btnStepForward, &QPushButton::clicked, this, [this] { Forward(); });
  connect(btnStepEnd, &QPushButton::clicked, this, [this] { Seek(record_.steps.size()); });
  connect(btnStepPlay, &QPushButton::clicked, this, [this] { TogglePlay(); });
  connect(btnStepClose, &QPushButton::clicked, this, [this] { Close(); });
  connect(sldStepSpeed, &QSlider::valueChanged, this, [this] { UpdateInterval(); });
  connect(timer_, &QTimer::timeout, this, [this] {
    // Playing ends on the tick that reaches the last step: of 12 steps, the move from 11 to 12
    // makes the position equal the size, and TogglePlay, finding the timer active, stops it.
    Forward();
    if (!player_ || Position() == record_.steps.size()) TogglePlay();
  });
  // Only a click moves to a sentence: the list also makes a row current by itself (when it
  // takes the focus), which must not move the steps.
  connect(lstSteps, &QListView::clicked, this, [this](const QModelIndex& index) {
    // A position counts the steps done, so a click on row 4, the fifth sentence, goes to position
    // 5.
    if (index.isValid()) Seek(static_cast<std::size_t>(index.row()) + 1);
  });
  // Every control that can take the focus (the list keeps it for its viewport).
  for (QWidget* w :
       std::initializer_list<QWidget*>{btnStepStart, btnStepBack, btnStepForward, btnStepEnd,
                                       btnStepPlay, sldStepSpeed, btnStepClose, lstSteps})
    w->installEventFilter(this);
  hide();
}

bool StepView::Open(StepMethod method, int start, int end) {
  // Opening twice would replace the record under the running player and the list, so it is refused
  // before anything is recorded.
  if (host_.IsHeld() || IsOpen()) return false;
  // Recorded into a local first: a run without steps leaves the view's members as they were.
  StepRecord record = RecordSteps(*host_.Graph(), method, start, end);
  if (record.steps.empty()) return false;
  // The record must be in its final place before the player is made from it and the model takes
  // its address.
  record_ = std::move(record);
  graph_ = host_.Graph();
  player_ = std::make_unique<StepPlayer>(record_);
  model_->SetRecord(&record_);
  lblStepTitle->setText(Q(captions::kStepsButton) + QStringLiteral(": ") + MethodCaption(method) +
                        (record_.limited ? QStringLiteral(" (шагов больше %1: последний шаг — "
                                                          "сразу к результату)")
                                               .arg(kStepLimit)
                                         : QString()));
  // Close releases this hold, so every successful Open needs a Close before the graph can be
  // edited again.
  host_.Hold(true);
  show();
  raise();
  // With the focus in the list, its key presses pass through the event filter, so the arrows work
  // at once.
  lstSteps->setFocus();
  ShowPosition();
  return true;
}

// The order matters: the timer stops first, and the model lets go of the record before the record
// is emptied, as it keeps a pointer to it. Resetting the player makes IsOpen false, so a second
// Close does nothing. The plain redraw comes after the hold is released.
void StepView::Close() {
  if (!IsOpen()) return;
  timer_->stop();
  btnStepPlay->setText(kPlay);
  hide();
  model_->SetRecord(nullptr);
  player_.reset();
  record_ = StepRecord{};
  graph_.reset();
  host_.Hold(false);
  host_.Redraw();
}

std::size_t StepView::Position() const {
  return player_ ? player_->Position() : 0;
}

void StepView::Seek(std::size_t k) {
  if (!player_) return;
  // Cut to the number of steps: with 12 steps, Seek(50) goes to 12.
  player_->Seek(std::min(k, player_->Steps()));
  ShowPosition();
}

// Redraws only when the player reports that it moved; Back does the same.
void StepView::Forward() {
  if (player_ && player_->Forward()) ShowPosition();
}

void StepView::Back() {
  if (player_ && player_->Back()) ShowPosition();
}

// The timer is the only record of whether the view is playing, so the button text changes together
// with each start and stop. A closed view takes the stopping branch.
void StepView::TogglePlay() {
  if (timer_->isActive() || !player_) {
    timer_->stop();
    btnStepPlay->setText(kPlay);
    return;
  }
  // Playing from the end starts again at the beginning.
  if (Position() == record_.steps.size()) Seek(0);
  // The first step comes one interval after the start, not at once.
  timer_->start();
  btnStepPlay->setText(kPause);
}

bool StepView::IsPlaying() const {
  return timer_->isActive();
}

void StepView::UpdateInterval() {
  // The slider gives steps a second and the timer wants milliseconds: 4 gives 250, 20 gives 50.
  // The slider's minimum of 1 keeps the divisor from being zero.
  timer_->setInterval(1000 / sldStepSpeed->value());
}

// Each move of the player has to end here, or the drawing and the controls would show different
// steps.
void StepView::ShowPosition() {
  if (!player_) return;
  // The graph recorded is the working graph: it is held while the view is open.
  host_.RedrawWith(
      [this](TCanvas& canvas) { DrawStepState(*graph_, record_, player_->State(), canvas); });
  const std::size_t k = player_->Position();
  const std::size_t n = player_->Steps();
  lblStepPosition->setText(k == 0 ? QStringLiteral("Начало, шагов: %1").arg(n)
                                  : QStringLiteral("Шаг %1 из %2").arg(k).arg(n));
  // The last step is asked for only after at least one step is done; the start has no sentence.
  lblStepText->setText(k == 0 ? QString() : Q(player_->Last()->text));
  if (k == 0) {
    // Clears the current row as well as the selection, so no sentence is marked at the start.
    lstSteps->selectionModel()->clear();
  } else {
    const QModelIndex row = model_->index(static_cast<int>(k - 1));
    // Setting the row from code emits no clicked signal, so this does not lead back into Seek.
    lstSteps->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    lstSteps->scrollTo(row);
  }
  btnStepStart->setEnabled(k > 0);
  btnStepBack->setEnabled(k > 0);
  btnStepForward->setEnabled(k < n);
  btnStepEnd->setEnabled(k < n);
}

// A key of the view counts as handled even when nothing moved, such as Left at the start;
// otherwise the list would act on it as well.
bool StepView::Key(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      Back();
      return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
      Forward();
      return true;
    case Qt::Key_Home:
      Seek(0);
      return true;
    case Qt::Key_End:
      Seek(record_.steps.size());
      return true;
    case Qt::Key_Space:
      TogglePlay();
      return true;
    case Qt::Key_Escape:
      Close();
      return true;
    default:
      return false;
  }
}

bool StepView::eventFilter(QObject* watched, QEvent* event) {
  // The keys move through the steps wherever the focus is in the view: before the list
  // moves its row or a button takes the space bar.
  if (event->type() == QEvent::KeyPress && IsOpen() && Key(static_cast<QKeyEvent*>(event)->key()))
    return true;
  return QWidget::eventFilter(watched, event);
}

void StepView::keyPressEvent(QKeyEvent* event) {
  // The event filter sees only the keys of the controls; this takes those that reach the view
  // itself and leaves the rest to QWidget.
  if (!IsOpen() || !Key(event->key())) QWidget::keyPressEvent(event);
}

}  // namespace uz::app
