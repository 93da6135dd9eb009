#pragma once
// "Печать": a page whose tab is never shown, holding a list view that nothing fills.

#include "app/pages/tab_page.h"

class QListWidget;

namespace uz::app {

class PrintPage : public TabPage {
  Q_OBJECT
 public:
  explicit PrintPage(PageHost& host);

  QListWidget* ListView1;
};

}  // namespace uz::app
