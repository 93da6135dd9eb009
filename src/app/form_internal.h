#pragma once
// The guards of work that runs on the event loop, shared by the window and its pages.

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "app/main_window.h"

namespace uz::app {

// Counts the work running on the event loop, so a close waits for it to unwind.
class TForm1::Busy {
 public:
  explicit Busy(TForm1& form) : form_(form) { ++form_.busyDepth_; }
  ~Busy() {
    if (--form_.busyDepth_ == 0 && form_.closePending_)
      QTimer::singleShot(0, &form_, [f = &form_] { f->close(); });
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  TForm1& form_;
};

// The control of a refresh or a short analysis. A short one lets no event in, so nothing
// can change the graph under it and the controls do not flicker; once it has run a while
// it holds the graph and processes messages, so the window stays alive.
class TForm1::RefreshHold {
 public:
  explicit RefreshHold(TForm1& form) : form_(form) {
    timer_.start();
    control.pump = [this] { Pump(); };
    control.resultLimit = form.control.resultLimit;
  }
  ~RefreshHold() {
    if (held_) form_.Hold(false);
  }
  RefreshHold(const RefreshHold&) = delete;
  RefreshHold& operator=(const RefreshHold&) = delete;

  SearchControl control;

 private:
  static constexpr int kQuietMs = 100;
  void Pump() {
    if (!held_) {
      if (timer_.elapsed() < kQuietMs) return;
      form_.Hold(true);
      held_ = true;
    }
    form_.PumpMessages();
  }
  TForm1& form_;
  QElapsedTimer timer_;
  bool held_ = false;
};

// The run of a long search: the graph held, the search's button a stop button, messages
// processed, stopped once its flag is cleared. The graph is released when it ends.
class TForm1::LongSearch {
 public:
  LongSearch(TForm1& form, QPushButton* button, bool& searching) : form_(form), busy_(form) {
    form_.Hold(true);
    button->setText(QStringLiteral("Остановить"));
    searching = true;
    control.pump = [f = &form_] { f->PumpMessages(); };
    control.resultLimit = form_.control.resultLimit;
    control.stopRequested = [&searching] { return !searching; };
  }
  ~LongSearch() { form_.Hold(false); }
  LongSearch(const LongSearch&) = delete;
  LongSearch& operator=(const LongSearch&) = delete;

  SearchControl control;

 private:
  TForm1& form_;
  Busy busy_;
};

}  // namespace uz::app
