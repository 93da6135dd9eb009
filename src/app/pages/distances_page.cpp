/*
 * Fills a grid and a list from the distances part of a report, and empties both in `Clear`.
 */
#include "app/pages/distances_page.h"

#include "app/result_list.h"
#include "app/widgets.h"
#include "core/captions.h"
#include "core/report/course_report.h"

namespace uz::app {

DistancesPage::DistancesPage(PageHost& host) : TabPage(host, TTabId::kDistances, "tabDistances") {
  MakeLabel(this, "lblDistances", Q(captions::kDistanceMatrix), 8, 4, 370, 18);
  sgDistances = MakeGrid(this, "sgDistances", 8, 24, 370, 200);
  MakeLabel(this, "lblMeasures", Q(captions::kDistanceMeasures), 8, 230, 370, 18);
  lbMeasures = MakeList("lbMeasures", 8, 250, 370, 145);
}

void DistancesPage::Clear() {
  // The grid gets an empty `TGrid` here, not a null pointer.
  sgDistances->SetGrid(std::make_shared<const TGrid>());
  lbMeasures->Clear();
}

// Matrix and measures are taken from one `report.distances`, so they describe the same graph.
void DistancesPage::Show(const TFullReport& report) {
  sgDistances->SetGrid(KeptWith(report.distances, report.distances->matrix));
  lbMeasures->SetList(KeptWith(report.distances, report.distances->measures));
}

}  // namespace uz::app
