#pragma once
// The help window: the program's own HTML pages in a browser with back, forward and contents.

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <vector>

class QTextBrowser;
class QToolButton;

namespace uz::app {

/// A window that shows the help pages. Links between the pages are followed inside the window;
/// links to other places (web addresses) open in the system's browser.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  /// A window of its own; with an `owner` it closes and ends with the owner's window.
  explicit HelpWindow(QWidget* owner = nullptr);

  /// Shows `page` and makes it the contents page the "Содержание" button returns to; false,
  /// with nothing changed, when `page` is not a readable file.
  bool Open(const QString& page);

  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
  QToolButton* back_;
  QToolButton* forward_;
  QToolButton* home_;
  QUrl contents_;
};

/// The help windows of the program, one for each window that opens help: made on that
/// window's first page, reused for every page after it, and closed and ended with it.
class HelpWindows {
 public:
  /// Opens `page` in the help window of `owner` and brings it to the front; without an owner
  /// in a window of its own, ended when it is closed. False, with nothing made or changed,
  /// when `page` is not a readable file.
  bool Show(QWidget* owner, const QString& page);
  /// The help window of `owner`, or null when it has none open.
  HelpWindow* Of(const QWidget* owner) const;

 private:
  std::vector<QPointer<HelpWindow>> windows_;
};

}  // namespace uz::app
