#include "app/start_options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include "app/main_frame.h"
#include "form/qt_text.h"
#include "form/talvera_view.h"

namespace talvera {

StartOptions ParseStartOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Qs("MORVA!NOVEL_SCR のスクリプトを吉里吉里/KAG3 のゲームプロジェクトに変換します。"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshots(
        QStringLiteral("screenshots"),
        Qs("各タブとダイアログの画像を <folder> に保存して終了します。"), QStringLiteral("folder"));
    parser.addOption(screenshots);
    parser.addPositionalArgument(
        QStringLiteral("script"),
        Qs("始めに開くスクリプト（「参照」で選んだときと同じく読み込みます）。"),
        QStringLiteral("[script]"));
    parser.process(arguments);

    StartOptions options;
    options.screenshotsFolder = parser.value(screenshots);
    if (const QStringList scripts = parser.positionalArguments(); !scripts.isEmpty())
        options.script = QFileInfo(scripts.constFirst()).absoluteFilePath();
    return options;
}

void OpenStartScript(CMainFrame& frame, const StartOptions& options) {
    if (!options.script.isEmpty())
        frame.View().OpenInputScript(QDir::toNativeSeparators(options.script));
}

}  // namespace talvera
