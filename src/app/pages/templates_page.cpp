#include "app/pages/templates_page.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <exception>

#include "app/format_menus.h"
#include "app/page_host.h"
#include "app/ui_host.h"
#include "app/widgets.h"
#include "core/draw/draw.h"
#include "core/io/graph_file_open.h"
#include "core/io/input_file.h"

namespace uz::app {

namespace {

// AddRecentGraph drops row 0 once this many files are listed, so an eleventh file pushes out the
// one added first.
constexpr int kRecentLimit = 10;

// File names differ by letter case exactly where the file system tells case apart.
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseSensitive;
#endif

// Draws a recent graph as its full file name at the top left of its row, in the skin's text
// colour when the file exists and in the highlight colour when it is gone; no background, no
// selection mark.
class RecentGraphDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QString file = index.data(Qt::DisplayRole).toString();
    // The view paints all its rows with the same painter, so the font and pen set here are put
    // back before the next row.
    painter->save();
    painter->setFont(option.font);
    // The disk is asked at every paint, so a file deleted while the list is open changes colour at
    // the next repaint.
    painter->setPen(QFileInfo::exists(file) ? option.palette.color(QPalette::Text)
                                            : option.palette.color(QPalette::Highlight));
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, file);
    painter->restore();
  }
};

}  // namespace

TemplatesPage::TemplatesPage(PageHost& host)
    : TabPage(host, TTabId::kTemplates, "spSkinTabSheet4") {
  btnclika3 = MakeButton(this, "btnclika3", QStringLiteral("Клика 3"), 3, 16, 110, 25);
  btnklika4 = MakeButton(this, "btnklika4", QStringLiteral("Клика 4"), 3, 47, 110, 25);
  btnklika5 = MakeButton(this, "btnklika5", QStringLiteral("Клика 5"), 3, 78, 110, 25);
  btnklika6 = MakeButton(this, "btnklika6", QStringLiteral("Клика 6"), 3, 109, 110, 25);
  btnKlika3x3 = MakeButton(this, "btnKlika3x3", QStringLiteral("Клика 3,3"), 3, 140, 110, 25);
  btpPetersen = MakeButton(this, "btpPetersen", QStringLiteral("Граф Петерсена"), 2, 171, 110, 25);
  MakeLabel(this, "lblRecent", QStringLiteral("Недавно открытые графы"), 152, 16, 201, 21);
  lbtmpOpenGraph = Place(new QListWidget(this), "lbtmpOpenGraph", 149, 43, 201, 206);
  lbtmpOpenGraph->setMouseTracking(true);
  lbtmpOpenGraph->setItemDelegate(new RecentGraphDelegate(lbtmpOpenGraph));
  BtnOpenGraph =
      MakeButton(this, "BtnOpenGraph", QStringLiteral("Открыть граф"), 150, 255, 123, 25);
  PopupOpenGraph = MakeMenu(host, "PopupOpenGraph");
  AddOpenEntries(PopupOpenGraph, [this](const GraphFormat& format) { OpenFormat(format); });
  BtnOpenGraph->setMenu(PopupOpenGraph);

  const std::pair<QPushButton*, int> buttons[] = {{btnclika3, 3},
                                                  {btnklika4, 4},
                                                  {btnklika5, 5},
                                                  {btnklika6, 6},
                                                  {btnKlika3x3, kTemplateK33},
                                                  {btpPetersen, kTemplatePetersen}};
  for (const auto& [button, n] : buttons) {
    button->setMouseTracking(true);
    button->installEventFilter(this);
    button->setProperty("uzTemplate", n);
    connect(button, &QPushButton::clicked, this, [this, n = n] { TemplateClick(n); });
  }
  lbtmpOpenGraph->viewport()->installEventFilter(this);
}

