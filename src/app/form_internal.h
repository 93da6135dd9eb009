#pragma once
// Pieces the window's units share: the guards of work that runs on the event loop and the
// conversions from the refresh's data.

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "core/report.h"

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

inline QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Put after a count or a list's caption when the list stopped at its result limit: it holds
// the first results only.
inline QString AtLimit(const TEntryList& list) {
  return list.end == SearchEnd::kLimit ? QStringLiteral(" (предел)") : QString();
}

// A list of a report as a shared pointer that keeps the whole report alive.
template <typename Report>
std::shared_ptr<const TEntryList> Part(const std::shared_ptr<Report>& report,
                                       const TEntryList& list) {
  return std::shared_ptr<const TEntryList>(report, &list);
}

}  // namespace uz::app
