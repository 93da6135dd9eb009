#pragma once
// The window's side of the registry of graph formats (core/graph_format.h): the entries of
// the open and save menus, and the reading of a file the user picked.

#include <QString>
#include <functional>

#include "core/io/graph_format.h"

class QMenu;

namespace uz::app {

/// What a menu entry of a format does: it is given the format's row.
using FormatAction = std::function<void(const GraphFormat&)>;

/// Appends to `menu` an entry for every format, named `openEntry` and captioned with the
/// format's name, in the order of `menuPosition`; choosing one calls `open` with its row.
void AddOpenEntries(QMenu* menu, const FormatAction& open);

/// Appends to `menu` an entry for every format with a `saveEntry`, captioned `saveText`, in
/// the order of `menuPosition`; choosing one calls `save` with its row.
void AddSaveEntries(QMenu* menu, const FormatAction& save);

/// Reads the file `name` the user picked in `format` (not the graph file) into g. Empty when
/// it was read; otherwise the message for the user, g unchanged: "Ошибка", and for a text
/// import the fault on a second line ("Ошибка\nНеверная запись, строка 2"). O(file size).
QString ReadPickedFile(const GraphFormat& format, const QString& name, TGraph& g);

/// True when a graph read in `format` is brought into the drawing area and the switches
/// follow its flags: every text import and the graph file; a matrix keeps the switches' flags
/// and the circle's places. O(1).
bool FollowsReadGraph(const GraphFormat& format);

}  // namespace uz::app
