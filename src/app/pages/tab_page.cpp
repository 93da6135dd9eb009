/*
 * Supplies the default behaviour of a page: a refresh empties it, computes its tab's part of the
 * report and shows it, while the other hooks do nothing.
 */
#include "app/pages/tab_page.h"

namespace uz::app {

TabPage::TabPage(TForm1& form, TTabId tab, const char* name) : form_(form), tab_(tab) {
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
