/*
 * Presents the independent and dominating sets of a finished report in four lists: each kind has
 * its full list above and the extreme ones below. Show takes everything from the report's sets
 * part and computes nothing itself, while ShowAction only switches controls on or off.
 */
#include "app/pages/sets_page.h"

#include <QLabel>

#include "app/result_list.h"
#include "app/widgets.h"
#include "core/captions.h"

namespace uz::app {

SetsPage::SetsPage(PageHost& host) : TabPage(host, TTabId::kSets, "spSkinTabSheet11") {
  lblNezav = MakeLabel(this, "lblNezav", Q(captions::kIndependentSets), 8, 4, 180, 30);
  LbNazav = MakeList("LbNazav", 8, 36, 180, 170);
  lblNezavMax =
      MakeLabel(this, "lblNezavMax", Q(captions::kLargestIndependentSets), 8, 212, 180, 18);
  LbNezavMax = MakeList("LbNezavMax", 8, 232, 180, 188);
  lblDomin = MakeLabel(this, "lblDomin", Q(captions::kDominatingSets), 198, 4, 180, 30);
  lbDomin = MakeList("lbDomin", 198, 36, 180, 170);
  lblDominMin =
      MakeLabel(this, "lblDominMin", Q(captions::kSmallestDominatingSets), 198, 212, 180, 18);
  LBDominMin = MakeList("LBDominMin", 198, 232, 180, 188);
}

void SetsPage::ShowAction(const TFullReport& report) {
  // Only the independent-set half depends on this flag; the dominating-set lists and captions keep
  // their state.
  for (QWidget* w : std::initializer_list<QWidget*>{lblNezav, lblNezavMax, LbNazav, LbNezavMax})
    w->setEnabled(report.action->enabled.independent);
}

void SetsPage::Clear() {
  for (ResultList* list : {LbNazav, LbNezavMax, lbDomin, LBDominMin}) list->Clear();
}

void SetsPage::Show(const TFullReport& report) {
  const auto& tab = report.sets;
  LbNazav->SetList(KeptWith(tab, tab->independentSets));
  LbNezavMax->SetList(KeptWith(tab, tab->largestIndependentSets));
  lbDomin->SetList(KeptWith(tab, tab->dominatingSets));
  LBDominMin->SetList(KeptWith(tab, tab->smallestDominatingSets));
  // A search cut at its limit says so in its list's caption.
  lblNezav->setText(Q(captions::kIndependentSets) + AtLimit(tab->independentSets));
  // The caption is built from its base text each time, so marks from successive reports do not
  // pile up. The two lower captions never get a mark.
  lblDomin->setText(Q(captions::kDominatingSets) + AtLimit(tab->dominatingSets));
}

}  // namespace uz::app
