// The application: one per process, speaking Japanese down to Qt's own dialogs. Starts the
// main window (with the script of the command line chosen), or with "--screenshots FOLDER"
// saves pictures of the window and its dialogs into FOLDER and ends.
#pragma once

#include <QApplication>
#include <optional>

namespace talvera {

class CTalveraApp : public QApplication {
    Q_OBJECT
  public:
    CTalveraApp(int& argc, char** argv);

    // Answers --help, --version and a mistyped option before the application is made, so
    // that they need no display (AnswerWithoutWindow): the exit status, or nothing when the
    // application is to start.
    static std::optional<int> AnswerBeforeTheWindow(int argc, char** argv);

    int Run();
};

}  // namespace talvera
