// talvera-cli template import-kag: the engine's KAG3 system scripts into the template.
#include "cli/template_command.h"

#include <memory>
#include <string>

#include "base/cp932.h"
#include "base/template_folder.h"
#include "cli/script_input.h"
#include "cli/terminal.h"
#include "cli/translate.h"
#include "engine/kag_import.h"

namespace talvera::cli {

namespace {

// Hands the import the given folder, the template in the program folder and the user's own
// template folder, then prints what the report says: the error alone, or the copied files followed
// by the version and the destination.
int RunTemplateImport(const std::string& kagTemplateFolder) {
    const std::string programFolder = ProgramFolder();
    // "template" is appended without a separator, so this relies on ProgramFolder ending in one.
    const KagImportReport report =
        ImportKagSystem(Utf8ToFsPath(kagTemplateFolder), ToFsPath(programFolder + "template"),
                        UserTemplateFolder());
    if (!report.ok) {
        PrintLine(stderr, report.error);
        return kExitStoppedWithMessage;
    }
    for (const std::string& name : report.copied) {
        // PrintNote expects UTF-8 and the report's names are code page 932, so they are converted
        // here. The error above goes through PrintLine, which converts by itself.
        PrintNote(stdout, Tr("copied system/{0}", {cp932::ToUtf8Lossy(name)}));
    }
    const std::string version = cp932::ToUtf8Lossy(report.kagVersion);
    const std::string destination = FsPathToUtf8(report.destination);
    PrintNote(stdout, report.intoUserTemplate
                          ? Tr("imported KAG {0} into {1} (your own template folder, which "
                               "conversions now use)",
                               {version, destination})
                          : Tr("imported KAG {0} into {1}", {version, destination}));
    return kExitCompleted;
}

}  // namespace

Runner DefineTemplate(CLI::App& app) {
    // The parser fills this string after this function has returned, so the runner shares its
    // ownership.
    auto kagFolder = std::make_shared<std::string>();
    app.description(Tr("Manage the project template that every conversion copies."));
    // Exactly one subcommand is demanded, so a bare "template" is a parse error. As import-kag is
    // the one defined here, the runner can go straight to the import without asking which was
    // chosen.
    app.require_subcommand(1);
    CLI::App* import = app.add_subcommand(
        "import-kag",
        Tr("Complete the template with the system scripts of a Kirikiri/KAG3 distribution. FOLDER "
           "is the distribution's template folder (the one holding system/Initialize.tjs). "
           "Talvera's Config.tjs, macros and images are kept."));
    import->group(Tr("Subcommands"));
    import->add_option("FOLDER", *kagFolder, Tr("the KAG3 template folder"))->required();
    return [kagFolder] { return RunTemplateImport(*kagFolder); };
}

}  // namespace talvera::cli
