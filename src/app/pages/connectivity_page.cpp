/*
 * Lays out two result lists with a count label and refills them from the report's action each time
 * `ShowAction` runs.
 */
#include "app/pages/connectivity_page.h"

#include <QLabel>

#include "app/page_host.h"
#include "app/result_list.h"
#include "app/result_lists.h"
#include "app/widgets.h"
#include "core/captions.h"

namespace uz::app {

ConnectivityPage::ConnectivityPage(PageHost& host)
    : TabPage(host, TTabId::kConnectivity, "spSkinTabSheet6") {
  MakeLabel(this, "lblComponents", Q(captions::kComponents), 8, 4, 370, 18);
  lbSvaznost = MakeList("lbSvaznost", 8, 24, 370, 170);
  lblSvyazCount = MakeLabel(this, "lblSvyazCount", QString(), 8, 198, 370, 18);
  MakeLabel(this, "lblDvusvyaz", Q(captions::kBlocks), 8, 222, 370, 18);
  lbDvusvyaz = MakeList("lbDvusvyaz", 8, 242, 370, 178);
  // Runs after both `MakeList` calls, since it needs the finished lists.
  host.Lists().HighlightOnKeys(lbSvaznost);
  host.Lists().HighlightOnKeys(lbDvusvyaz);
}

// List and count caption come from the same action, so they agree with each other.
void ConnectivityPage::ShowAction(const TFullReport& report) {
  const auto& action = report.action;
  lbSvaznost->SetList(KeptWith(action, action->components));
  lblSvyazCount->setText(Q(action->componentCountCaption));
  lbDvusvyaz->SetList(KeptWith(action, action->blocks));
}

}  // namespace uz::app
