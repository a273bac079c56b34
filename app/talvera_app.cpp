#include "app/talvera_app.h"

#include <QIcon>

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "app/qt_translations.h"
#include "app/screenshots.h"
#include "app/start_options.h"
#include "base/file_system.h"
#include "form/system_dialogs.h"

namespace talvera {

CTalveraApp::CTalveraApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("talvera"));
    setApplicationVersion(VersionNumber());
    setWindowIcon(QIcon(QStringLiteral(":/talvera/talvera.png")));
    InstallJapaneseQtTranslations(*this);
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