// Disabling the list disables its viewport too, and eventFilter ignores disabled widgets, so this
// one call stops clicks and previews alike. A control added to the page that loads or replaces the
// graph belongs in this list.
void TemplatesPage::SetEditingEnabled(bool enabled) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{btnclika3, btnklika4, btnklika5, btnklika6, btpPetersen,
                                       btnKlika3x3, BtnOpenGraph, lbtmpOpenGraph})
    w->setEnabled(enabled);
}

// Passes the mouse events of the recent list and of the template buttons to their handlers. The
// events are not consumed, so the controls still select, press and repaint as usual.
bool TemplatesPage::eventFilter(QObject* watched, QEvent* event) {
  // A disabled control's events still pass its filters (Qt drops them later): a held list or
  // button must neither preview nor open.
  if (const auto* w = qobject_cast<QWidget*>(watched); w && !w->isEnabled())
    return TabPage::eventFilter(watched, event);
  const QEvent::Type type = event->type();
  if (watched == lbtmpOpenGraph->viewport()) {
    if (type == QEvent::MouseMove)
      lbtmpOpenGraphListBoxMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (type == QEvent::Leave)
      lbtmpOpenGraphMouseLeave();
    else if (type == QEvent::MouseButtonDblClick)
      lbtmpOpenGraphListBoxDblClick();
    return false;
  }
  // The property set in the constructor tells which template a button stands for, so a new
  // template button needs no branch here.
  const QVariant n = watched->property("uzTemplate");
  if (n.isValid()) {
    if (type == QEvent::MouseMove)
      TemplateMouseMove(n.toInt());
    else if (type == QEvent::Leave)
      lbtmpOpenGraphMouseLeave();
  }
  return TabPage::eventFilter(watched, event);
}

// --- Templates ---

PGraph TemplatesPage::MakeTemplate(int n) const {
  const GraphSwitches switches = host_.Switches();
  const bool directed = switches.directed;
  const bool weighted = switches.weighted;
  if (n == kTemplateK33) return CreateKlika33(host_.Settings(), directed, weighted);
  if (n == kTemplatePetersen) return CreatePetersen(host_.Settings(), directed, weighted);
  auto g = std::make_shared<TGraph>(host_.Settings());
  g->Create(n);
  return g;
}

void TemplatesPage::TemplateClick(int n) {
  if (host_.IsHeld()) return;
  if (!host_.ConfirmDiscard()) return;
  if (n == kTemplateK33 || n == kTemplatePetersen) {
    host_.ReplaceGraph(MakeTemplate(n));
    // The new graph is never a network; the switches follow it.
    host_.SyncSwitchesWithGraph();
  } else {
    // The complete graphs are built in place and keep the flags.
    host_.Graph()->Create(n);
  }
  host_.GraphChanged();
  // A template is made again at a click: leaving it loses nothing.
  host_.MarkSaved();
}

void TemplatesPage::TemplateMouseMove(int n) {
  // No preview while the graph is held: the drawing shows the graph being searched.
  if (host_.IsHeld()) return;
  host_.DrawPreview(*MakeTemplate(n));
}

void TemplatesPage::lbtmpOpenGraphMouseLeave() {
  host_.Redraw();
}

// --- Recent graphs and the open menu ---

void TemplatesPage::AddRecentGraph(const QString& filename) {
  // A file already listed keeps its place, so the order is that of adding, not of last use. Names
  // are compared as text: two spellings of one path make two entries.
  for (int i = 0; i < lbtmpOpenGraph->count(); ++i)
    if (lbtmpOpenGraph->item(i)->text().compare(filename, kFileNameCase) == 0) return;
  // takeItem hands the item over to the caller, so it must be deleted here. Removing before adding
  // keeps the list at ten.
  if (lbtmpOpenGraph->count() >= kRecentLimit) delete lbtmpOpenGraph->takeItem(0);
  lbtmpOpenGraph->addItem(filename);
}

