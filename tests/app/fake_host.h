/*
 * Replaces real dialogs, menus and questions, so that tests run without a user. A call that needs
 * an answer first records its arguments and then takes the front of the matching queue, so answers
 * must be queued before the gesture and in the order they are used. An empty queue fails the test
 * for dialogs, input boxes and questions, while a menu without a choice simply closes. Popup
 * triggers the chosen action itself, so everything the action does, further dialogs included, is
 * over before it returns.
 */
#pragma once
// A UiHost that answers from scripts and records what the window asked.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/ui_host.h"

namespace uz::app::testing_support {

class FakeHost : public UiHost {
 public:
  struct Dialog {
    QString title, filter, start;
  };
  // Here text is what the box was prefilled with, not what was typed.
  struct Input {
    QString caption, prompt, text;
  };
  struct Entry {
    QString text;
    bool enabled;
  };
  // A snapshot: texts and enabled states are copied when the menu opens, so later changes to the
  // actions don't alter the record.
  struct PopupCall {
    QString menu;
    QPoint at;
    // Sorted by object name, so the order within the menu is not kept; entries without a name are
    // left out.
    std::map<QString, Entry> entries;  // by entry name
  };
  struct Document {
    QWidget* parent;
    QString path;
  };
  struct Box {
    QMessageBox::Icon icon;
    QString title, text;
  };

  std::deque<QString> openAnswers;   // "" = cancel
  std::deque<QString> saveAnswers;   // "" = cancel
  std::deque<QString> inputAnswers;  // the text typed; "\x1b" = Cancel
  std::deque<QString> menuChoices;   // entry name, "" = close the menu

  std::deque<QMessageBox::StandardButton> askAnswers;  // Yes, No or Cancel
  // The same result for every call, unlike the queued answers.
  bool openDocumentResult = false;
  QPoint cursor{500, 300};

  std::vector<Dialog> opens, saves;
  std::vector<Input> inputs;
  std::vector<PopupCall> popups;
  std::vector<Box> messages;
  std::vector<Box> questions;
  std::vector<Document> documents;

  QString OpenFileName(QWidget*, const QString& title, const QString& filter,
                       const QString& start) override {
    opens.push_back({title, filter, start});
    return Take(openAnswers, "open dialog");
  }
  QString SaveFileName(QWidget*, const QString& title, const QString& filter,
                       const QString&) override {
    // The proposed file name is not recorded: start stays empty for save dialogs.
    saves.push_back({title, filter, {}});
    return Take(saveAnswers, "save dialog");
  }
  QString InputQuery(QWidget*, const QString& caption, const QString& prompt,
                     const QString& text) override {
    // Shares the record and the queue with InputNumber. Cancel gives back the text passed in, so
    // the caller sees the old value.
    return InputNumber(nullptr, caption, prompt, text).value_or(text);
  }
  std::optional<QString> InputNumber(QWidget*, const QString& caption, const QString& prompt,
                                     const QString& text) override {
    inputs.push_back({caption, prompt, text});
    const QString answer = Take(inputAnswers, "input box");
    if (answer == QStringLiteral("\x1b")) return std::nullopt;
    return answer;
  }
  void Popup(QMenu* menu, const QPoint& at) override {
    PopupCall call{menu->objectName(), at, {}};
    for (QAction* a : menu->actions())
      if (!a->objectName().isEmpty()) call.entries[a->objectName()] = {a->text(), a->isEnabled()};
    // Recorded before the choice runs, so menus opened by the action itself come later in the
    // list.
    popups.push_back(call);
    if (menuChoices.empty()) return;
    const QString choice = menuChoices.front();
    // Removed before the action is triggered, so that a menu opened by that action gets the next
    // choice.
    menuChoices.pop_front();
    if (choice.isEmpty()) return;
    for (QAction* a : menu->actions())
      if (a->objectName() == choice) {
        a->trigger();
        return;
      }
    ADD_FAILURE() << "menu " << menu->objectName().toStdString() << " has no entry "
                  << choice.toStdString();
  }
  void Message(QWidget*, QMessageBox::Icon icon, const QString& title,
               const QString& text) override {
    messages.push_back({icon, title, text});
  }
  QMessageBox::StandardButton AskYesNoCancel(QWidget*, const QString& title,
                                             const QString& text) override {
    questions.push_back({QMessageBox::Question, title, text});
    if (askAnswers.empty()) {
      ADD_FAILURE() << "unexpected question " << text.toStdString();
      // Unlike Take, this does not throw: the failure is noted and the window goes on as if the
      // user had cancelled.
      return QMessageBox::Cancel;
    }
    const QMessageBox::StandardButton answer = askAnswers.front();
    askAnswers.pop_front();
    return answer;
  }
  bool OpenDocument(QWidget* parent, const QString& path) override {
    documents.push_back({parent, path});
    return openDocumentResult;
  }
  QPoint CursorPos() override { return cursor; }

  std::vector<QString> MenuNames() const {
    std::vector<QString> names;
    for (const PopupCall& p : popups) names.push_back(p.menu);
    return names;
  }

 private:
  // Takes answers strictly from the front; what names the dialog in the failure text.
  static QString Take(std::deque<QString>& answers, const char* what) {
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected " << what;
      // Ends a dialog loop that would otherwise ask forever.
      throw std::runtime_error(std::string("unexpected ") + what);
    }
    QString a = answers.front();
    answers.pop_front();
    return a;
  }
};

}  // namespace uz::app::testing_support
