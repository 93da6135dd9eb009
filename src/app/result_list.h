#pragma once
// The result lists and string grids of the analysis pages: views over the refresh's data
// (a TEntryList, a TGrid) that read texts only for the rows and cells on screen, so lists of
// millions of entries and grids of 10⁹ cells appear at once.

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QListView>
#include <QTableView>
#include <cstddef>
#include <memory>

#include "core/report/report.h"

namespace uz::app {

/// Rows of a TEntryList; shows its first `shown` entries (all unless told otherwise).
class EntryListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  /// Replaces the list; `shown` entries appear (clamped to the list's size).
  void SetList(std::shared_ptr<const TEntryList> list, std::size_t shown = SIZE_MAX);
  /// Shows more entries of the same list (never fewer).
  void ShowUpTo(std::size_t shown);
  void Clear() { SetList(nullptr); }
  const std::shared_ptr<const TEntryList>& List() const { return list_; }

 private:
  std::shared_ptr<const TEntryList> list_;
  std::size_t shown_ = 0;
};

/// A result list box: the entries of a TEntryList, reporting the mouse and key events the
/// window's list handlers need.
class ResultList : public QListView {
  Q_OBJECT
 public:
  explicit ResultList(QWidget* parent = nullptr);

  EntryListModel& Model() { return model_; }
  /// Number of entries shown.
  int count() const { return model_.rowCount(); }
  /// Text of entry i (from 0).
  QString Text(int i) const;
  /// The entry under a point of the viewport; −1 below the last entry.
  int RowAt(const QPoint& viewportPos) const;
  /// The current entry, or −1.
  int CurrentRow() const;
  /// The graph of entry `row` (built on demand); null for a message line or no entry.
  PGraph GraphAt(int row) const;
  /// Shows `list` whole (or nothing for null), dropping the selection.
  void SetList(std::shared_ptr<const TEntryList> list);
  void Clear() { SetList(nullptr); }

 signals:
  void Hovered(QPoint viewportPos);
  void Left();
  /// A key went down; `row` is the entry that was current before the key moved it.
  void KeyDown(int row);
  /// A mouse button was released over the list.
  void Released(Qt::MouseButton button, QPoint viewportPos);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  EntryListModel model_;
};

/// A TGrid, every grid of the pages (matrices, fundamental sets …): its fixed first row and
/// column become the table's headers, and a cell's text is made (`TGrid::cell`) only when
/// the view asks for it.
class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  /// Shows `grid` (nothing for null); the grid is shared with the report it belongs to.
  void SetGrid(std::shared_ptr<const TGrid> grid);
  const TGrid& Grid() const;

 private:
  std::shared_ptr<const TGrid> grid_;
};

/// A string grid: rows and columns numbered from 0 as in the grid, fixed cells drawn as
/// headers.
class StringGrid : public QTableView {
  Q_OBJECT
 public:
  explicit StringGrid(QWidget* parent = nullptr);

  void SetGrid(std::shared_ptr<const TGrid> grid);
  int RowCount() const { return model_.Grid().rows; }
  int ColCount() const { return model_.Grid().cols; }
  int FixedRows() const { return model_.Grid().fixedRows; }
  int FixedCols() const { return model_.Grid().fixedCols; }
  /// The text of cell (column, row); empty outside the grid.
  QString Cell(int col, int row) const;

 private:
  GridModel model_;
};

}  // namespace uz::app
