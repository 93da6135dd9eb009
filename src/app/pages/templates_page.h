#pragma once
// "Шаблоны": the template buttons with their previews, the recent graphs and the
// "Открыть граф" menu.

#include <QString>

#include "app/pages/tab_page.h"

class QListWidget;
class QMenu;
class QPushButton;

namespace uz {
struct GraphFormat;
}

namespace uz::app {

class TemplatesPage : public TabPage {
  Q_OBJECT
 public:
  explicit TemplatesPage(PageHost& host);

  void SetEditingEnabled(bool enabled) override;

  /// Builds template `n` (3…6 complete graphs, kTemplateK33, kTemplatePetersen) in the
  /// working graph.
  void TemplateClick(int n);
  void btnclika3Click() { TemplateClick(3); }
  void btnklika4Click() { TemplateClick(4); }
  void btnklika5Click() { TemplateClick(5); }
  void btnklika6Click() { TemplateClick(6); }
  void btnKlika3x3Click() { TemplateClick(kTemplateK33); }
  void btpPetersenClick() { TemplateClick(kTemplatePetersen); }
  /// Draws template `n` as a preview.
  void TemplateMouseMove(int n);
  static constexpr int kTemplateK33 = 33;
  static constexpr int kTemplatePetersen = 10;
  void lbtmpOpenGraphMouseLeave();
  void lbtmpOpenGraphListBoxDblClick();
  void lbtmpOpenGraphListBoxMouseMove(const QPoint& viewportPos);
  void mnuOpenGraphClick();
  /// Appends a graph file to the recent graphs unless it is there already (letter case
  /// ignored only where the file system ignores it); the oldest entry goes when 10 or more
  /// are held.
  void AddRecentGraph(const QString& filename);
  /// Opens the graph file `name` into the working graph, its vertices brought into the
  /// drawing area. A file that cannot be read or holds no graph is refused with an "Ошибка"
  /// message naming it, the working graph kept (false); a graph whose edge list ends before
  /// its declared count opens with what was read, and a message says how many edges it read.
  bool OpenGraphFile(const QString& name);

  QPushButton* btnclika3;
  QPushButton* btnklika4;
  QPushButton* btnklika5;
  QPushButton* btnklika6;
  QPushButton* btnKlika3x3;
  QPushButton* btpPetersen;
  QListWidget* lbtmpOpenGraph;
  QPushButton* BtnOpenGraph;
  QMenu* PopupOpenGraph;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// Template `n` made with the switches' flags (previews and K3,3 and Petersen graphs).
  PGraph MakeTemplate(int n) const;
  /// The file the user picks in `format` read into the working graph (the graph file through
  /// `mnuOpenGraphClick`); "Ошибка", and why when the format says, when it is refused.
  void OpenFormat(const GraphFormat& format);
};

}  // namespace uz::app
