#pragma once
// The base of the window's tab pages. A page builds its controls, shows its results from the
// report of the working graph and empties its results; the window walks its pages after
// every change of the graph (`PageHost::GraphChanged`). A page reaches the window only
// through its `PageHost`.
//
// Adding a page: derive from TabPage with the tab's identifier (its caption comes from the
// core's table of tabs), build the controls in the constructor with the builders of
// `app/widgets.h` and each result list with `MakeList` (so that the window attaches it),
// override what the page shows (`ShowAction`, `Clear` and `Show`, or `Refresh` for a page
// that shows no computed results), and append it in `TForm1::BuildPages`.

#include <QWidget>
#include <vector>

#include "core/report/report.h"
#include "core/search_control.h"

namespace uz::app {

class PageHost;
class ResultList;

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
  /// opens it: empties the page's results, computes the tab's results in `report` (the table's
  /// computation) and shows it.
  virtual void Refresh(TFullReport& report, const SearchControl& control);
  /// Enables (true) or disables the page's controls that edit, replace or load the working
  /// graph; the window holds them during long work.
  virtual void SetEditingEnabled(bool enabled);
  /// Asks the page's long work, if any runs, to stop (the window is closing).
  virtual void StopWork();

  /// The page's result lists, in the order they were made; the window attaches each to its
  /// result-list services (`ResultLists::Attach`) when it adds the page.
  const std::vector<ResultList*>& Results() const { return results_; }

 protected:
  /// A result list of the page named `name` at (x, y), w × h; it joins `Results()`.
  ResultList* MakeList(const char* name, int x, int y, int w, int h);
  /// Empties the results the tab refresh fills.
  virtual void Clear();
  /// Shows the tab's results in `report`, just computed.
  virtual void Show(const TFullReport& report);

  PageHost& host_;

 private:
  TTabId tab_;
  std::vector<ResultList*> results_;
};

}  // namespace uz::app
