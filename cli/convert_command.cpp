// talvera-cli convert: one conversion, as the form's convert button runs it.
#include "cli/convert_command.h"

#include <memory>
#include <optional>
#include <string>

#include "base/cp932.h"
#include "base/template_folder.h"
#include "cli/code_page_argument.h"
#include "cli/script_input.h"
#include "cli/terminal.h"
#include "cli/translate.h"
#include "convert/conversion_job.h"
#include "engine/kag_import.h"
#include "settings/settings_file.h"

namespace talvera::cli {

namespace {

// The parsed command line of one run. DefineConvert binds the options to these fields, and
// RunConvert reads them afterwards; a field whose option is not given keeps the default shown
// here.
struct ConvertOptions {
    std::string script;
    std::string output;
    std::optional<std::string> settingsFile;
    std::string encoding = "auto";
    bool yes = false;
    bool no = false;
    bool verbose = false;
    bool quiet = false;
    bool strict = false;

    // Without either flag the host is told to ask. DefineConvert makes --yes and --no exclude each
    // other, so testing yes first never overrides a no from the command line.
    Answer GetAnswer() const { return yes ? Answer::Yes : no ? Answer::No : Answer::Ask; }
    Verbosity GetVerbosity() const {
        return verbose ? Verbosity::Verbose : quiet ? Verbosity::Quiet : Verbosity::Normal;
    }
};

// Only warns, so that a template without the engine's scripts does not keep the conversion from
// running.
void WarnWithoutEngineScripts(CliHost& host, const std::string& programFolder) {
    const fs::path folder = ToFsPath(TemplateFolderFor(programFolder));
    if (TemplateHasKagSystem(folder))
        return;
    host.Warn(
        Tr("the template {0} lacks the engine's KAG3 system scripts; the project will not "
           "start until they are imported with: talvera-cli template import-kag FOLDER",
           {FsPathToUtf8(folder)}));
}

// Applies the settings file after the scan. False when the run must not go on: the file
// cannot be read, or holds a character that Shift_JIS cannot hold.
bool ApplySettingsFile(CliHost& host, const std::string& file) {
    // Reads the file in the encoding already set for the script, and passes the inventory that the
    // scan has filled, so this must come after ScanScript.
    const SettingsLoadReport report = LoadSettings(Utf8ToFsPath(file), host.Settings(),
                                                   host.Inventory(), host.Settings().inputEncoding);
    // Ends the progress line before one of the messages below is printed.
    host.EndProgress();
    if (!report.opened) {
        PrintNote(stderr, Tr("cannot open the settings file {0}", {file}));
        return false;
    }
    // The file was opened but its contents were refused. The refusal is printed as it stands,
    // while the notes below are converted from code page 932 first.
    if (!report.Applied()) {
        PrintLine(stderr, report.refusal);
        return false;
    }
    for (const std::string& note : report.notes)
        host.Warn(cp932::ToUtf8Lossy(note));
    return true;
}

// RunConvert calls this for runs that did not complete; a completed run can still end in another
// status there, depending on its findings. The return after the switch covers a value outside the
// enumerators.
int ExitStatusOf(JobOutcome outcome) {
    switch (outcome) {
        case JobOutcome::Completed:
            return kExitCompleted;
        case JobOutcome::StoppedWithMessage:
            return kExitStoppedWithMessage;
        case JobOutcome::StoppedQuietly:
            return kExitStoppedQuietly;
    }
    return kExitStoppedWithMessage;
}

void PrintErrorLog(const CliHost& host) {
    std::string_view log = host.ErrorLog();
    // Cuts the line ends at the end of the log, so that no empty lines trail it: "a\r\n\r\n" is
    // shown as "a". Line ends inside the log stay.
    while (!log.empty() && (log.back() == '\n' || log.back() == '\r'))
        log.remove_suffix(1);
    std::fputs((std::string(Tr("Error log:")) + "\n").c_str(), stderr);
    PrintLine(stderr, log);
}

// After the run: the message that ended it (on stdout when it completed, on stderr when it
// stopped), the error log under its heading and a summary line.
void ReportEnd(const CliHost& host, JobOutcome outcome, const RunFindings& findings, bool strict) {
    const bool completed = outcome == JobOutcome::Completed;
    const bool quiet = host.GetVerbosity() == Verbosity::Quiet;
    for (const std::string& message : host.Messages()) {
        // --quiet drops the messages of a completed run only; the reason a run stopped is printed
        // in every case.
        if (!completed || !quiet)
            PrintLine(completed ? stdout : stderr, message);
    }
    // Decides whether --quiet still shows the log. A completed quiet run with 2 errors prints it;
    // one with corrections alone prints it only under --strict. A quiet run that stopped leaves
    // the log out, as its messages already tell the reason.
    const bool logIsError = completed && (strict || findings.errors > 0);
    if (!host.ErrorLog().empty() && (!quiet || logIsError))
        PrintErrorLog(host);
    if (completed && !quiet) {
        // Goes to stderr, so that stdout holds only the final message. Each count becomes a text
        // of its own first, such as "1 error" or "2 errors", and the outer text then joins the
        // four.
        PrintNote(stderr,
                  // TRANSLATORS: the summary of a conversion: errors, warnings, corrections
                  // and files not found, each counted by the texts below.
                  Tr("{0}, {1}, {2}, {3}",
                     {TrCount("{0} error", "{0} errors", findings.errors),
                      TrCount("{0} warning", "{0} warnings", findings.warnings),
                      TrCount("{0} correction", "{0} corrections", findings.corrections),
                      TrCount("{0} file not found", "{0} files not found",
                              static_cast<std::size_t>(host.MissingFiles()))}));
    }
}

// The order of the steps matters. The encoding and the script are set before the scan, which works
// from the host's settings. The settings file comes after the scan because it is applied with the
// scan's inventory, and the job comes last so that it sees the final settings. A settings file
// that fails ends the run before the job is created.
int RunConvert(const ConvertOptions& options) {
    CliHost host(options.GetAnswer(), options.GetVerbosity());
    ConversionSettings& settings = host.Settings();
    settings.inputEncoding = EncodingNamed(options.encoding);
    ChooseScript(settings, options.script);
    settings.outputFolder = FromArgument(options.output);
    // A script that cannot be read is left to the conversion's input check, which says why.
    for (const std::string& note : ScanScript(host).notes)
        host.Warn(cp932::ToUtf8Lossy(note));
    if (options.settingsFile && !ApplySettingsFile(host, *options.settingsFile))
        return kExitStoppedWithMessage;
    const std::string programFolder = ProgramFolder();
    WarnWithoutEngineScripts(host, programFolder);
    SystemClock clock;
    ConversionJob job(host, programFolder, clock);
    // The job must outlive its run, since its findings are read afterwards for both the summary
    // and the exit status.
    const JobOutcome outcome = job.Run();
    host.EndProgress();
    ReportEnd(host, outcome, job.Findings(), options.strict);
    // A stopped run returns here, so the test on findings below concerns only projects that were
    // completed.
    if (outcome != JobOutcome::Completed)
        return ExitStatusOf(outcome);
    // The project is written, but the game would stop or break in the engine.
    if (job.Findings().errors > 0 || (options.strict && !host.ErrorLog().empty()))
        return kExitCompletedWithErrors;
    // Without --strict, a run that has only warnings or corrections also ends here with status 0.
    return kExitCompleted;
}

}  // namespace

Runner DefineConvert(CLI::App& app) {
    // CLI11 keeps references to these fields and writes to them when the arguments are parsed,
    // which is after this function's locals are gone. The options therefore live on the heap, and
    // the runner shares their ownership.
    auto options = std::make_shared<ConvertOptions>();
    app.description(
        Tr("Convert SCRIPT into a project folder inside FOLDER, named after the script up to its "
           "first dot and ending in _kr. The script is scanned for its characters, counters and "
           "items first, as the form's input picker does; --settings then applies a settings "
           "file. On a terminal a progress line shows the stage; the final message goes to "
           "stdout; the error log (the corrections the conversion made) and a summary line go to "
           "stderr. Exit status 3 when the project is written but the check found errors "
           "that would stop or break the game in the engine."));
    AddScriptArgument(app, options->script, Tr("the script (.txt, Shift_JIS or UTF-8)"))
        ->required();
    // The code page check runs during parsing, so a folder name it rejects ends the command before
    // a host or a scan exists. HelpFormatter shows the option_text in place of the type name.
    app.add_option("--output,-o", options->output,
                   Tr("the folder in which the project folder is created"))
        ->required()
        ->check(InCodePage932(Tr("the output folder")))
        ->option_text("FOLDER");
    // Left empty when the option is not given; RunConvert then skips the settings file altogether.
    app.add_option("--settings,-s", options->settingsFile,
                   Tr("a settings file to apply after the scan; relative paths in it are taken "
                      "from its own folder"))
        ->option_text("FILE");
    AddEncodingOption(app, options->encoding, Tr("the script (and the settings file)"));
    CLI::Option* yes =
        app.add_flag("--yes,-y", options->yes,
                     Tr("answer Yes to the question whether to delete an old project"));
    CLI::Option* no = app.add_flag("--no,-n", options->no,
                                   Tr("answer No (without --yes or --no the question is asked on "
                                      "the terminal, and answered No when standard input is not a "
                                      "terminal)"));
    // Giving both is a parse error, so no run starts with contradictory answers. CLI11 applies the
    // exclusion in both directions.
    yes->excludes(no);
    CLI::Option* verbose =
        app.add_flag("--verbose,-v", options->verbose, Tr("print every status text on a line"));
    CLI::Option* quiet = app.add_flag("--quiet,-q", options->quiet,
                                      Tr("print only errors (and the error log with --strict)"));
    verbose->excludes(quiet);
    app.add_flag("--strict", options->strict,
                 Tr("exit with status 3 also when the conversion found only warnings or made "
                    "corrections (without it, status 3 means errors that stop or break the game)"));
    // Copies the shared pointer, not the options, so the runner sees the values stored by parsing.
    return [options] { return RunConvert(*options); };
}

}  // namespace talvera::cli
