#include "app/pages/tab_page.h"

namespace uz::app {

TabPage::TabPage(PageHost& host, TTabId tab, const char* name) : host_(host), tab_(tab) {
  setObjectName(name);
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
