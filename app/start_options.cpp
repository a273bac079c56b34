/*
 * Reads the command line in two passes that share DefineCommandLine, so both accept the same
 * options. AnswerWithoutWindow comes first, when Qt's own options may still be in the list, and
 * sets them aside through WithoutQtOptions. ParseStartOptions follows with the arguments the
 * application has left and fills StartOptions, whose script OpenStartScript hands to the view.
 */
#include "app/start_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/main_frame.h"
#include "form/qt_text.h"
#include "form/talvera_view.h"

namespace talvera {

namespace {

// The description, the options and the script; the option --screenshots is returned.
QCommandLineOption DefineCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        Qs("MORVA!NOVEL_SCR のスクリプトを吉里吉里/KAG3 のゲームプロジェクトに変換します。"));
    parser.addHelpOption();
    parser.addVersionOption();
    // The value name given last makes the option require a value, so "--screenshots" alone is an
    // error.
    const QCommandLineOption screenshots(
        QStringLiteral("screenshots"),
        Qs("各タブとダイアログの画像を <folder> に保存して終了します。"), QStringLiteral("folder"));
    parser.addOption(screenshots);
    parser.addPositionalArgument(
        QStringLiteral("script"),
        Qs("始めに開くスクリプト（「参照」で選んだときと同じく読み込みます）。"),
        QStringLiteral("[script]"));
    return screenshots;
}

// Qt's own options, which the application takes out of the command line before the form
// reads it: those of QGuiApplication (with X11's), QApplication and QCoreApplication, as Qt
// documents them. Qt reads them with one dash or two.
struct QtOption {
    const char* name;
    bool takesValue;  // the next argument, or after "="
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"geometry", true},
    {"title", true},           {"icon", true},
    {"display", true},         {"name", true},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"qmljsdebugger", true},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

// The arguments without Qt's own options and their values.
QStringList WithoutQtOptions(const QStringList& arguments) {
    // For example, "talvera -style fusion -reverse story.txt" leaves "talvera story.txt".
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The first argument is the program's name and is kept whatever it looks like; a lone "-"
        // is no option and is kept too.
        if (i > 0 && argument.size() > 1 && argument.startsWith(QLatin1Char('-'))) {
            const QString word = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
            // "--style=fusion" gives the word "style=fusion", equals 5 and the name "style"; its
            // value is in the same argument, so the next one is not skipped.
            const qsizetype equals = word.indexOf(QLatin1Char('='));
            const QString name = equals < 0 ? word : word.left(equals);
            const auto qtOption =
                std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                             [&name](const QtOption& o) { return name == QLatin1String(o.name); });
            if (qtOption != std::end(kQtOptions)) {
                // Skips the separate value as well, or "fusion" after "-style" would be taken for
                // the script. If the value is missing at the end, the index passes the size and
                // the loop ends.
                if (qtOption->takesValue && equals < 0)
                    ++i;
                continue;
            }
        }
        // Unknown options are kept, so that the parser can name them.
        kept.append(argument);
    }
    return kept;
}

}  // namespace

std::optional<int> AnswerWithoutWindow(const QStringList& arguments) {
    QCommandLineParser parser;
    DefineCommandLine(parser);
    const QStringList ours = WithoutQtOptions(arguments);
    // parse() reports an error and returns, where process() would end the process with its own
    // status instead of kExitUsage.
    if (!parser.parse(ours)) {
        const QString line =
            QCoreApplication::applicationName() + QStringLiteral(": ") + parser.errorText();
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        return kExitUsage;
    }
    // addHelpOption defines --help-all too, so all three names are known to the parser.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
        parser.isSet(QStringLiteral("version")))
        parser.process(ours);  // prints and ends the process
    return std::nullopt;
}

StartOptions ParseStartOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption screenshots = DefineCommandLine(parser);
    // Ends the process on a wrong option, which AnswerWithoutWindow has already turned away by
    // now.
    parser.process(arguments);

    StartOptions options;
    options.screenshotsFolder = parser.value(screenshots);
    // The first script counts and further ones are ignored. A relative name is resolved against
    // the folder current at this moment.
    if (const QStringList scripts = parser.positionalArguments(); !scripts.isEmpty())
        options.script =
            QDir::toNativeSeparators(QFileInfo(scripts.constFirst()).absoluteFilePath());
    return options;
}

void OpenStartScript(CMainFrame& frame, const StartOptions& options) {
    if (!options.script.isEmpty())
        frame.View().OpenInputScript(QDir::toNativeSeparators(options.script));
}

}  // namespace talvera
