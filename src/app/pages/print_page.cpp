/*
 * Places one list widget on a tab page and connects no handler to it.
 */
#include "app/pages/print_page.h"

#include <QListWidget>

#include "app/widgets.h"

namespace uz::app {

PrintPage::PrintPage(PageHost& host) : TabPage(host, TTabId::kPrint, "spSkinTabSheet8") {
  ListView1 = Place(new QListWidget(this), "ListView1", 8, 8, 370, 410);
}

}  // namespace uz::app
