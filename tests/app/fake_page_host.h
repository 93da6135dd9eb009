#pragma once
// A PageHost without a window: a page built on it runs alone, its requests of the window
// recorded in order and answered from the fields below.

#include <QWidget>
#include <string>
#include <vector>

#include "app/page_host.h"
#include "app/result_lists.h"
#include "app/skin.h"
#include "app/step_view.h"
#include "fake_host.h"

namespace uz::app::testing_support {

class FakePageHost : public PageHost {
 public:
  FakePageHost() : graph(std::make_shared<TGraph>(settings)) {}

  // Answers.
  Colorarray settings;
  PGraph graph;
  GraphSwitches switches;
  bool held = false;
  bool discardAnswer = true;
  bool saveAnswer = true;
  mutable FakeHost ui;
  QWidget window;
  /// What the page gave the skins: `window` and the menus it made.
  SkinnedWidgets skinned{&window, {}, nullptr, {}};

  /// The requests in order: "GraphChanged", "ReplaceGraph", "MarkSaved", "ConfirmDiscard",
  /// "SyncSwitchesWithGraph", "SaveGraphFile", "Redraw", "Highlight", "DrawPreview", "Hold",
  /// "Release", "ShowError". Reads of the graph, settings and switches are not recorded.
  std::vector<std::string> calls;
  /// The vertex count of the graph of every "DrawPreview" and "Highlight" (-1 for a plain
  /// highlight).
  std::vector<int> drawn;

  const PGraph& Graph() const override { return graph; }
  void ReplaceGraph(PGraph g) override {
    calls.push_back("ReplaceGraph");
    graph = std::move(g);
  }
  Colorarray& Settings() override { return settings; }
  GraphSwitches Switches() const override { return switches; }
  void GraphChanged() override { calls.push_back("GraphChanged"); }
  void SyncSwitchesWithGraph() override { calls.push_back("SyncSwitchesWithGraph"); }
  void MarkSaved() override { calls.push_back("MarkSaved"); }
  bool ConfirmDiscard() override {
    calls.push_back("ConfirmDiscard");
    return discardAnswer;
  }
  bool SaveGraphFile(const TGraph&) override {
    calls.push_back("SaveGraphFile");
    return saveAnswer;
  }
  void Redraw() override { calls.push_back("Redraw"); }
  void RedrawWith(const std::function<void(TCanvas&)>&) override { calls.push_back("Redraw"); }
  void Highlight(const PGraph& result) override {
    calls.push_back("Highlight");
    drawn.push_back(result ? result->VCount() : -1);
  }
  void DrawPreview(const TGraph& g) override {
    calls.push_back("DrawPreview");
    drawn.push_back(g.VCount());
  }
  void Hold(bool flag) override { calls.push_back(flag ? "Hold" : "Release"); }
  bool IsHeld() const override { return held; }
  void PumpMessages() override {}
  void WorkStarted() override {}
  void WorkEnded() override {}
  std::size_t ResultLimit() const override { return kDefaultResultLimit; }
  ResultLists& Lists() override { return lists_; }
  StepView& Steps() override {
    if (!steps_) steps_ = new StepView(*this, QRect(0, 0, 480, 430));
    return *steps_;
  }
  UiHost& Ui() const override { return ui; }
  QWidget* Window() override { return &window; }
  SkinnedWidgets& Skinned() override { return skinned; }
  void ShowError(const QString&) override { calls.push_back("ShowError"); }
  const AppFolders& Folders() const override { return folders_; }

 private:
  ResultLists lists_{*this};
  StepView* steps_ = nullptr;  // a child of `window`
  AppFolders folders_;
};

}  // namespace uz::app::testing_support
