// The command line of the form program: "talvera [SCRIPT]", "talvera --screenshots FOLDER
// [SCRIPT]", "--help", "--version".
#pragma once

#include <QString>
#include <QStringList>

namespace talvera {

class CMainFrame;

struct StartOptions {
    QString script;             // absolute path of the script to open, or empty
    QString screenshotsFolder;  // where --screenshots saves its pictures, or empty
};

// Parses the arguments (the program's name first). --help and --version print their text
// and end the process, as an unknown option does with its message.
StartOptions ParseStartOptions(const QStringList& arguments);

// Opens the script of the command line as the input picker does: chosen and scanned.
void OpenStartScript(CMainFrame& frame, const StartOptions& options);

}  // namespace talvera
