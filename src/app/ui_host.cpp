/*
 * Answers the window's requests for files, input, choices and documents with real Qt dialogs and
 * desktop services. The dialogs and the menu run modally, so a call returns only after the user
 * has answered, while events go on being processed. Cancelling comes back as an ordinary value,
 * which callers must check.
 */
#include "app/ui_host.h"

#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QUrl>

namespace uz::app {

QString QtUiHost::OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                               const QString& start) {
  const QFileInfo at(start);
  // A directory in `start` is opened itself, otherwise the directory part of the path:
  // "/data/a.ini" opens "/data". The file is preselected below only if it exists.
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
  // With the suffix "ini", a typed "net" comes back as "net.ini".
  dialog.setDefaultSuffix(defaultSuffix);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

QString QtUiHost::InputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                             const QString& text) {
  // Cancel and an unchanged OK give the same result here; a caller that must tell them apart uses
  // InputNumber.
  return InputNumber(parent, caption, prompt, text).value_or(text);
}

// The text is returned as typed, without a check that it is a number, so parsing is the caller's
// work. OK on an empty box gives an empty string, not nullopt.
std::optional<QString> QtUiHost::InputNumber(QWidget* parent, const QString& caption,
                                             const QString& prompt, const QString& text) {
  bool ok = false;
  const QString answer =
      QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, text, &ok);
  if (!ok) return std::nullopt;
  return answer;
}

void QtUiHost::Popup(QMenu* menu, const QPoint& at) {
  // Blocks until the menu closes; the chosen entry acts through its own triggered signal, so the
  // result of exec is not needed.
  menu->exec(at);
}

void QtUiHost::Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                       const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  box.exec();
}

QMessageBox::StandardButton QtUiHost::AskYesNoCancel(QWidget* parent, const QString& title,
                                                     const QString& text) {
  QMessageBox box(QMessageBox::Question, title, text,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  // Sets the captions directly, so they do not depend on a Qt translation being loaded.
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  const int answer = box.exec();
  // Any result other than Yes or No counts as Cancel, so closing the box never passes for an
  // answer.
  return answer == QMessageBox::Yes || answer == QMessageBox::No
             ? static_cast<QMessageBox::StandardButton>(answer)
             : QMessageBox::Cancel;
}

bool QtUiHost::OpenDocument(QWidget* parent, const QString& path) {
  // The program's own help opens in its help window, which closes with the window that asked.
  if (path.endsWith(QStringLiteral(".html")))
    return help_.Show(parent ? parent->window() : nullptr, path);
  // A missing file fails here without asking the desktop. The path is made absolute because a file
  // URL has no working directory to resolve it against.
  return QFileInfo::exists(path) &&
         QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QPoint QtUiHost::CursorPos() {
  return QCursor::pos();
}

}  // namespace uz::app
