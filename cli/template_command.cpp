// talvera-cli template import-kag: the engine's KAG3 system scripts into the template.
#include "cli/template_command.h"

#include <memory>
#include <string>

#include "base/cp932.h"
#include "base/template_folder.h"
#include "cli/script_input.h"
#include "cli/terminal.h"
#include "engine/kag_import.h"

namespace talvera::cli {

namespace {

int RunTemplateImport(const std::string& kagTemplateFolder) {
    const std::string programFolder = ProgramFolder();
    const KagImportReport report =
        ImportKagSystem(Utf8ToFsPath(kagTemplateFolder), ToFsPath(programFolder + "template"),
                        UserTemplateFolder());
    if (!report.ok) {
        PrintLine(stderr, report.error);
        return kExitStoppedWithMessage;
    }
    for (const std::string& name : report.copied) {
        PrintNote(stdout, "copied system/" + cp932::ToUtf8Lossy(name));
    }
    PrintNote(stdout, "imported KAG " + cp932::ToUtf8Lossy(report.kagVersion) + " into " +
                          FsPathToUtf8(report.destination) +
                          (report.intoUserTemplate
                               ? " (your own template folder, which conversions now use)"
                               : ""));
    return kExitCompleted;
}

}  // namespace

Runner DefineTemplate(CLI::App& app) {
    auto kagFolder = std::make_shared<std::string>();
    app.description("Manage the project template that every conversion copies.");
    app.require_subcommand(1);
    CLI::App* import = app.add_subcommand(
        "import-kag",
        "Complete the template with the system scripts of a Kirikiri/KAG3 distribution. FOLDER "
        "is the distribution's template folder (the one holding system/Initialize.tjs). "
        "Talvera's Config.tjs, macros and images are kept.");
    import->add_option("FOLDER", *kagFolder, "the KAG3 template folder")->required();
    return [kagFolder] { return RunTemplateImport(*kagFolder); };
}

}  // namespace talvera::cli
