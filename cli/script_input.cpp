/*
 * Takes a script from its command-line argument to a finished scan. ChooseScript puts the path
 * into the host's settings, and ScanScript reads it from there along with the encoding and fills
 * the host's inventory, so the settings have to be complete first. Notes and refusals of a scan
 * are code page 932 and are converted for output.
 */
#include "cli/script_input.h"

#include <vector>

#include "base/cp932.h"
#include "cli/command.h"
#include "cli/terminal.h"
#include "cli/translate.h"

namespace talvera::cli {

void ChooseScript(ConversionSettings& settings, const std::string& utf8Script) {
    settings.inputPath = FromArgument(utf8Script);
    // The file name is split off before the conversion to code page 932, where the second byte of
    // a character can be a backslash (表 is 95 5C) and could pass for a separator.
    settings.inputFileName = FromArgument(FsPathToUtf8(Utf8ToFsPath(utf8Script).filename()));
}

void AddEncodingOption(CLI::App& app, std::string& name, const std::string& files) {
    std::vector<std::string> names;
    for (std::string_view known : TextEncodingNames())
        names.emplace_back(known);
    app.add_option("--encoding,-e", name,
                   Tr("how {0} is read: auto (the default: a byte-order mark, or text that is "
                      "valid UTF-8 and not plausible Shift_JIS, is read as UTF-8 and turned into "
                      "Shift_JIS), cp932 or utf-8",
                      {files}))
        ->check(CLI::IsMember(names))
        ->option_text("NAME");
}

TextEncoding EncodingNamed(const std::string& name) {
    // The option's check admits only known names; a name from elsewhere that is not known falls
    // back to Auto.
    return TextEncodingNamed(name).value_or(TextEncoding::Auto);
}

ScanReport ScanScript(CliHost& host) {
    ConversionSettings& settings = host.Settings();
    return Scan(
        settings.inputPath, host.Inventory(), settings.startItem,
        [&host](const std::string& text) { host.SetStatus(text); }, settings.inputEncoding);
}

void PrintWarnings(const std::vector<std::string>& cp932Notes) {
    for (const std::string& note : cp932Notes)
        PrintNote(stderr, Tr("warning: {0}", {cp932::ToUtf8Lossy(note)}));
}

int ReportUnscannedScript(const ScanReport& report, const std::string& utf8Script) {
    // An empty refusal stands for a script that could not be opened. A refusal text is printed as
    // it is, without the program's name in front.
    if (report.refusal.empty()) {
        PrintNote(stderr, Tr("cannot open the script {0}", {utf8Script}));
    } else {
        PrintLine(stderr, report.refusal);
    }
    return kExitStoppedWithMessage;
}

}  // namespace talvera::cli
