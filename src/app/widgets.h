#pragma once
// What every page builds its controls with, and the conversions from the report's data to
// the controls' texts and lists.

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "core/report/report.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace uz::app {

class PageHost;
class StringGrid;

/// Names `widget` (its objectName, the control's name) and places it at (x, y), w × h.
template <typename W>
W* Place(W* widget, const char* name, int x, int y, int w, int h) {
  widget->setObjectName(name);
  widget->setGeometry(x, y, w, h);
  return widget;
}

/// A word-wrapping label.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                  int h);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                        int h);
StringGrid* MakeGrid(QWidget* parent, const char* name, int x, int y, int w, int h);
QComboBox* MakeCombo(QWidget* parent, const char* name, int x, int y, int w, int h);
/// A pop-up menu of `host`'s window named `name`, which the window's skins dress.
QMenu* MakeMenu(PageHost& host, const char* name);
/// Appends the entry `name` to `menu`; `handler` (when given) runs when it is chosen.
QAction* MenuEntry(QMenu* menu, const char* name, const QString& text,
                   std::function<void()> handler);

inline QString Q(const std::string& text) {
  return QString::fromStdString(text);
}
inline QString Q(const char* text) {
  return QString::fromUtf8(text);
}

/// Put after a count or a list's caption when the list stopped at its result limit: it holds
/// the first results only.
QString AtLimit(const TEntryList& list);

/// A list (or grid) of a report's results as a shared pointer that keeps all of its owner
/// alive.
template <typename Owner, typename Item>
std::shared_ptr<const Item> KeptWith(const std::shared_ptr<Owner>& owner, const Item& item) {
  return std::shared_ptr<const Item>(owner, &item);
}

/// Refills a vertex choice with the vertices of g ("v1"…, the vertex number as its data),
/// sorted by text or in vertex order; no vertex is chosen afterwards.
void FillVertexChoices(QComboBox* box, const TGraph& g, bool sorted);

}  // namespace uz::app
