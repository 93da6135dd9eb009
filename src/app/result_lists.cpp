#include "app/result_lists.h"

#include <QMenu>
#include <algorithm>
#include <exception>

#include "app/page_host.h"
#include "app/result_list.h"
#include "app/ui_host.h"
#include "app/widgets.h"
#include "core/captions.h"
#include "core/io/edge_list.h"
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

ResultLists::ResultLists(PageHost& host) : host_(host) {}

void ResultLists::Attach(ResultList* list) {
  connect(list, &ResultList::Hovered, this,
          [this, list](QPoint at) { LBRouteMouseMove(list, at); });
  connect(list, &ResultList::Left, this, [this] { LbOstovMouseLeave(); });
  SaveListMenu(list);
}

// --- List handlers ---

void ResultLists::LBRouteMouseMove(ResultList* list, const QPoint& viewportPos) {
  try {
    host_.Highlight(list->GraphAt(list->RowAt(viewportPos)));
  } catch (const std::exception&) {
    host_.Redraw();
  }
}

void ResultLists::LbOstovMouseLeave() {
  host_.Redraw();
}

void ResultLists::LBRouteListBoxKeyUp(ResultList* list, int row) {
  try {
    host_.Highlight(list->GraphAt(row));
  } catch (const std::exception&) {
    host_.Redraw();
  }
}

void ResultLists::HighlightOnKeys(ResultList* list) {
  connect(list, &ResultList::KeyDown, this,
          [this, list](int row) { LBRouteListBoxKeyUp(list, row); });
}

void ResultLists::ListMenu(ResultList* list, QMenu* menu, const QPoint& viewportPos) {
  const int row = list->RowAt(viewportPos);
  if (row < 0) {
    list->clearSelection();
    return;
  }
  list->selectionModel()->setCurrentIndex(list->Model().index(row),
                                          QItemSelectionModel::ClearAndSelect);
  host_.Ui().Popup(menu, host_.Ui().CursorPos());
}

PGraph ResultLists::SelectedGraph(ResultList* list) const {
  return list->GraphAt(list->CurrentRow());
}

// --- The long searches ---

bool ResultLists::StopLongSearch(bool& searching, bool& listing) {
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

ResultLists::ListingEnd ResultLists::ListGradually(ResultList* view,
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
    host_.PumpMessages();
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

QString ResultLists::EndMark(const TEntryList& found, ListingEnd listed) {
  if (listed == ListingEnd::kStopped || found.end == SearchEnd::kStopped)
    return QString::fromUtf8(captions::kListStopped);
  return AtLimit(found);
}

// --- Saving results ---

QMenu* ResultLists::SaveMenu(ResultList* list, const char* name, const char* graphEntry,
                             const QString& graphText, const char* imageEntry) {
  QMenu* menu = MakeMenu(host_, name);
  MenuEntry(menu, graphEntry, graphText, [this, list] { SaveResultGraph(list); });
  MenuEntry(menu, imageEntry, QStringLiteral("Сохранить изображение"),
            [this, list] { SaveResultImage(list); });
  connect(list, &ResultList::Released, this, [this, list, menu](Qt::MouseButton b, QPoint at) {
    if (b == Qt::RightButton) ListMenu(list, menu, at);
  });
  list->setProperty(kListMenuProperty, QVariant::fromValue(static_cast<QObject*>(menu)));
  return menu;
}

void ResultLists::SaveListMenu(ResultList* list) {
  auto* menu = qobject_cast<QMenu*>(list->property(kListMenuProperty).value<QObject*>());
  if (!menu) {
    menu = MakeMenu(host_, "popupSaveList");
    connect(list, &ResultList::Released, this, [this, list, menu](Qt::MouseButton b, QPoint at) {
      if (b == Qt::RightButton) ListMenu(list, menu, at);
    });
  }
  MenuEntry(menu, "mnuSaveList", QStringLiteral("Сохранить список…"),
            [this, list] { SaveResultList(list); });
}

void ResultLists::SaveListWithEdges(ResultList* list) {
  list->setProperty(kListEdgesProperty, true);
}

void ResultLists::SaveResultList(ResultList* list) {
  const std::shared_ptr<const TEntryList> entries = list->Model().List();
  if (!entries) return;
  const QString name =
      host_.Ui().SaveFileName(host_.Window(), kSaveTitle, kTextFilter, QStringLiteral("txt"));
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
    host_.ShowError(QString::fromUtf8(e.what()));
  }
}

void ResultLists::SaveResultGraph(ResultList* list) {
  if (const PGraph g = SelectedGraph(list)) host_.SaveGraphFile(*g);
}

void ResultLists::SaveResultImage(ResultList* list) {
  const PGraph g = list ? SelectedGraph(list) : nullptr;
  if (list && !g) return;
  const QString name =
      host_.Ui().SaveFileName(host_.Window(), kSaveTitle, kJpegFilter, QStringLiteral("jpg"));
  if (name.isEmpty()) return;
  if (g) g->Orgraph = host_.Graph()->Orgraph;
  try {
    SaveImage(*host_.Graph(), name.toStdString(), g.get());
  } catch (const std::exception& e) {
    host_.ShowError(QString::fromUtf8(e.what()));
  }
}

}  // namespace uz::app
