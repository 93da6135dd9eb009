/*
 * Answers the window's requests with Qt's modal dialogs, each of which blocks until the user is
 * done and hands back a plain value. A cancelled file dialog gives an empty name, while a
 * cancelled InputQuery gives back the text it was started with.
 */
#include "app/ui_host.h"

#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QUrl>

#include "app/help_window.h"

namespace uz::app {

QString QtUiHost::OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                               const QString& start) {
  // `start` may name a folder or a file: a folder is opened itself, while "a/b.ini" opens "a",
  // with the file preselected if it exists.
  const QFileInfo at(start);
  QFileDialog dialog(parent, title, at.isDir() ? start : at.path(), filter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (at.isFile()) dialog.selectFile(start);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

QString QtUiHost::SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                               const QString& defaultSuffix) {
  QFileDialog dialog(parent, title, QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(defaultSuffix);
  // Otherwise Qt would ask before accepting an existing name.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

QString QtUiHost::InputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                             const QString& text) {
  bool ok = false;
  const QString answer =
      QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, text, &ok);
  // A caller cannot tell Cancel from OK on unchanged text.
  return ok ? answer : text;
}

void QtUiHost::Popup(QMenu* menu, const QPoint& at) {
  // Blocks until the menu closes; the picked action's triggered handlers have run by then.
  menu->exec(at);
}

void QtUiHost::Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                       const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  box.exec();
}

bool QtUiHost::OpenDocument(const QString& path) {
  // The program's own help opens in its help window, which closes with the window in front.
  if (path.endsWith(QStringLiteral(".html"))) return ShowHelp(HelpOwner(), path);
  // The path is made absolute because a file URL for the desktop cannot depend on the program's
  // working directory.
  return QFileInfo::exists(path) &&
         QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QPoint QtUiHost::CursorPos() {
  return QCursor::pos();
}

}  // namespace uz::app
