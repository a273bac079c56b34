// Dialogs answered by the test: every request is recorded, and the answers are taken from
// queues the test fills (an empty queue answers with a cancel, or No).
#pragma once

#include <QColor>
#include <QStringList>
#include <deque>
#include <functional>

#include "form/dialogs.h"

namespace talvera::testing {

class ScriptedDialogs : public Dialogs {
  public:
    std::deque<QString> files;    // answers of OpenFile and SaveFile
    std::deque<QString> folders;  // answers of ChooseFolder
    std::deque<QColor> colours;   // answers of ChooseColour
    std::deque<bool> answers;     // answers of AskYesNo

    // What was asked, one text each: "open:FILTER", "save:FILTER", "folder:TITLE", "colour",
    // "message:TEXT", "warning:TEXT", "ask:TEXT".
    QStringList requests;
    // Runs while a message box would be shown (to look at the form at that moment).
    std::function<void()> onMessage;

    QString OpenFile(QWidget*, const FileFilter& filter) override;
    QString SaveFile(QWidget*, const FileFilter& filter) override;
    QString ChooseFolder(QWidget*, const QString& title) override;
    QColor ChooseColour(QWidget*) override;
    void ShowMessage(QWidget*, const QString& text) override;
    void ShowWarning(QWidget*, const QString& text) override;
    bool AskYesNo(QWidget*, const QString& text) override;

    // The texts of the requests that start with the prefix, the prefix removed.
    QStringList RequestsOf(const QString& prefix) const;
};

}  // namespace talvera::testing
