// talvera-cli play: a converted project started in the user's Kirikiri engine.
#include "cli/play_command.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"
#include "cli/engine_console.h"
#include "cli/run_program.h"
#include "cli/terminal.h"
#include "cli/translate.h"
#include "engine/engine_launch.h"

namespace talvera::cli {

namespace {

// Why a folder cannot be played, or nothing when it can.
std::optional<std::string> ProjectProblem(const fs::path& project) {
    switch (CheckProject(project)) {
        case ProjectState::Playable:
            return std::nullopt;
        case ProjectState::NotAProject:
            return Tr("{0} is no game project (it has no startup.tjs)", {FsPathToUtf8(project)});
        case ProjectState::WithoutKagSystem:
            return Tr(
                "{0} lacks the engine's KAG3 system scripts (system/Initialize.tjs and the "
                "rest): import them with 'talvera-cli template import-kag FOLDER' and "
                "convert again",
                {FsPathToUtf8(project)});
    }
    return std::nullopt;
}

bool IsSet(const char* name) {
    return !EnvironmentPath(name).empty();
}

// The engine's console (its log and the trace of the scenario) goes into this file of the
// project folder unless --verbose keeps it on the terminal.
constexpr std::string_view kConsoleLogName = "talvera-play.log";
// At most this many lines of the console are shown when the engine ends with an error.
constexpr std::size_t kShownErrorLines = 20;

// Whether the engine can open its window: on Windows always; elsewhere the game needs an X
// or Wayland display, and an engine started without one fails or waits for one forever.
bool HasDisplay() {
#ifdef _WIN32
    return true;
#else
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
#endif
}

// After the engine ended with an error: where its console is, and the error lines of it (at
// most kShownErrorLines).
void ReportConsoleErrors(const fs::path& log) {
    std::string console;
    const std::vector<std::string> errors =
        ReadWholeFile(log, console) ? EngineErrorLines(console) : std::vector<std::string>();
    if (errors.empty()) {
        PrintNote(stderr, Tr("its console is in {0}", {FsPathToUtf8(log)}));
        return;
    }
    PrintNote(stderr, Tr("the error lines of its console ({0}):", {FsPathToUtf8(log)}));
    for (std::size_t i = 0; i < errors.size() && i < kShownErrorLines; ++i) {
        WriteBytes(stderr, errors[i]);
        WriteBytes(stderr, "\n");
    }
    if (errors.size() > kShownErrorLines)
        PrintNote(stderr, Tr("and {0} more error lines in that file",
                             {std::to_string(errors.size() - kShownErrorLines)}));
}

std::string NoEngineMessage(const std::optional<std::string>& engine) {
    const std::string named = engine ? Tr("the engine {0} is no program", {*engine})
                              : IsSet("TALVERA_ENGINE")
                                  ? Tr("TALVERA_ENGINE names no program")
                                  : Tr("no Kirikiri engine found on the PATH");
    return Tr("{0}; give one with --engine PATH or in TALVERA_ENGINE. {1}",
              {named, EngineDownloadAdvice()});
}

int RunPlay(const std::string& project, const std::optional<std::string>& engine, bool verbose) {
    const fs::path folder = Utf8ToFsPath(project);
    if (const std::optional<std::string> problem = ProjectProblem(folder)) {
        PrintNote(stderr, *problem);
        return kExitStoppedWithMessage;
    }
    const std::optional<fs::path> found = FindEngineFromEnvironment(
        engine ? std::optional<fs::path>(Utf8ToFsPath(*engine)) : std::nullopt);
    if (!found) {
        PrintNote(stderr, NoEngineMessage(engine));
        return kExitStoppedWithMessage;
    }
    if (!HasDisplay()) {
        PrintNote(stderr,
                  Tr("no display for the game's window (neither DISPLAY nor WAYLAND_DISPLAY is "
                     "set): play it on a desktop"));
        return kExitStoppedWithMessage;
    }
    const fs::path log = folder / kConsoleLogName;
    FileHandle console;
    std::string playing = Tr("playing {0} with {1}", {FsPathToUtf8(folder), FsPathToUtf8(*found)});
    if (!verbose) {
        console = OpenFile(log, FileAccess::Write);
        if (console)
            playing = Tr("playing {0} with {1}; the engine's console goes to {2}",
                         {FsPathToUtf8(folder), FsPathToUtf8(*found), FsPathToUtf8(log)});
        else
            PrintNote(stderr, Tr("cannot write {0}: the engine's console stays on the terminal",
                                 {FsPathToUtf8(log)}));
    }
    PrintNote(stderr, playing);
    const int status =
        RunProgram(*found, EngineArguments(folder, JapaneseFontFile()), console.get());
    const bool logged = console != nullptr;
    console.reset();
    if (status == 0)
        return kExitCompleted;
    if (status < 0) {
        PrintNote(stderr, Tr("the engine {0} could not be started", {FsPathToUtf8(*found)}));
        return kExitStoppedWithMessage;
    }
    PrintNote(stderr, Tr("the engine ended with status {0}", {std::to_string(status)}));
    if (logged)
        ReportConsoleErrors(log);
    return kExitStoppedWithMessage;
}

}  // namespace

Runner DefinePlay(CLI::App& app) {
    auto project = std::make_shared<std::string>();
    auto engine = std::make_shared<std::optional<std::string>>();
    auto verbose = std::make_shared<bool>(false);
    app.description(Tr(
        "Play PROJECT (a converted *_kr folder) in your Kirikiri engine and wait for the game to "
        "end. The engine is --engine, else TALVERA_ENGINE, else krkrz64, krkrz, krkr or "
        "krkrsdl2 on the PATH; it is told to read the project in Shift_JIS. The engine's "
        "console goes into PROJECT/talvera-play.log; when the engine ends with an error, its "
        "error lines are shown. On Linux the game needs a display (DISPLAY or "
        "WAYLAND_DISPLAY)."));
    app.add_option("PROJECT", *project, Tr("the project folder"))->required();
    app.add_option("--engine,-e", *engine, Tr("the engine program"));
    app.add_flag("--verbose,-v", *verbose,
                 Tr("the engine's console on the terminal instead of in talvera-play.log"));
    return [project, engine, verbose] { return RunPlay(*project, *engine, *verbose); };
}

}  // namespace talvera::cli
