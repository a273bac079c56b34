#include "app/talvera_app.h"

#include <QIcon>
#include <vector>

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "app/qt_translations.h"
#include "app/screenshots.h"
#include "app/start_options.h"
#include "base/file_system.h"
#include "form/system_dialogs.h"

namespace talvera {

namespace {

void NameTheProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("talvera"));
    QCoreApplication::setApplicationVersion(VersionNumber());
}

}  // namespace

CTalveraApp::CTalveraApp(int& argc, char** argv) : QApplication(argc, argv) {
    NameTheProgram();
    setWindowIcon(QIcon(QStringLiteral(":/talvera/talvera.png")));
    InstallJapaneseQtTranslations(*this);
}

std::optional<int> CTalveraApp::AnswerBeforeTheWindow(int argc, char** argv) {
    // Qt's core application needs no display: it reads the arguments as the system gives
    // them and speaks Qt's texts in Japanese, and it is gone before the window's application
    // is made. It gets a copy of the argument vector, which it may shorten.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    QCoreApplication core(count, arguments.data());
    NameTheProgram();
    InstallJapaneseQtTranslations(core);
    return AnswerWithoutWindow(QCoreApplication::arguments());
}

int CTalveraApp::Run() {
    const StartOptions options = ParseStartOptions(arguments());
    SystemDialogs dialogs;
    CMainFrame frame(dialogs, ProgramFolder());
    OpenStartScript(frame, options);
    if (!options.screenshotsFolder.isEmpty())
        return SaveScreenshots(frame, options.screenshotsFolder) ? 0 : 1;
    frame.show();
    return exec();
}

}  // namespace talvera
