#include "cli/check_command.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "check/check_script.h"
#include "cli/commands.h"
#include "cli/terminal.h"
#include "convert/cp932.h"
#include "settings/script_inventory.h"
#include "settings/settings_file.h"

namespace talvera::cli {

namespace {

// A JSON string of a UTF-8 text.
std::string JsonString(std::string_view utf8) {
    std::string json = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\r') {
            json += "\\r";
        } else if (c == '\t') {
            json += "\\t";
        } else if (byte < 0x20) {
            json += fmt::format("\\u{:04x}", byte);
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string JsonNumberOrNull(std::size_t value) {
    return value == 0 ? std::string("null") : std::to_string(value);
}

std::string Counted(std::size_t count, std::string_view word) {
    return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

}  // namespace

std::string CheckReportJson(const CheckReport& report, const std::string& script,
                            const std::optional<std::string>& settings) {
    std::string json = "{\n  \"script\": " + JsonString(script) + ",\n  \"settings\": " +
                       (settings ? JsonString(*settings) : std::string("null")) +
                       ",\n  \"diagnostics\": [";
    const char* separator = "\n";
    for (const Diagnostic& diagnostic : report.diagnostics) {
        json += separator;
        separator = ",\n";
        json += "    {\"file\": " + JsonString(cp932::ToUtf8Lossy(diagnostic.file)) +
                ", \"line\": " + JsonNumberOrNull(diagnostic.line) +
                ", \"column\": " + JsonNumberOrNull(diagnostic.column) + ", \"severity\": \"" +
                std::string(SeverityWord(diagnostic.GetSeverity())) + "\", \"code\": \"" +
                std::string(diagnostic.Code()) +
                "\", \"message\": " + JsonString(cp932::ToUtf8Lossy(diagnostic.message)) + "}";
    }
    json += report.diagnostics.empty() ? "]" : "\n  ]";
    json += ",\n  \"errors\": " + std::to_string(report.errors) +
            ",\n  \"warnings\": " + std::to_string(report.warnings) +
            ",\n  \"notes\": " + std::to_string(report.notes) + "\n}\n";
    return json;
}

CheckCommand::CheckCommand(CLI::App& app)
    : command_(app.add_subcommand(
          "check",
          "Check SCRIPT (and the settings file) for what would make the converted game stop "
          "in the engine, behave otherwise than the script means, or lose what it holds: "
          "missing pictures and sounds, links to items that do not exist, unreachable items, "
          "conditions that never work, characters removed while not on screen, undefined "
          "tags and more. Writes nothing. Prints one diagnostic a line, "
          "FILE:LINE: error|warning|note: message [code], then a summary. Exit status 0 "
          "without errors, 1 with errors (--strict: or warnings), 64 on usage errors.")) {
    command_->add_option("SCRIPT", script_, "the script (Shift_JIS)")->required();
    command_->add_option("--settings,-s", settings_,
                         "a settings file, applied after the scan as a conversion does");
    command_->add_option("--format,-f", format_, "text (the default) or json")
        ->check(CLI::IsMember({"text", "json"}));
    command_->add_flag("--strict", strict_, "warnings count as errors for the exit status");
}

bool CheckCommand::Chosen() const {
    return command_->parsed();
}

int CheckCommand::Run() const {
    ConversionSettings settings;
    ScriptInventory inventory;
    settings.inputPath = FromArgument(script_, "the script path");
    settings.inputFileName =
        FromArgument(fs::path(script_).filename().string(), "the script's file name");
    Scan(settings.inputPath, inventory, settings.startItem, [](const std::string&) {});
    CheckInput input{.settings = settings,
                     .inventory = inventory,
                     .programFolder = ProgramFolder(),
                     .settingsFile = std::nullopt,
                     .scriptShownName = settings.inputPath,
                     .settingsShownName = {}};
    if (settings_) {
        // A settings file that cannot be read is reported by the check.
        LoadSettings(fs::path(*settings_), settings, inventory);
        input.settingsFile = fs::path(*settings_);
        input.settingsShownName = FromArgument(*settings_, "the settings file's path");
    }
    const CheckReport report = CheckScript(input);
    if (format_ == "json") {
        const std::string json = CheckReportJson(report, script_, settings_);
        std::fwrite(json.data(), 1, json.size(), stdout);
        std::fflush(stdout);
    } else {
        for (const Diagnostic& diagnostic : report.diagnostics)
            PrintLine(stdout, FormatDiagnostic(diagnostic));
        PrintNote(stdout, "check: " + Counted(report.errors, "error") + ", " +
                              Counted(report.warnings, "warning") + ", " +
                              Counted(report.notes, "note"));
    }
    return report.Fails(strict_) ? kExitStoppedWithMessage : kExitCompleted;
}

}  // namespace talvera::cli
