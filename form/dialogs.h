// The standard dialogs the form opens: file, folder and colour choices and message boxes.
// They go through this one interface so that tests can answer them.
#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace talvera {

// One filter of a file dialog: its description as the user reads it ("ﾃｷｽﾄﾌｧｲﾙ (*.txt)"),
// its patterns separated by ";" and the extension given to a name typed without one.
struct FileFilter {
    const char* descriptionUtf8;
    const char* patterns;
    const char* defaultSuffix;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // The chosen file's full path, or an empty text on cancel.
    virtual QString OpenFile(QWidget* parent, const FileFilter& filter) = 0;
    // Asks before overwriting an existing file.
    virtual QString SaveFile(QWidget* parent, const FileFilter& filter) = 0;
    // The chosen folder, or an empty text on cancel.
    virtual QString ChooseFolder(QWidget* parent, const QString& title) = 0;
    // The chosen colour, or an invalid colour on cancel.
    virtual QColor ChooseColour(QWidget* parent) = 0;
    // Boxes captioned with the application name ("talvera").
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // A message about something the user should put right (with a warning icon).
    virtual void ShowWarning(QWidget* parent, const QString& text) = 0;
    // True for Yes. No is the default answer: Enter or Escape alone never says Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& text) = 0;
};

// The caption of every message box.
QString ApplicationCaption();

}  // namespace talvera
