/*
 * Builds four caption labels once at fixed places and later overwrites their texts with captions
 * that the report already carries; nothing is computed here.
 */
#include "app/status_panel.h"

#include <QLabel>

#include "app/widgets.h"

namespace uz::app {

StatusPanel::StatusPanel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  lblsvyazcount2 = MakeLabel(this, "lblsvyazcount2", QString(), 164, 3, 193, 18);
  lblOdnorod = MakeLabel(this, "lblOdnorod", QStringLiteral(" "), 61, 26, 97, 21);
  lblClicka = MakeLabel(this, "lblClicka", QString(), 163, 25, 91, 21);
  lblSvyaz1 = MakeLabel(this, "lblSvyaz1", QString(), 260, 25, 97, 21);
}

// `report.action` is dereferenced without a test, so the caller must pass a report that holds one.
void StatusPanel::ShowAction(const TFullReport& report) {
  const TActionReport& a = *report.action;
  lblClicka->setText(Q(a.completeCaption));
  lblOdnorod->setText(Q(a.regularCaption));
  lblsvyazcount2->setText(Q(a.componentCountCaption));
  lblSvyaz1->setText(Q(a.connectedCaption));
}

}  // namespace uz::app
