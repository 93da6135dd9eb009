// Pages built on a fake host, without a window: what a page asks of its host, in which order.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSpinBox>
#include <string>
#include <vector>

#include "app/color_button.h"
#include "app/pages/settings_page.h"
#include "app/pages/templates_page.h"
#include "fake_page_host.h"

namespace uz::app {
namespace {

using testing_support::FakePageHost;
using Calls = std::vector<std::string>;

// Clicks a template, hovers over templates and changes settings on pages that talk to a recording
// host, then compares the host's call log with the expected one. Whole logs are compared, so an
// extra, missing or reordered call fails too. Each parameter row sets the host's answers before
// the page acts and states what becomes of the working graph. The later tests use the same host
// for previews and for settings shared with the graph.
struct TemplateCase {
  const char* name;
  int n;
  bool held;
  bool discard;  // the answer to the question before the graph is replaced
  Calls calls;
  int vertices;   // of the working graph afterwards
  bool replaced;  // a new graph object
  bool directed;  // the flag the new graph has, from the switches
};

class TemplateClickTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(TemplateClickTest, GraphTakesTemplateThroughTheHost) {
  const TemplateCase& c = GetParam();
  FakePageHost host;
  // Three vertices differ from the 5, 10 and 6 the templates give, so a count of 3 afterwards
  // means the graph was left alone.
  host.graph->Create(3);
  host.held = c.held;
  host.discardAnswer = c.discard;
  host.switches = {true, true};
  const TGraph* before = host.graph.get();
  TemplatesPage page(host);
  page.TemplateClick(c.n);
  EXPECT_EQ(host.calls, c.calls);
  EXPECT_EQ(host.graph->VCount(), c.vertices);
  EXPECT_EQ(host.graph.get() != before, c.replaced);
  // The in-place row leaves Orgraph unchecked: its directed value is false although both switches
  // are on.
  if (c.replaced) {
    EXPECT_EQ(host.graph->Orgraph, c.directed);
  }
}

const Calls kInPlace = {"ConfirmDiscard", "GraphChanged", "MarkSaved"};
// The switches are synced after the new graph is in place and before GraphChanged; the in-place
// sequence has neither of the two middle calls.
const Calls kReplaced = {"ConfirmDiscard", "ReplaceGraph", "SyncSwitchesWithGraph", "GraphChanged",
                         "MarkSaved"};

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateClickTest,
    ::testing::Values(TemplateCase{"CompleteInPlace", 5, false, true, kInPlace, 5, false, false},
                      TemplateCase{"PetersenReplaces", TemplatesPage::kTemplatePetersen, false,
                                   true, kReplaced, 10, true, true},
                      TemplateCase{"K33Replaces", TemplatesPage::kTemplateK33, false, true,
                                   kReplaced, 6, true, true},
                      TemplateCase{"HeldAsksNothing", 4, true, true, {}, 3, false, false},
                      TemplateCase{"CancelKeepsGraph",
                                   TemplatesPage::kTemplatePetersen,
                                   false,
                                   false,
                                   {"ConfirmDiscard"},
                                   3,
                                   false,
                                   false}),
    [](const ::testing::TestParamInfo<TemplateCase>& info) { return info.param.name; });

TEST(TemplatePreview, HeldGraphDrawsNoPreview) {
  FakePageHost host;
  TemplatesPage page(host);
  page.TemplateMouseMove(4);
  host.held = true;
  // The first move, made before the hold, proves that previews work; this one must add nothing to
  // either log.
  page.TemplateMouseMove(5);
  EXPECT_EQ(host.calls, Calls{"DrawPreview"});
  EXPECT_EQ(host.drawn, std::vector<int>{4});
}

TEST(SettingsPageOnHost, ControlsReachHostSettingsAndRecolourTheGraph) {
  FakePageHost host;
  host.graph->Create(2);
  SettingsPage page(host);
  page.btnDefaultOptionsClick();
  // Drops the calls made while the defaults were loaded, so the log below holds only what the spin
  // box causes.
  host.calls.clear();
  page.EdtRad->setValue(page.EdtRad->value() + 3);
  EXPECT_EQ(host.settings.rad, page.EdtRad->value());
  EXPECT_EQ(host.calls, Calls{"Redraw"}) << "a changed setting is drawn once";
  page.btnColorV->SetColor(0x123456);
  EXPECT_EQ(host.settings.colorV, TColor{0x123456});
  for (int i = 1; i <= host.graph->VCount(); ++i)
    EXPECT_EQ(host.graph->V[static_cast<std::size_t>(i)]->status, TColor{0x123456});
  // The graph points at the host's own settings object, not at a copy.
  EXPECT_EQ(host.graph->col, &host.settings);
}

}  // namespace
}  // namespace uz::app
