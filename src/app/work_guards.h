#pragma once
// The guards of work that runs on the event loop, shared by the window and its pages. Each
// works on a `PageHost`, so a page needs nothing of the window to run its work.

#include <QElapsedTimer>
#include <QPushButton>

#include "app/page_host.h"
#include "core/search_control.h"

namespace uz::app {

// Counts the work running on the event loop, so a close waits for it to unwind.
class Busy {
 public:
  explicit Busy(PageHost& host) : host_(host) { host_.WorkStarted(); }
  ~Busy() { host_.WorkEnded(); }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  PageHost& host_;
};

// The control of a refresh or a short analysis. A short one lets no event in, so nothing
// can change the graph under it and the controls do not flicker; once it has run a while
// it holds the graph and processes messages, so the window stays alive.
class RefreshHold {
 public:
  explicit RefreshHold(PageHost& host) : host_(host) {
    timer_.start();
    control.pump = [this] { Pump(); };
    control.resultLimit = host.ResultLimit();
  }
  ~RefreshHold() {
    if (held_) host_.Hold(false);
  }
  RefreshHold(const RefreshHold&) = delete;
  RefreshHold& operator=(const RefreshHold&) = delete;

  SearchControl control;

 private:
  static constexpr int kQuietMs = 100;
  void Pump() {
    if (!held_) {
      if (timer_.elapsed() < kQuietMs) return;
      host_.Hold(true);
      held_ = true;
    }
    host_.PumpMessages();
  }
  PageHost& host_;
  QElapsedTimer timer_;
  bool held_ = false;
};

// The run of a long search: the graph held, the search's button a stop button, messages
// processed, stopped once its flag is cleared. The graph is released when it ends.
class LongSearch {
 public:
  LongSearch(PageHost& host, QPushButton* button, bool& searching) : host_(host), busy_(host) {
    host_.Hold(true);
    button->setText(QStringLiteral("Остановить"));
    searching = true;
    control.pump = [h = &host_] { h->PumpMessages(); };
    control.resultLimit = host_.ResultLimit();
    control.stopRequested = [&searching] { return !searching; };
  }
  ~LongSearch() { host_.Hold(false); }
  LongSearch(const LongSearch&) = delete;
  LongSearch& operator=(const LongSearch&) = delete;

  SearchControl control;

 private:
  PageHost& host_;
  Busy busy_;
};

}  // namespace uz::app
