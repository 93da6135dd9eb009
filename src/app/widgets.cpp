/*
 * Creates the named, fixed-place controls and menus that the pages share, and turns report data
 * into their texts and entries. The parent given to each control owns it.
 */
#include "app/widgets.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "app/page_host.h"
#include "app/result_list.h"
#include "app/skin.h"

namespace uz::app {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                  int h) {
  auto* label = Place(new QLabel(text, parent), name, x, y, w, h);
  label->setWordWrap(true);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                        int h) {
  return Place(new QPushButton(text, parent), name, x, y, w, h);
}

QMenu* MakeMenu(PageHost& host, const char* name) {
  auto* menu = new QMenu(host.Window());
  menu->setObjectName(name);
  // Registers the menu with the host's skinned controls, so menus made in another way would miss
  // the skin.
  host.Skinned().menus.push_back(menu);
  return menu;
}

QAction* MenuEntry(QMenu* menu, const char* name, const QString& text,
                   std::function<void()> handler) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  // An empty handler is left unconnected, as calling an empty std::function throws. With the
  // action as context, the connection ends when the action is deleted.
  if (handler) QObject::connect(action, &QAction::triggered, action, std::move(handler));
  return action;
}

StringGrid* MakeGrid(QWidget* parent, const char* name, int x, int y, int w, int h) {
  return Place(new StringGrid(parent), name, x, y, w, h);
}

QComboBox* MakeCombo(QWidget* parent, const char* name, int x, int y, int w, int h) {
  return Place(new QComboBox(parent), name, x, y, w, h);
}

QString AtLimit(const TEntryList& list) {
  return list.end == SearchEnd::kLimit ? QStringLiteral(" (предел)") : QString();
}

void FillVertexChoices(QComboBox* box, const TGraph& g, bool sorted) {
  box->clear();
  // The vertex number travels as item data: in a sorted box the row does not tell the vertex.
  for (const TVertexChoice& c : VertexChoices(g, sorted)) box->addItem(Q(c.text), c.vertex);
  // Qt makes the first item added to an empty box current, so the choice has to be cleared after
  // filling.
  box->setCurrentIndex(-1);
}

}  // namespace uz::app