void TemplatesPage::lbtmpOpenGraphListBoxMouseMove(const QPoint& viewportPos) {
  if (host_.IsHeld()) return;
  QListWidgetItem* item = lbtmpOpenGraph->itemAt(viewportPos);
  if (!item) {
    lbtmpOpenGraph->setToolTip(QString());
    host_.Redraw();
    return;
  }
  lbtmpOpenGraph->setToolTip(item->text());
  try {
    TGraph preview(host_.Settings());
    preview.Create(item->text().toStdString());
    BringIntoArea(preview);
    host_.DrawPreview(preview);
  } catch (const std::exception&) {
    host_.Redraw();
  }
}

void TemplatesPage::lbtmpOpenGraphListBoxDblClick() {
  if (host_.IsHeld()) return;
  QListWidgetItem* item = lbtmpOpenGraph->currentItem();
  if (!item || !item->isSelected()) return;
  OpenGraphFile(item->text());
}

void TemplatesPage::mnuOpenGraphClick() {
  if (host_.IsHeld()) return;
  const QString name = host_.Ui().OpenFileName(host_.Window(), QStringLiteral("Open"),
                                               Q(GraphFileFormat().filter), QString());
  if (name.isEmpty()) return;
  if (OpenGraphFile(name)) AddRecentGraph(name);
}

bool TemplatesPage::OpenGraphFile(const QString& name) {
  if (!host_.ConfirmDiscard()) return false;
  GraphFileOpen open;
  try {
    open = uz::OpenGraphFile(name.toStdString(), *host_.Graph());
  } catch (const std::exception&) {
    open.error = {.fault = ImportFault::kUnreadable};
  }
  if (open.error.fault != ImportFault::kNone) {
    QString text;
    if (open.error.fault == ImportFault::kNoGraph)
      text = QStringLiteral("Ошибка: файл «%1» не является файлом графа.").arg(name);
    else if (open.error.input == InputError::kTooLarge)
      text = QStringLiteral("Ошибка: файл «%1» больше %2 МБ.")
                 .arg(name)
                 .arg(kMaxGraphInputBytes >> 20);
    else
      text = QStringLiteral("Ошибка: файл «%1» не найден или не читается.").arg(name);
    host_.Ui().Message(host_.Window(), QMessageBox::Critical, QStringLiteral("Ошибка"), text);
    return false;
  }
  BringIntoArea(*host_.Graph());
  host_.SyncSwitchesWithGraph();
  host_.GraphChanged();
  host_.MarkSaved();
  const int read = host_.Graph()->ECount();
  if (read < open.declaredEdges)
    host_.Ui().Message(host_.Window(), QMessageBox::Warning, QStringLiteral("Ошибка"),
                       QStringLiteral("Файл «%1» прочитан не полностью: прочитано ребер %2 из %3.")
                           .arg(name)
                           .arg(read)
                           .arg(open.declaredEdges));
  return true;
}

void TemplatesPage::OpenFormat(const GraphFormat& format) {
  if (format.kind == GraphFormatKind::kGraphFile) return mnuOpenGraphClick();
  if (host_.IsHeld()) return;
  const QString name =
      host_.Ui().OpenFileName(host_.Window(), QStringLiteral("Open"), Q(format.filter), QString());
  if (name.isEmpty() || !host_.ConfirmDiscard()) return;
  // A file that cannot be read leaves the graph as it was; the message says why.
  const QString refusal = ReadPickedFile(format, name, *host_.Graph());
  if (!refusal.isEmpty()) {
    host_.ShowError(refusal);
    return;
  }
  // GraphML carries positions, which may lie outside the drawing area, and the switches' flags.
  if (FollowsReadGraph(format)) {
    BringIntoArea(*host_.Graph());
    host_.SyncSwitchesWithGraph();
  }
  host_.GraphChanged();
  // Like an opened graph, it is the one in its file: leaving it loses nothing.
  host_.MarkSaved();
}

}  // namespace uz::app
