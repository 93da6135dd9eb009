#pragma once
// The window's services for every result list of every page: the highlight of the entry
// under the mouse or the keys, the pop-up menus that save an entry's graph, its picture or
// the list, and the gradual listing of the long searches.

#include <QObject>
#include <QString>
#include <memory>

#include "core/model/graph.h"
#include "core/report/report.h"

class QMenu;
class QPoint;

namespace uz::app {

class PageHost;
class ResultList;

class ResultLists : public QObject {
  Q_OBJECT
 public:
  explicit ResultLists(PageHost& host);

  /// Connects `list` to the highlight on hover and gives it "Сохранить список…"; run for
  /// every result list of a page when the page is added.
  void Attach(ResultList* list);

  /// Mouse move over `list`: highlights the graph of the entry under the point, or draws
  /// the working graph alone below the last entry or over a message line.
  void LBRouteMouseMove(ResultList* list, const QPoint& viewportPos);
  /// The mouse left a result list: the plain drawing.
  void LbOstovMouseLeave();
  /// A key went down in `list` while entry `row` was current: highlights that entry.
  void LBRouteListBoxKeyUp(ResultList* list, int row);
  /// Makes a key in `list` highlight the entry that was current (LBMinOstov, lbSvaznost,
  /// lbDvusvyaz).
  void HighlightOnKeys(ResultList* list);
  /// Opens `menu` over the entry of `list` under the point (selecting it); clears the
  /// selection when no entry is there.
  void ListMenu(ResultList* list, QMenu* menu, const QPoint& viewportPos);

  /// A click on a long search's button while it runs: clears the flag of the phase that
  /// runs (the enumeration, then the listing); false when neither runs.
  static bool StopLongSearch(bool& searching, bool& listing);
  /// How a gradual listing ended: every entry shown, stopped by its button before the last,
  /// or the view emptied meanwhile (with the labels that describe it, by a refresh).
  enum class ListingEnd { kComplete, kStopped, kEmptied };
  /// Shows `list` in `view` in growing steps, processing messages before each step, while
  /// `listing` (set here, cleared at the end) stays true and the view still shows the list.
  /// No entry is added after a stop; every message round lays out at most a batch of rows.
  ListingEnd ListGradually(ResultList* view, const std::shared_ptr<const TEntryList>& list,
                           bool& listing);
  /// What follows the count of a long search's list: `captions::kListStopped` when the search
  /// or its listing was stopped, `AtLimit`'s mark when the search stopped at the result limit.
  static QString EndMark(const TEntryList& found, ListingEnd listed);

  /// Gives `list` its pop-up menu `name`, whose entries save the selected result's graph
  /// (`graphEntry`, captioned `graphText`) and its picture (`imageEntry`): a right-button
  /// release over an entry selects it and opens the menu.
  QMenu* SaveMenu(ResultList* list, const char* name, const char* graphEntry,
                  const QString& graphText, const char* imageEntry);
  /// Saves the current entry's graph of `list` as a graph file (it joins the recent graphs).
  void SaveResultGraph(ResultList* list);
  /// Saves the picture with the current entry of `list` highlighted (null: the plain one).
  void SaveResultImage(ResultList* list);
  /// Appends "Сохранить список…" to the menu `SaveMenu` gave `list`, or gives `list` a menu
  /// of that one entry.
  void SaveListMenu(ResultList* list);
  /// Saves the entries `list` shows as a UTF-8 text file, replaced whole: a line per entry as
  /// shown, followed by its edges for a list marked by `SaveListWithEdges`.
  void SaveResultList(ResultList* list);
  static void SaveListWithEdges(ResultList* list);

 private:
  /// The result graph of `list`'s current entry, or null.
  PGraph SelectedGraph(ResultList* list) const;

  PageHost& host_;
};

}  // namespace uz::app
