/*
 * Carries out the parsed commands and turns each result into an exit status. The commands that
 * read a script share their state through a CliHost: ChooseScript puts the path into its settings,
 * ScanScript then fills its inventory, and converting, printing or saving works from these.
 * Importing the engine scripts and playing a project need no host. Failures found here go to
 * standard error and end as kExitStoppedWithMessage.
 */
#include "cli/commands.h"

#include <cstdio>

#include "cli/run_program.h"
#include "cli/terminal.h"
#include "convert/conversion_job.h"
#include "convert/cp932.h"
#include "convert/file_system.h"
#include "convert/template_folder.h"
#include "engine/engine_launch.h"
#include "engine/kag_import.h"
#include "settings/settings_file.h"

namespace talvera::cli {

namespace {

// The script as the input picker would give it: its path and its bare file name.
void ChooseScript(ConversionSettings& settings, const std::string& script) {
    settings.inputPath = FromArgument(script, "the script path");
    // The name is split off while the path is still a file system path, so "game/story.txt" gives
    // "story.txt". In code page 932 the second byte of a character can equal a backslash, which
    // would make splitting afterwards unreliable.
    settings.inputFileName =
        FromArgument(FsPathToUtf8(Utf8ToFsPath(script).filename()), "the script's file name");
}

// Call after ChooseScript, because the path is read from the settings. Callers that check the
// result report false as a script that cannot be opened.
bool ScanScript(CliHost& host) {
    return Scan(host.Settings().inputPath, host.Inventory(), host.Settings().startItem,
                [&host](const std::string& text) { host.SetStatus(text); });
}

void WarnWithoutEngineScripts(const std::string& programFolder) {
    const fs::path folder = ToFsPath(TemplateFolderFor(programFolder));
    if (TemplateHasKagSystem(folder))
        return;
    // Only a warning: the conversion goes ahead, and the scripts can be imported later.
    PrintNote(stderr,
              "warning: the template " + FsPathToUtf8(folder) +
                  " lacks the engine's KAG3 system scripts; the project will not start until "
                  "they are imported with: talvera-cli template import-kag FOLDER");
}

int ExitStatusOf(JobOutcome outcome) {
    switch (outcome) {
        case JobOutcome::Completed:
            return kExitCompleted;
        case JobOutcome::StoppedWithMessage:
            return kExitStoppedWithMessage;
        case JobOutcome::StoppedQuietly:
            return kExitStoppedQuietly;
    }
    // Reached only by a value that no case names; it counts as a stop with a message.
    return kExitStoppedWithMessage;
}

void PrintErrorLog(const CliHost& host) {
    if (host.ErrorLog().empty())
        return;
    // Works on a copy, as the host is const. Only line ends at the very end go, so "a\r\nb\r\n" is
    // printed as "a\r\nb".
    std::string log = host.ErrorLog();
    while (!log.empty() && (log.back() == '\n' || log.back() == '\r'))
        log.pop_back();
    PrintLine(stderr, log);
}

std::string ScanLine(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& field : fields) {
        // The tab goes in front of a field once the line holds text, so the first field must not
        // be empty. A later empty field keeps its place: "item", "", "x" gives two tabs between
        // item and x.
        if (!line.empty())
            line += '\t';
        line += field;
    }
    return line;
}

// The first field tells the kind of line, so a reader can pick out characters, counters or items
// whatever their number of fields.
void PrintInventory(const ScriptInventory& inventory) {
    for (const CharacterEntry& entry : inventory.Characters()) {
        PrintLine(stdout, ScanLine({"character", entry.name, std::to_string(entry.layer)}));
    }
    for (const CounterEntry& entry : inventory.Counters()) {
        PrintLine(stdout, ScanLine({"counter", entry.name, entry.variableName,
                                    std::to_string(entry.initialValue),
                                    entry.carryOver ? SJIS("する") : SJIS("しない")}));
    }
    for (const ItemEntry& entry : inventory.Items()) {
        PrintLine(stdout, ScanLine({"item", entry.name, entry.label}));
    }
}

}  // namespace

int RunConvert(const ConvertOptions& options) {
    CliHost host(options.answer);
    ConversionSettings& settings = host.Settings();
    ChooseScript(settings, options.script);
    settings.outputFolder = FromArgument(options.output, "the output folder");
    // Has to come before LoadSettings, which is handed the inventory that the scan fills.
    ScanScript(host);
    if (options.settingsFile &&
        !LoadSettings(Utf8ToFsPath(*options.settingsFile), settings, host.Inventory())) {
        PrintNote(stderr, "cannot open the settings file " + *options.settingsFile);
        return kExitStoppedWithMessage;
    }
    const std::string programFolder = ProgramFolder();
    WarnWithoutEngineScripts(programFolder);
    SystemClock clock;
    const JobOutcome outcome = ConversionJob(host, programFolder, clock).Run();
    // Printed before the outcome is looked at, so errors logged ahead of a stop are shown too.
    PrintErrorLog(host);
    return ExitStatusOf(outcome);
}

