/*
 * Supplies the default behaviour of a tab page: Refresh clears, computes and shows in that order,
 * while the other hooks do nothing until a page overrides them.
 */
#include "app/pages/tab_page.h"

#include "app/result_list.h"
#include "app/widgets.h"

namespace uz::app {

TabPage::TabPage(PageHost& host, TTabId tab, const char* name) : host_(host), tab_(tab) {
  setObjectName(name);
}

ResultList* TabPage::MakeList(const char* name, int x, int y, int w, int h) {
  ResultList* list = Place(new ResultList(this), name, x, y, w, h);
  // Registered here so that Results() covers lists built through this method.
  results_.push_back(list);
  return list;
}

void TabPage::ShowAction(const TFullReport&) {}

void TabPage::Refresh(TFullReport& report, const SearchControl& control) {
  Clear();
  ComputeTab(tab_, report, control);
  Show(report);
}

void TabPage::SetEditingEnabled(bool) {}

void TabPage::StopWork() {}

void TabPage::Clear() {}

void TabPage::Show(const TFullReport&) {}

}  // namespace uz::app
