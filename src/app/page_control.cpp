/*
 * Keeps the pages in a stacked widget and opens them through checkable buttons, with a page, its
 * button and its visibility flag sharing one index. `AddPage` grows all three together, and a
 * click goes through `SetCurrentIndex`, which refuses hidden, disabled and already open tabs.
 * Whatever changes the tabs shown or the size ends in `Arrange`, which places buttons and stack by
 * hand.
 */
#include "app/page_control.h"

#include <QResizeEvent>
#include <QStackedWidget>
#include <QToolButton>

namespace uz::app {

PageControl::PageControl(QWidget* parent) : QWidget(parent), stack_(new QStackedWidget(this)) {
  stack_->setObjectName("pages");
}

int PageControl::AddPage(QWidget* page, const QString& caption) {
  const int index = Count();
  stack_->addWidget(page);
  auto* tab = new QToolButton(this);
  tab->setObjectName("tab_" + page->objectName());
  tab->setText(caption);
  tab->setCheckable(true);
  tab->setAutoRaise(false);
  tab->setFocusPolicy(Qt::TabFocus);
  tab->setFixedSize(kTabWidth, kTabHeight);
  tab->setToolButtonStyle(Qt::ToolButtonTextOnly);
  connect(tab, &QToolButton::clicked, this, [this, index] {
    SetCurrentIndex(index);
    // A click on the tab that is open keeps it open.
    tabs_[static_cast<std::size_t>(index)]->setChecked(current_ == index);
  });
  tabs_.push_back(tab);
  visible_.push_back(true);
  // The first page opens without `CurrentChanged`; later pages leave the open one alone.
  if (current_ < 0) {
    current_ = index;
    tab->setChecked(true);
  }
  Arrange();
  return index;
}

QWidget* PageControl::Page(int index) const {
  return stack_->widget(index);
}

int PageControl::IndexOf(const QWidget* page) const {
  return stack_->indexOf(const_cast<QWidget*>(page));
}

void PageControl::SetCurrentIndex(int index) {
  if (index < 0 || index >= Count() || !visible_[static_cast<std::size_t>(index)] ||
      !IsTabEnabled(index) || index == current_)
    return;
  current_ = index;
  for (int i = 0; i < Count(); ++i) tabs_[static_cast<std::size_t>(i)]->setChecked(i == index);
  stack_->setCurrentIndex(index);
  emit CurrentChanged(index);
}

void PageControl::SetTabVisible(int index, bool visible) {
  visible_[static_cast<std::size_t>(index)] = visible;
  tabs_[static_cast<std::size_t>(index)]->setVisible(visible);
  Arrange();
}

bool PageControl::IsTabVisible(int index) const {
  return visible_[static_cast<std::size_t>(index)];
}

void PageControl::SetTabEnabled(int index, bool enabled) {
  tabs_[static_cast<std::size_t>(index)]->setEnabled(enabled);
  Page(index)->setEnabled(enabled);
}

// Qt also reports a button as disabled while a parent is, so no tab can be opened while the whole
// control is disabled.
bool PageControl::IsTabEnabled(int index) const {
  return tabs_[static_cast<std::size_t>(index)]->isEnabled();
}

QRect PageControl::PageArea() const {
  return stack_->geometry();
}

void PageControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

void PageControl::Arrange() {
  // At least one tab per column, or a control lower than one tab would divide by zero below.
  const int perColumn = std::max(1, height() / kTabHeight);
  int shown = 0;
  for (bool v : visible_) shown += v ? 1 : 0;
  // Rounds up: at height 400 a column holds 13 tabs, so 14 tabs need (14 + 12) / 13 = 2 columns.
  // Slot 13 then lands in column 1, row 0, at x = width - 200.
  const int columns = std::max(1, (shown + perColumn - 1) / perColumn);
  const int tabsLeft = width() - columns * kTabWidth;
  int slot = 0;
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    if (!visible_[i]) continue;
    // The first column is the rightmost one.
    const int column = slot / perColumn;
    const int row = slot % perColumn;
    tabs_[i]->move(width() - (column + 1) * kTabWidth, row * kTabHeight);
    ++slot;
  }
  stack_->setGeometry(0, 0, std::max(0, tabsLeft), height());
}

}  // namespace uz::app
