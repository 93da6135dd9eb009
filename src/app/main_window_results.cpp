// The main window's part in every result list: the highlight on hover and keys, the list
// menus, the listing of the long searches and the saving of results.

#include <QMenu>
#include <algorithm>
#include <exception>

#include "app/form_internal.h"
#include "app/main_window.h"
#include "app/pages/templates_page.h"
#include "app/result_list.h"
#include "app/ui_host.h"
#include "app/widgets.h"
#include "core/captions.h"
#include "core/edge_list.h"
#include "core/graph_format.h"
#include "render/save_image.h"

namespace uz::app {

namespace {

// Rows the listing adds in its first step; each step doubles it up to kListStepMax, so a
// long list appears in a few dozen steps and can still be stopped between them.
constexpr std::size_t kListStepFirst = 64;
constexpr std::size_t kListStepMax = std::size_t{1} << 16;
// Rows a long list's view lays out per message round (about 1 ms).
constexpr int kLayoutBatch = 1 << 15;

const QString kSaveTitle = QStringLiteral("Save file");
const QString kJpegFilter = QStringLiteral("JPEG (*.jpg)");
const QString kTextFilter = QStringLiteral("Text (*.txt)");

// The menu `SaveMenu` gave a list, and the mark of the lists saved with their edges.
constexpr const char* kListMenuProperty = "uzListMenu";
constexpr const char* kListEdgesProperty = "uzListEdges";

}  // namespace

// --- List handlers ---

void TForm1::LBRouteMouseMove(ResultList* list, const QPoint& viewportPos) {
  try {
    Highlight(list->GraphAt(list->RowAt(viewportPos)));
  } catch (const std::exception&) {
    Redraw();
  }
}

void TForm1::LbOstovMouseLeave() {
  Redraw();
}

void TForm1::LBRouteListBoxKeyUp(ResultList* list, int row) {
  try {
    Highlight(list->GraphAt(row));
  } catch (const std::exception&) {
    Redraw();
  }
}

void TForm1::HighlightOnKeys(ResultList* list) {
  connect(list, &ResultList::KeyDown, this,
          [this, list](int row) { LBRouteListBoxKeyUp(list, row); });
}

void TForm1::ListMenu(ResultList* list, QMenu* menu, const QPoint& viewportPos) {
  const int row = list->RowAt(viewportPos);
  if (row < 0) {
    list->clearSelection();
    return;
  }
  list->selectionModel()->setCurrentIndex(list->Model().index(row),
                                          QItemSelectionModel::ClearAndSelect);
  host_.Popup(menu, host_.CursorPos());
}

PGraph TForm1::SelectedGraph(ResultList* list) const {
  return list->GraphAt(list->CurrentRow());
}

// --- The long searches ---

bool TForm1::StopLongSearch(bool& searching, bool& listing) {
  if (searching) {
    searching = false;
    return true;
  }
  if (listing) {
    listing = false;
    return true;
  }
  return false;
}

TForm1::ListingEnd TForm1::ListGradually(ResultList* view,
                                         const std::shared_ptr<const TEntryList>& list,
                                         bool& listing) {
  listing = true;
  // A view that lays out in one pass lays out every row shown again after each step, which
  // keeps the waiting messages (a stop among them) ~40 ns per row shown; in batches each
  // message round lays out a bounded part.
  view->setLayoutMode(QListView::Batched);
  view->setBatchSize(kLayoutBatch);
  view->Model().SetList(list, 0);
  const std::size_t total = list->size();
  std::size_t shown = 0;
  std::size_t step = kListStepFirst;
  ListingEnd end = ListingEnd::kComplete;
  do {
    PumpMessages();
    if (view->Model().List() != list) {
      end = ListingEnd::kEmptied;
      break;
    }
    if (!listing) {
      if (shown < total) end = ListingEnd::kStopped;
      break;
    }
    shown = std::min(total, shown + step);
    view->Model().ShowUpTo(shown);
    step = std::min(step * 2, kListStepMax);
  } while (shown < total);
  listing = false;
  // What was listed is laid out at once, so the view answers for every row from now on.
  view->setLayoutMode(QListView::SinglePass);
  view->doItemsLayout();
  return end;
}

QString TForm1::EndMark(const TEntryList& found, ListingEnd listed) {
  if (listed == ListingEnd::kStopped || found.end == SearchEnd::kStopped)
    return QString::fromUtf8(captions::kListStopped);
  return AtLimit(found);
}

// --- Saving results ---

QMenu* TForm1::SaveMenu(ResultList* list, const char* name, const char* graphEntry,
                        const QString& graphText, const char* imageEntry) {
  QMenu* menu = MakeMenu(name);
  MenuEntry(menu, graphEntry, graphText, [this, list] { SaveResultGraph(list); });
  MenuEntry(menu, imageEntry, QStringLiteral("Сохранить изображение"),
            [this, list] { SaveResultImage(list); });
  connect(list, &ResultList::Released, this, [this, list, menu](Qt::MouseButton b, QPoint at) {
    if (b == Qt::RightButton) ListMenu(list, menu, at);
  });
  list->setProperty(kListMenuProperty, QVariant::fromValue(static_cast<QObject*>(menu)));
  return menu;
}

void TForm1::SaveListMenu(ResultList* list) {
  auto* menu = qobject_cast<QMenu*>(list->property(kListMenuProperty).value<QObject*>());
  if (!menu) {
    menu = MakeMenu("popupSaveList");
    connect(list, &ResultList::Released, this, [this, list, menu](Qt::MouseButton b, QPoint at) {
      if (b == Qt::RightButton) ListMenu(list, menu, at);
    });
  }
  MenuEntry(menu, "mnuSaveList", QStringLiteral("Сохранить список…"),
            [this, list] { SaveResultList(list); });
}

void TForm1::SaveListWithEdges(ResultList* list) {
  list->setProperty(kListEdgesProperty, true);
}

void TForm1::SaveResultList(ResultList* list) {
  const std::shared_ptr<const TEntryList> entries = list->Model().List();
  if (!entries) return;
  const QString name = host_.SaveFileName(this, kSaveTitle, kTextFilter, QStringLiteral("txt"));
  if (name.isEmpty()) return;
  const bool withEdges = list->property(kListEdgesProperty).toBool();
  const std::size_t shown = static_cast<std::size_t>(list->count());
  std::string text;
  for (std::size_t i = 0; i < shown; ++i) {
    text += withEdges ? EntryTextWithEdges(*entries, i) : entries->Text(i);
    text += '\n';
  }
  try {
    SaveTextFile(name.toStdString(), text);
  } catch (const std::exception& e) {
    ShowError(QString::fromUtf8(e.what()));
  }
}

bool TForm1::SaveGraphFile(const TGraph& g) {
  const QString name = host_.SaveFileName(this, kSaveTitle, Q(GraphFileFormat().filter),
                                          Q(GraphFileFormat().extension));
  if (name.isEmpty()) return false;
  try {
    SaveGraphFormat(GraphFileFormat(), g, name.toStdString());
  } catch (const std::exception& e) {
    // A file that was not written is said so, and does not join the recent graphs.
    ShowError(QString::fromUtf8(e.what()));
    return false;
  }
  Page<TemplatesPage>().AddRecentGraph(name);
  return true;
}

void TForm1::btnSaveGraphClick() {
  if (SaveGraphFile(*MainGraph)) MarkSaved();
}

void TForm1::SaveFormat(const GraphFormat& format) {
  if (format.kind == GraphFormatKind::kGraphFile) return btnSaveGraphClick();
  const QString name = host_.SaveFileName(this, kSaveTitle, Q(format.filter), Q(format.extension));
  if (name.isEmpty()) return;
  try {
    SaveGraphFormat(format, *MainGraph, name.toStdString());
  } catch (const std::exception& e) {
    ShowError(QString::fromUtf8(e.what()));
  }
}

void TForm1::SaveResultGraph(ResultList* list) {
  if (const PGraph g = SelectedGraph(list)) SaveGraphFile(*g);
}

void TForm1::SaveResultImage(ResultList* list) {
  const PGraph g = list ? SelectedGraph(list) : nullptr;
  if (list && !g) return;
  const QString name = host_.SaveFileName(this, kSaveTitle, kJpegFilter, QStringLiteral("jpg"));
  if (name.isEmpty()) return;
  if (g) g->Orgraph = MainGraph->Orgraph;
  try {
    SaveImage(*MainGraph, name.toStdString(), g.get());
  } catch (const std::exception& e) {
    ShowError(QString::fromUtf8(e.what()));
  }
}

void TForm1::N2Click() {
  SaveResultImage(nullptr);
}

}  // namespace uz::app
