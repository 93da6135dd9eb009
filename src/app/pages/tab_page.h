#pragma once
// The base of the window's tab pages. A page builds its controls, shows its part of the
// report of the working graph and empties its results; the window walks its pages after
// every change of the graph (`PageHost::GraphChanged`). A page reaches the window only
// through its `PageHost`.
//
// Adding a page: derive from TabPage with the tab's identifier (its caption comes from the
// core's table of tabs), build the controls in the constructor with the builders of
// `app/widgets.h`, override what the page shows (`ShowAction`, `Clear` and `Show`, or
// `Refresh` for a page that shows no computed part), and append it in `TForm1::BuildPages`.

#include <QWidget>

#include "core/report.h"
#include "core/search_control.h"

namespace uz::app {

class PageHost;

class TabPage : public QWidget {
  Q_OBJECT
 public:
  /// A page of tab `tab`, named `name` (its objectName).
  TabPage(PageHost& host, TTabId tab, const char* name);

  TTabId Tab() const { return tab_; }

  /// Runs after the action of every refresh, whether the page is open or not: the enabled
  /// states and what the action itself shows on the page.
  virtual void ShowAction(const TFullReport& report);
  /// The tab refresh, run when the page is open at the end of a refresh or when the user
  /// opens it: empties the page's results, computes the tab's part of `report` (the table's
  /// computation) and shows it.
  virtual void Refresh(TFullReport& report, const SearchControl& control);
  /// Enables (true) or disables the page's controls that edit, replace or load the working
  /// graph; the window holds them during long work.
  virtual void SetEditingEnabled(bool enabled);
  /// Asks the page's long work, if any runs, to stop (the window is closing).
  virtual void StopWork();

 protected:
  /// Empties the results the tab refresh fills.
  virtual void Clear();
  /// Shows the tab's part of `report`, just computed.
  virtual void Show(const TFullReport& report);

  PageHost& host_;

 private:
  TTabId tab_;
};

}  // namespace uz::app
