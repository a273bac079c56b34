// The command line of the form program: "talvera [SCRIPT]", "talvera --screenshots FOLDER
// [SCRIPT]", "--help", "--version".
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace talvera {

class CMainFrame;

struct StartOptions {
    QString script;             // absolute path of the script to open, or empty
    QString screenshotsFolder;  // where --screenshots saves its pictures, or empty
};

// The usage error's exit status, the same as talvera-cli's.
constexpr int kExitUsage = 64;

// Answers what the command line asks for without a window, before the window's application
// is made (which needs a display): --help and --version print their text and end the process
// with status 0, as Qt does; an unknown option, or an option without its value, is named on
// one line of stderr and the answer is kExitUsage. Nothing when the form is to start. Qt's
// own options (-platform NAME, -style NAME, -reverse ...) are left for the application to
// take. Needs a QCoreApplication (which needs no display).
std::optional<int> AnswerWithoutWindow(const QStringList& arguments);

// Parses the arguments (the program's name first) once AnswerWithoutWindow has let the form
// start.
StartOptions ParseStartOptions(const QStringList& arguments);

// Opens the script of the command line as the input picker does: chosen and scanned.
void OpenStartScript(CMainFrame& frame, const StartOptions& options);

}  // namespace talvera
