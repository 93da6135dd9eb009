/*
 * Shows HTML help pages in a browser window and keeps track of which help window belongs to which
 * owner. HelpWindows::Show drops pointers to destroyed windows, looks for the owner's window with
 * Of or makes one, and lets HelpWindow::Open check and load the page before anything is listed or
 * shown. Inside the window the browser's own signals drive the title and the state of the back and
 * forward buttons.
 */
#include "app/help_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace uz::app {

namespace {

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(text);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return button;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Узловик — помощь"));
  // Help left open must not keep the program running after its main window has closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(720, 560);

  back_ = MakeButton(this, "btnHelpBack", QStringLiteral("◀ Назад"));
  forward_ = MakeButton(this, "btnHelpForward", QStringLiteral("Вперёд ▶"));
  home_ = MakeButton(this, "btnHelpHome", QStringLiteral("Содержание"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(true);

  auto* bar = new QHBoxLayout;
  bar->addWidget(back_);
  bar->addWidget(forward_);
  bar->addWidget(home_);
  bar->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(browser_, 1);

  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(home_, &QToolButton::clicked, this, [this] { browser_->setSource(contents_); });
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Узловик — помощь")
                                   : QStringLiteral("Узловик — помощь: %1").arg(title));
  });
}

bool HelpWindow::Open(const QString& page) {
  const QFileInfo file(page);
  if (!file.isFile() || !file.isReadable()) return false;
  // The absolute path keeps the contents button working after the program changes its current
  // directory.
  contents_ = QUrl::fromLocalFile(file.absoluteFilePath());
  browser_->setSource(contents_);
  // A new contents page starts a new history.
  browser_->clearHistory();
  return true;
}

// A null owner matches the window made without one. An owned window that the user closed is only
// hidden, so it is still found here and Show brings it back.
HelpWindow* HelpWindows::Of(const QWidget* owner) const {
  for (const QPointer<HelpWindow>& window : windows_)
    if (window && window->parentWidget() == owner) return window;
  return nullptr;
}

bool HelpWindows::Show(QWidget* owner, const QString& page) {
  // Windows closed with their owners (or on their own) are gone from the list.
  std::erase_if(windows_, [](const QPointer<HelpWindow>& window) { return window.isNull(); });
  HelpWindow* window = Of(owner);
  const bool made = window == nullptr;
  if (made) window = new HelpWindow(owner);
  // The page is loaded before the window is listed, so a failure only has to delete a window made
  // just now; one that existed keeps its page.
  if (!window->Open(page)) {
    if (made) delete window;
    return false;
  }
  if (made) {
    windows_.emplace_back(window);
    // Without a parent nothing else would destroy the window; once closing deletes it, its
    // QPointer in the list turns null.
    if (!owner) window->setAttribute(Qt::WA_DeleteOnClose);
    // The first time beside the drawing, so that the graph stays in view.
    if (owner) window->move(owner->frameGeometry().topLeft() + QPoint(360, 24));
  }
  window->show();
  window->raise();
  window->activateWindow();
  return true;
}

}  // namespace uz::app
