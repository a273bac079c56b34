#include "app/talvera_app.h"

#include <QCommandLineParser>

#include "app/main_frame.h"
#include "app/screenshots.h"
#include "convert/file_system.h"
#include "form/system_dialogs.h"

namespace talvera {

CTalveraApp::CTalveraApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("talvera"));
    setApplicationVersion(QStringLiteral("1.08"));
}

int CTalveraApp::Run() {
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshots(
        QStringLiteral("screenshots"),
        QStringLiteral("Save a picture of every tab and of the about box into <folder>, then end."),
        QStringLiteral("folder"));
    parser.addOption(screenshots);
    parser.addPositionalArgument(QStringLiteral("script"),
                                 QStringLiteral("With --screenshots: a script to scan first."));
    parser.process(*this);

    SystemDialogs dialogs;
    CMainFrame frame(dialogs, ProgramFolder());
    if (parser.isSet(screenshots)) {
        const QStringList scripts = parser.positionalArguments();
        return SaveScreenshots(frame, parser.value(screenshots),
                               scripts.isEmpty() ? QString() : scripts.first())
                   ? 0
                   : 1;
    }
    frame.show();
    return exec();
}

}  // namespace talvera
