#pragma once
// A page control whose tabs stand in a column along its right side, each tab a fixed
// 100 × 30 button with its caption written horizontally; further columns are added to the
// left when the visible tabs do not fit one column.

#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

class QStackedWidget;
class QToolButton;

namespace uz::app {

class PageControl : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kTabWidth = 100;
  static constexpr int kTabHeight = 30;

  explicit PageControl(QWidget* parent = nullptr);

  /// Appends `page` with its tab captioned `caption`; returns its index.
  int AddPage(QWidget* page, const QString& caption);
  int Count() const { return static_cast<int>(tabs_.size()); }
  QWidget* Page(int index) const;
  QToolButton* Tab(int index) const { return tabs_[static_cast<std::size_t>(index)]; }
  int IndexOf(const QWidget* page) const;

  int CurrentIndex() const { return current_; }
  QWidget* CurrentPage() const { return current_ < 0 ? nullptr : Page(current_); }
  /// Shows the page (its tab must be visible); emits CurrentChanged when it changes.
  void SetCurrentIndex(int index);
  /// A hidden tab is never shown and takes no place in the column.
  void SetTabVisible(int index, bool visible);
  bool IsTabVisible(int index) const;
  /// A disabled tab cannot be opened; its page's controls are disabled too.
  void SetTabEnabled(int index, bool enabled);
  bool IsTabEnabled(int index) const;
  /// The area the pages take (the control minus the tab columns).
  QRect PageArea() const;

 signals:
  void CurrentChanged(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Arrange();

  QStackedWidget* stack_;
  std::vector<QToolButton*> tabs_;
  std::vector<bool> visible_;
  int current_ = -1;
};

}  // namespace uz::app
