/*
 * Shows entry lists and string grids through Qt models that share the report's data and make a
 * text only when the view asks for it. A list may start with part of its entries and grow through
 * ShowUpTo, which inserts rows, while SetList resets the whole model. ResultList turns mouse and
 * key events into signals for the window, and StringGrid shows its headers only when the grid has
 * fixed rows or columns.
 */
#include "app/result_list.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <climits>

namespace uz::app {

// --- EntryListModel ---

int EntryListModel::rowCount(const QModelIndex& parent) const {
  // Only the invisible root has rows; an entry has no children.
  if (parent.isValid()) return 0;
  // Qt counts rows in int, so a longer list is cut at INT_MAX for the view.
  return static_cast<int>(std::min<std::size_t>(shown_, INT_MAX));
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !list_ || !index.isValid() || index.row() >= rowCount()) return {};
  return QString::fromStdString(list_->Text(static_cast<std::size_t>(index.row())));
}

void EntryListModel::SetList(std::shared_ptr<const TEntryList> list, std::size_t shown) {
  beginResetModel();
  list_ = std::move(list);
  shown_ = list_ ? std::min(shown, list_->size()) : 0;
  endResetModel();
}

void EntryListModel::ShowUpTo(std::size_t shown) {
  if (!list_) return;
  const int before = rowCount();
  shown = std::min(shown, list_->size());
  // With 64 entries shown, a call with 50 changes nothing, while 192 inserts rows 64 to 191.
  if (shown <= shown_) return;
  const auto after = static_cast<int>(std::min<std::size_t>(shown, INT_MAX));
  // Beyond INT_MAX both counts are equal, and announcing an empty range to Qt would be wrong. The
  // new size must be stored between the begin and end calls.
  if (after > before) beginInsertRows(QModelIndex(), before, after - 1);
  shown_ = shown;
  if (after > before) endInsertRows();
}

// --- ResultList ---

ResultList::ResultList(QWidget* parent) : QListView(parent), model_(this) {
  setModel(&model_);
  setMouseTracking(true);
  // Every row has the height of one text line, so the view never measures all rows.
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QString ResultList::Text(int i) const {
  return model_.data(model_.index(i), Qt::DisplayRole).toString();
}

int ResultList::RowAt(const QPoint& viewportPos) const {
  const QModelIndex index = indexAt(viewportPos);
  return index.isValid() ? index.row() : -1;
}

int ResultList::CurrentRow() const {
  const QModelIndex index = currentIndex();
  // The current index survives clearing the selection, so a row counts only when it is selected
  // too.
  return index.isValid() && selectionModel()->isSelected(index) ? index.row() : -1;
}

PGraph ResultList::GraphAt(int row) const {
  const auto& list = model_.List();
  // count() covers only the rows shown so far, so entries not yet listed give null as well.
  if (!list || row < 0 || row >= count()) return nullptr;
  const auto i = static_cast<std::size_t>(row);
  return list->HasGraph(i) ? list->Graph(i) : nullptr;
}

void ResultList::SetList(std::shared_ptr<const TEntryList> list) {
  model_.SetList(std::move(list));
}

void ResultList::mouseMoveEvent(QMouseEvent* event) {
  QListView::mouseMoveEvent(event);
  emit Hovered(event->position().toPoint());
}

void ResultList::leaveEvent(QEvent* event) {
  QListView::leaveEvent(event);
  emit Left();
}

void ResultList::keyPressEvent(QKeyEvent* event) {
  // Sent before the base class moves the current row; in the other order listeners would get the
  // new row.
  emit KeyDown(CurrentRow());
  QListView::keyPressEvent(event);
}

void ResultList::mouseReleaseEvent(QMouseEvent* event) {
  QListView::mouseReleaseEvent(event);
  emit Released(event->button(), event->position().toPoint());
}

// --- GridModel ---

int GridModel::rowCount(const QModelIndex& parent) const {
  // Fixed rows are left out: a grid of 6 rows with 1 fixed has 5 model rows, and model row 0 reads
  // grid row 1.
  return parent.isValid() ? 0 : Grid().rows - Grid().fixedRows;
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Grid().cols - Grid().fixedCols;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  return QString::fromStdString(
      Grid().Cell(index.row() + Grid().fixedRows, index.column() + Grid().fixedCols));
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || section < 0) return {};
  if (orientation == Qt::Horizontal) {
    // Without a fixed row, row 0 is ordinary data and must not appear as a heading. With several,
    // only the first supplies headings.
    if (Grid().fixedRows == 0) return {};
    return QString::fromStdString(Grid().Cell(0, section + Grid().fixedCols));
  }
  if (Grid().fixedCols == 0) return {};
  return QString::fromStdString(Grid().Cell(section + Grid().fixedRows, 0));
}

void GridModel::SetGrid(std::shared_ptr<const TGrid> grid) {
  beginResetModel();
  grid_ = std::move(grid);
  endResetModel();
}

const TGrid& GridModel::Grid() const {
  // Stands in for a missing grid, so callers need no null check.
  static const TGrid kEmpty;
  return grid_ ? *grid_ : kEmpty;
}

// --- StringGrid ---

StringGrid::StringGrid(QWidget* parent) : QTableView(parent), model_(this) {
  setModel(&model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  horizontalHeader()->setDefaultSectionSize(32);
  horizontalHeader()->setMinimumSectionSize(16);
  verticalHeader()->setDefaultSectionSize(20);
  verticalHeader()->setMinimumSectionSize(16);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->hide();
  verticalHeader()->hide();
}

void StringGrid::SetGrid(std::shared_ptr<const TGrid> grid) {
  model_.SetGrid(std::move(grid));
  // Must follow the model's change, because FixedRows reads the grid now installed.
  horizontalHeader()->setVisible(FixedRows() > 0);
  verticalHeader()->setVisible(FixedCols() > 0);
}

QString StringGrid::Cell(int col, int row) const {
  // The arguments change places: callers give column first, the grid takes row first.
  return QString::fromStdString(model_.Grid().Cell(row, col));
}

}  // namespace uz::app
