#pragma once
// Everything the window asks of the user or of the desktop goes through UiHost, so that
// tests answer the dialogs, menus and message boxes without a screen.

#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <optional>

#include "app/help_window.h"

class QMenu;
class QWidget;

namespace uz::app {

class UiHost {
 public:
  virtual ~UiHost() = default;

  /// The open dialog (existing files only) with Qt filter text such as "INI File (*.ini)";
  /// `start` preselects a file. The chosen name, or empty on cancel.
  virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                               const QString& start) = 0;
  /// The save dialog; a name typed without an extension gets `defaultSuffix`. Empty on
  /// cancel; an existing file is taken without asking.
  virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                               const QString& defaultSuffix) = 0;
  /// The number input box: the edited text on OK, `text` itself on Cancel.
  virtual QString InputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                             const QString& text) = 0;
  /// The same box telling Cancel apart: the edited text on OK, empty on Cancel.
  virtual std::optional<QString> InputNumber(QWidget* parent, const QString& caption,
                                             const QString& prompt, const QString& text) = 0;
  /// Shows the pop-up `menu` at the screen point `at` and runs the entry the user picks.
  virtual void Popup(QMenu* menu, const QPoint& at) = 0;
  /// A message box with one OK button.
  virtual void Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                       const QString& text) = 0;
  /// A question with the buttons "Да", "Нет" and "Отмена": QMessageBox::Yes, No or Cancel
  /// (Cancel also when the box is closed).
  virtual QMessageBox::StandardButton AskYesNoCancel(QWidget* parent, const QString& title,
                                                     const QString& text) = 0;
  /// Opens a document with the desktop's default program, a page of the program's own help
  /// (an ".html" file) in the help window of `parent`'s window; false when that failed.
  virtual bool OpenDocument(QWidget* parent, const QString& path) = 0;
  /// The mouse cursor's position on the screen.
  virtual QPoint CursorPos() = 0;
};

/// The real dialogs, menus and message boxes of Qt.
class QtUiHost : public UiHost {
 public:
  QString OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                       const QString& start) override;
  QString SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                       const QString& defaultSuffix) override;
  QString InputQuery(QWidget* parent, const QString& caption, const QString& prompt,
                     const QString& text) override;
  std::optional<QString> InputNumber(QWidget* parent, const QString& caption, const QString& prompt,
                                     const QString& text) override;
  void Popup(QMenu* menu, const QPoint& at) override;
  void Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
               const QString& text) override;
  QMessageBox::StandardButton AskYesNoCancel(QWidget* parent, const QString& title,
                                             const QString& text) override;
  bool OpenDocument(QWidget* parent, const QString& path) override;
  QPoint CursorPos() override;

 private:
  // The help windows this host opened, one for each window that asked.
  HelpWindows help_;
};

}  // namespace uz::app
