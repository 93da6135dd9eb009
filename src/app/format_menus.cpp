/*
 * Builds the open and save menus from the table of graph formats and reads the file picked through
 * them. Each entry hands its format's row to the caller's action, so a new row in the table gets
 * its entry without changes here. Reading turns failures and exceptions into a message, with an
 * empty string as the sign of success.
 */
#include "app/format_menus.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <exception>
#include <vector>

#include "app/widgets.h"

namespace uz::app {

namespace {

// The formats in the order of the window's menus.
std::vector<const GraphFormat*> MenuOrder() {
  std::vector<const GraphFormat*> rows;
  for (const GraphFormat& format : GraphFormats()) rows.push_back(&format);
  std::sort(rows.begin(), rows.end(), [](const GraphFormat* a, const GraphFormat* b) {
    // The sort is not stable, so rows sharing a `menuPosition` would have no fixed order.
    return a->menuPosition < b->menuPosition;
  });
  return rows;
}

void AddEntry(QMenu* menu, const char* name, const char* text, const GraphFormat& format,
              const FormatAction& action) {
  QAction* entry = menu->addAction(Q(text));
  entry->setObjectName(name);
  // The handler owns a copy of the action but just a reference to the row, so the table must
  // outlive the menu.
  QObject::connect(entry, &QAction::triggered, menu, [action, &format] { action(format); });
}

}  // namespace

void AddOpenEntries(QMenu* menu, const FormatAction& open) {
  for (const GraphFormat* format : MenuOrder())
    AddEntry(menu, format->openEntry, format->name, *format, open);
}

void AddSaveEntries(QMenu* menu, const FormatAction& save) {
  for (const GraphFormat* format : MenuOrder())
    if (format->saveEntry) AddEntry(menu, format->saveEntry, format->saveText, *format, save);
}

QString ReadPickedFile(const GraphFormat& format, const QString& name, TGraph& g) {
  ImportError error;
  try {
    if (ReadGraphFormatFile(format, g, name.toStdString(), &error)) return {};
  } catch (const std::exception&) {
    error = {};  // out of memory: refused without a reason
  }
  // The matrices give no reason; their refusal is the bare word.
  const std::string why =
      format.kind == GraphFormatKind::kImport ? ImportErrorText(error) : std::string();
  return why.empty() ? QStringLiteral("Ошибка") : QStringLiteral("Ошибка\n%1").arg(Q(why));
}

bool FollowsReadGraph(const GraphFormat& format) {
  return format.kind != GraphFormatKind::kMatrix;
}

}  // namespace uz::app
