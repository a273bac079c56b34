/*
 * Defines the pack command, which either lists an XP3 archive or packs a project for players.
 * DefinePack registers the options and returns the function that runs RunPack, which turns them
 * into a PackRequest and hands it to PackGame. PackGame calls back into PackCliHost for progress
 * and for the yes or no question. Its report then decides the exit status and where the message
 * goes.
 */
#include "cli/pack_command.h"

#include <memory>
#include <optional>
#include <string>

#include "base/cp932.h"
#include "cli/cli_host.h"
#include "cli/pack_list.h"
#include "cli/progress_line.h"
#include "cli/terminal.h"
#include "cli/translate.h"
#include "engine/engine_launch.h"
#include "pack/pack_job.h"

namespace talvera::cli {

namespace {

// Filled in by the option parser. An empty optional means that the option was not given, which for
// the engine starts the search and for the name leaves the default.
struct PackOptions {
    std::string project;
    std::string output;
    std::optional<std::string> engine;
    std::optional<std::string> name;
    std::optional<std::string> list;
    bool zip = false;
    bool store = false;
    bool yes = false;
    bool no = false;

    // The order does not matter in practice, as the parser refuses --yes together with --no. With
    // neither, the question is asked.
    Answer GetAnswer() const { return yes ? Answer::Yes : no ? Answer::No : Answer::Ask; }
};

// The progress line on a terminal, and the question answered as convert answers it.
class PackCliHost final : public PackHost {
  public:
    // The progress line exists only when standard error is a terminal, so a redirected log gets
    // none of it. Its width is taken once, here.
    explicit PackCliHost(Answer answer) : questions_(answer, Verbosity::Normal) {
        if (StandardErrorIsTerminal())
            progress_ = std::make_unique<ProgressLine>(stderr, TerminalColumns());
    }

    void ShowProgress(const std::string& status, int percent) override {
        // The status arrives in code page 932 and is shown as UTF-8; the lossy conversion lets a
        // bad byte spoil a character but not stop the packing.
        if (progress_)
            progress_->Show(percent, 100, cp932::ToUtf8Lossy(status));
    }
    bool AskYesNo(const std::string& question) override {
        // Removes the progress line first, so that the question does not land on it.
        EndProgress();
        return questions_.AskYesNo(question);
    }
    void EndProgress() {
        if (progress_)
            progress_->Clear();
    }

  private:
    CliHost questions_;
    std::unique_ptr<ProgressLine> progress_;
};

// An engine named by the user is passed on as it is, without a look at whether it exists.
// Otherwise the environment is searched, and an empty result is allowed: the game is then packed
// without an engine.
std::optional<fs::path> EngineFor(const PackOptions& options) {
    if (options.engine)
        return Utf8ToFsPath(*options.engine);
    return FindEngineFromEnvironment(std::nullopt);
}

int RunPack(const PackOptions& options) {
    // Listing comes before every other check, so --list works without a project or an output
    // folder, and ignores them if they are given.
    if (options.list)
        return ListArchive(*options.list);
    // Checked here because the parser cannot mark the two as required without also demanding them
    // for --list. An empty argument counts as missing.
    if (options.project.empty() || options.output.empty()) {
        PrintNote(stderr, Tr("pack needs PROJECT and --output FOLDER (or --list ARCHIVE); see "
                             "talvera-cli pack --help"));
        return kExitUsage;
    }
    PackRequest request;
    request.project = Utf8ToFsPath(options.project);
    request.outputFolder = Utf8ToFsPath(options.output);
    request.engine = EngineFor(options);
    if (options.name)
        request.name = Utf8ToFsPath(*options.name);
    request.zip = options.zip;
    request.store = options.store;
    PackCliHost host(options.GetAnswer());
    const PackReport report = PackGame(request, host);
    // Clears the line before the message is printed, whatever the outcome.
    host.EndProgress();
    const bool packed = report.outcome == PackOutcome::Packed;
    // Only success writes to standard output. Every other outcome goes to standard error and gives
    // the status for a stop with a message.
    PrintLine(packed ? stdout : stderr, report.message);
    return packed ? kExitCompleted : kExitStoppedWithMessage;
}

}  // namespace

Runner DefinePack(CLI::App& app) {
    // Shared with the returned function, because the parser writes into these fields only after
    // DefinePack has returned.
    auto options = std::make_shared<PackOptions>();
    app.description(
        Tr("Pack PROJECT (a converted *_kr folder) into FOLDER/NAME for players: data.xp3 with "
           "every file of the game (zlib-compressed on all cores, leaving out save data, editor "
           "backups, Thumbs.db, desktop.ini and dot files), the engine program named NAME.exe "
           "(a Linux engine: NAME) with the plug-ins the game links, and README.txt. The engine "
           "is --engine, else TALVERA_ENGINE, else krkrz64, krkrz, krkr or krkrsdl2 on the PATH; "
           "without one the game is packed without it and the message says where to put one. "
           "An existing FOLDER/NAME is replaced only after the same question as convert asks. "
           "--list ARCHIVE prints the files of an XP3 archive with their sizes instead."));
    app.add_option("PROJECT", options->project, Tr("the project folder"));
    app.add_option("--output,-o", options->output, Tr("the folder in which FOLDER/NAME is made"))
        ->option_text("FOLDER");
    app.add_option("--engine,-e", options->engine, Tr("the engine program to put beside the game"))
        ->option_text("PATH");
    app.add_option("--name", options->name,
                   Tr("the game's folder and program name (default: the project's folder name "
                      "without _kr)"));
    app.add_flag("--zip", options->zip,
                 Tr("also write FOLDER/NAME.zip of the game folder (names in UTF-8)"));
    app.add_flag("--store", options->store, Tr("store the files in data.xp3 without compressing"));
    CLI::Option* yes = app.add_flag(
        "--yes,-y", options->yes, Tr("answer Yes to the question whether to replace FOLDER/NAME"));
    CLI::Option* no = app.add_flag("--no,-n", options->no,
                                   Tr("answer No (without --yes or --no the question is asked on "
                                      "the terminal, and answered No when standard input is not a "
                                      "terminal)"));
    // CLI11 then reports the two flags together as an error, in whichever order they are given.
    yes->excludes(no);
    app.add_option("--list", options->list, Tr("list the files of an XP3 archive and stop"))
        ->option_text("ARCHIVE");
    return [options] { return RunPack(*options); };
}

}  // namespace talvera::cli
