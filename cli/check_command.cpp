#include "cli/check_command.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>

#include "base/cp932.h"
#include "check/check_script.h"
#include "cli/code_page_argument.h"
#include "cli/script_input.h"
#include "cli/terminal.h"
#include "cli/translate.h"
#include "settings/scan.h"
#include "settings/script_inventory.h"
#include "settings/settings_file.h"

namespace talvera::cli {

namespace {

using Json = nlohmann::ordered_json;

// A line or column of 0 means "not known": null in JSON.
Json NumberOrNull(std::size_t value) {
    return value == 0 ? Json(nullptr) : Json(value);
}

}  // namespace

// Diagnostics hold CP932 text, which is converted to UTF-8 here; script and settings are the
// arguments as typed and go in unconverted.
std::string CheckReportJson(const CheckReport& report, const std::string& script,
                            const std::optional<std::string>& settings) {
    Json diagnostics = Json::array();
    for (const Diagnostic& diagnostic : report.diagnostics) {
        // nlohmann/json turns a braced list into an object only when every element is a pair
        // starting with a string; any other element would make this an array.
        diagnostics.push_back({{"file", cp932::ToUtf8Lossy(diagnostic.file)},
                               {"line", NumberOrNull(diagnostic.line)},
                               {"column", NumberOrNull(diagnostic.column)},
                               {"severity", SeverityWord(diagnostic.GetSeverity())},
                               {"code", diagnostic.Code()},
                               {"message", cp932::ToUtf8Lossy(diagnostic.message)}});
    }
    // The ordered Json type writes keys in the order they are listed here.
    const Json document = {{"script", script},
                           {"settings", settings ? Json(*settings) : Json(nullptr)},
                           {"diagnostics", std::move(diagnostics)},
                           {"errors", report.errors},
                           {"warnings", report.warnings},
                           {"notes", report.notes}};
    // A path given on the command line need not be UTF-8; its stray bytes become U+FFFD
    // rather than an exception.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

namespace {

struct CheckOptions {
    std::string script;
    std::optional<std::string> settings;
    std::string format = "text";
    bool strict = false;
};

// One diagnostic a line, printed as one text: a large script has a hundred thousand of them,
// which line by line would each take a conversion and a write of their own.
void PrintDiagnostics(const CheckReport& report) {
    if (report.diagnostics.empty())
        return;
    std::string text;
    for (const Diagnostic& diagnostic : report.diagnostics) {
        AppendFormattedDiagnostic(text, diagnostic);
        text += '\n';
    }
    text.pop_back();  // PrintLine ends the last line
    PrintLine(stdout, text);
}

int RunCheck(const CheckOptions& options) {
    ConversionSettings settings;
    ScriptInventory inventory;
    ChooseScript(settings, options.script);
    Scan(settings.inputPath, inventory, settings.startItem, [](const std::string&) {});
    CheckInput input{.settings = settings,
                     .inventory = inventory,
                     .programFolder = ProgramFolder(),
                     .settingsFile = std::nullopt,
                     .scriptShownName = settings.inputPath,
                     .settingsShownName = {}};
    if (options.settings) {
        // A settings file that cannot be read is reported by the check.
        LoadSettings(Utf8ToFsPath(*options.settings), settings, inventory);
        input.settingsFile = Utf8ToFsPath(*options.settings);
        input.settingsShownName = FromArgument(*options.settings);
    }
    const CheckReport report = CheckScript(input);
    if (options.format == "json") {
        WriteBytes(stdout, CheckReportJson(report, options.script, options.settings));
    } else {
        PrintDiagnostics(report);
        PrintNote(stdout, Tr("check: {0}, {1}, {2}",
                             {TrCount("{0} error", "{0} errors", report.errors),
                              TrCount("{0} warning", "{0} warnings", report.warnings),
                              TrCount("{0} note", "{0} notes", report.notes)}));
    }
    return report.Fails(options.strict) ? kExitStoppedWithMessage : kExitCompleted;
}

}  // namespace

Runner DefineCheck(CLI::App& app) {
    // CLI11 keeps references to these fields and writes them during parsing, after this function
    // has returned. The runner's copy of the pointer keeps them alive, so the runner must outlive
    // the parse.
    auto options = std::make_shared<CheckOptions>();
    app.description(
        Tr("Check SCRIPT (and the settings file) for what would make the converted game stop "
           "in the engine, behave otherwise than the script means, or lose what it holds: "
           "missing pictures and sounds, links to items that do not exist, unreachable items, "
           "conditions that never work, characters removed while not on screen, undefined "
           "tags and more. Writes nothing. Prints one diagnostic a line, "
           "FILE:LINE: error|warning|note: message [code], then a summary. Exit status 0 "
           "without errors, 1 with errors (--strict: or warnings), 64 on usage errors."));
    AddScriptArgument(app, options->script, Tr("the script"))->required();
    app.add_option("--settings,-s", options->settings,
                   Tr("a settings file, applied after the scan as a conversion does"))
        ->check(InCodePage932(Tr("the settings file's path")));
    // Other values are refused while parsing, so RunCheck can treat everything except "json" as
    // text.
    app.add_option("--format,-f", options->format, Tr("text (the default) or json"))
        ->check(CLI::IsMember({"text", "json"}));
    app.add_flag("--strict", options->strict, Tr("warnings count as errors for the exit status"));
    return [options] { return RunCheck(*options); };
}

}  // namespace talvera::cli
