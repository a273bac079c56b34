// talvera-cli settings: a settings file with the defaults and a script's inventory.
#include "cli/settings_command.h"

#include <memory>
#include <optional>
#include <string>

#include "base/cp932.h"
#include "cli/code_page_argument.h"
#include "cli/script_input.h"
#include "cli/terminal.h"
#include "cli/translate.h"
#include "settings/settings_file.h"

namespace talvera::cli {

namespace {

// An unset script means that none was given: RunSettings then skips the scan and saves the
// settings without a script's inventory.
struct SettingsOptions {
    std::optional<std::string> script;
    std::string file;
    std::string encoding = "auto";
};

// "-" is standard output: the file's own bytes (Shift_JIS, CR LF), ready to redirect.
bool Save(const std::string& file, CliHost& host) {
    if (file != "-")
        return SaveSettings(Utf8ToFsPath(file), host.Settings(), host.Inventory());
    std::string text;
    for (const std::string& line : SettingsLines(host.Settings(), host.Inventory(), "."))
        text += line + "\r\n";
    // PrintLine would turn the text into UTF-8 with bare LFs; WriteBytes leaves the bytes as they
    // are.
    WriteBytes(stdout, text);
    // WriteBytes returns nothing but flushes, so a write that failed, on a full disk for instance,
    // shows in the stream's error flag by now.
    return !std::ferror(stdout);
}

// The scan comes before the save, because Save writes whatever the settings and the inventory hold
// at that moment. A script that cannot be scanned ends the command before Save, so an existing
// settings file is left untouched.
int RunSettings(const SettingsOptions& options) {
    CliHost host(Answer::No, Verbosity::Quiet);
    host.Settings().inputEncoding = EncodingNamed(options.encoding);
    if (options.script) {
        ChooseScript(host.Settings(), *options.script);
        const ScanReport report = ScanScript(host);
        // Warnings go to stderr, so with "-" they do not mix with the settings on stdout.
        PrintWarnings(report.notes);
        if (!report.scanned)
            return ReportUnscannedScript(report, *options.script);
    }
    if (!Save(options.file, host)) {
        PrintNote(stderr, Tr("cannot write the settings file {0}", {options.file}));
        return kExitStoppedWithMessage;
    }
    return kExitCompleted;
}

}  // namespace

Runner DefineSettings(CLI::App& app) {
    // Shared with the runner, which reads the values after this function is gone. The script is an
    // optional and the --save file is required, so only the file can be used without a test.
    auto options = std::make_shared<SettingsOptions>();
    app.description(
        Tr("Write a settings file with the default options and, when SCRIPT is given, the "
           "inventory of the script, for editing in a text editor. The file is Shift_JIS; "
           "talvera-cli and the form also read it saved as UTF-8."));
    AddScriptArgument(app, options->script, Tr("the script to scan (optional)"));
    app.add_option("--save", options->file, Tr("the settings file to write; - writes to stdout"))
        ->required()
        ->option_text("FILE");
    AddEncodingOption(app, options->encoding, Tr("the script"));
    return [options] { return RunSettings(*options); };
}

}  // namespace talvera::cli