int RunScan(const std::string& script) {
    CliHost host(Answer::No);
    ChooseScript(host.Settings(), script);
    if (!ScanScript(host)) {
        PrintNote(stderr, "cannot open the script " + script);
        return kExitStoppedWithMessage;
    }
    PrintInventory(host.Inventory());
    return kExitCompleted;
}

// Without a script there is no scan, and the file is written from the host's initial settings and
// inventory.
int RunSettingsSave(const std::optional<std::string>& script, const std::string& file) {
    CliHost host(Answer::No);
    if (script) {
        ChooseScript(host.Settings(), *script);
        if (!ScanScript(host)) {
            PrintNote(stderr, "cannot open the script " + *script);
            return kExitStoppedWithMessage;
        }
    }
    if (!SaveSettings(Utf8ToFsPath(file), host.Settings(), host.Inventory())) {
        PrintNote(stderr, "cannot write the settings file " + file);
        return kExitStoppedWithMessage;
    }
    return kExitCompleted;
}

int RunTemplateImport(const std::string& kagTemplateFolder) {
    const std::string programFolder = ProgramFolder();
    // "template" is appended without a separator, so it names a folder inside the program folder
    // only if programFolder already ends with one. The report tells which of the two template
    // folders was used.
    const KagImportReport report =
        ImportKagSystem(Utf8ToFsPath(kagTemplateFolder), ToFsPath(programFolder + "template"),
                        UserTemplateFolder());
    if (!report.ok) {
        PrintLine(stderr, report.error);
        return kExitStoppedWithMessage;
    }
    for (const std::string& name : report.copied) {
        // The reported names are code page 932 text, while PrintNote is given UTF-8 here.
        PrintNote(stdout, "copied system/" + cp932::ToUtf8Lossy(name));
    }
    PrintNote(stdout, "imported KAG " + cp932::ToUtf8Lossy(report.kagVersion) + " into " +
                          FsPathToUtf8(report.destination) +
                          (report.intoUserTemplate
                               ? " (your own template folder, which conversions now use)"
                               : ""));
    return kExitCompleted;
}

namespace {

// Why a folder cannot be played, or nothing when it can.
std::optional<std::string> ProjectProblem(const fs::path& project) {
    switch (CheckProject(project)) {
        case ProjectState::Playable:
            return std::nullopt;
        case ProjectState::NotAProject:
            return FsPathToUtf8(project) + " is no game project (it has no startup.tjs)";
        case ProjectState::WithoutKagSystem:
            return FsPathToUtf8(project) +
                   " lacks the engine's KAG3 system scripts (system/Initialize.tjs and the rest): "
                   "import them with 'talvera-cli template import-kag FOLDER' and convert again";
    }
    // A state that no case names is treated as playable.
    return std::nullopt;
}

}  // namespace

int RunPlay(const std::string& project, const std::optional<std::string>& engine) {
    const fs::path folder = Utf8ToFsPath(project);
    // The project is checked before an engine is looked for, so a bad folder is reported even
    // where no engine is installed.
    if (const std::optional<std::string> problem = ProjectProblem(folder)) {
        PrintNote(stderr, *problem);
        return kExitStoppedWithMessage;
    }
    // getenv returns null for an unset variable; an empty string then stands in for the PATH.
    const char* pathVariable = std::getenv("PATH");
    const std::optional<fs::path> found =
        FindEngine(engine ? std::optional<fs::path>(Utf8ToFsPath(*engine)) : std::nullopt,
                   std::getenv("TALVERA_ENGINE"), pathVariable != nullptr ? pathVariable : "");
    if (!found) {
        // Blames the first source that was given: --engine, then TALVERA_ENGINE, then the PATH. A
        // TALVERA_ENGINE that is set but empty counts as not given.
        const std::string named =
            engine ? "the engine " + *engine + " is no program"
                   : (std::getenv("TALVERA_ENGINE") != nullptr && *std::getenv("TALVERA_ENGINE")
                          ? std::string("TALVERA_ENGINE names no program")
                          : "no Kirikiri engine found on the PATH");
        PrintNote(stderr, named + "; give one with --engine PATH or in TALVERA_ENGINE. " +
                              std::string(EngineDownloadAdvice()));
        return kExitStoppedWithMessage;
    }
    PrintNote(stderr, "playing " + FsPathToUtf8(folder) + " with " + FsPathToUtf8(*found));
    const int status = RunProgram(*found, EngineArguments(folder, JapaneseFontFile()));
    if (status == 0)
        return kExitCompleted;
    // A negative status means the engine never started; another nonzero one is its own. Neither is
    // passed on: an engine ending with 3 is named in the note, but the command returns 1, so it
    // cannot be taken for kExitCompletedWithErrors.
    PrintNote(stderr, status < 0 ? "the engine " + FsPathToUtf8(*found) + " could not be started"
                                 : "the engine ended with status " + std::to_string(status));
    return kExitStoppedWithMessage;
}

}  // namespace talvera::cli
