#pragma once
// The help window: the program's own HTML pages in a browser with back, forward and contents.

#include <QString>
#include <QUrl>
#include <QWidget>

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

/// The window the help belongs to: the active window, or, when none is active (no window
/// manager gives focus), the first visible top-level window; never a help window itself.
QWidget* HelpOwner();

/// Opens `page` in the help window of `owner` (made on the first call, reused afterwards) and
/// brings it to the front. False when `page` is not a readable file.
bool ShowHelp(QWidget* owner, const QString& page);

}  // namespace uz::app
