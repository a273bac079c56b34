// talvera-cli play: a converted project started in the user's Kirikiri engine.
#include "cli/play_command.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "base/file_system.h"
#include "cli/run_program.h"
#include "cli/terminal.h"
#include "engine/engine_launch.h"

namespace talvera::cli {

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
    return std::nullopt;
}

const char* Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

std::string NoEngineMessage(const std::optional<std::string>& engine) {
    const std::string named = engine ? "the engine " + *engine + " is no program"
                              : Environment("TALVERA_ENGINE") != nullptr
                                  ? "TALVERA_ENGINE names no program"
                                  : "no Kirikiri engine found on the PATH";
    return named + "; give one with --engine PATH or in TALVERA_ENGINE. " +
           std::string(EngineDownloadAdvice());
}

int RunPlay(const std::string& project, const std::optional<std::string>& engine) {
    const fs::path folder = Utf8ToFsPath(project);
    if (const std::optional<std::string> problem = ProjectProblem(folder)) {
        PrintNote(stderr, *problem);
        return kExitStoppedWithMessage;
    }
    const char* pathVariable = std::getenv("PATH");
    const std::optional<fs::path> found =
        FindEngine(engine ? std::optional<fs::path>(Utf8ToFsPath(*engine)) : std::nullopt,
                   std::getenv("TALVERA_ENGINE"), pathVariable != nullptr ? pathVariable : "");
    if (!found) {
        PrintNote(stderr, NoEngineMessage(engine));
        return kExitStoppedWithMessage;
    }
    PrintNote(stderr, "playing " + FsPathToUtf8(folder) + " with " + FsPathToUtf8(*found));
    const int status = RunProgram(*found, EngineArguments(folder, JapaneseFontFile()));
    if (status == 0)
        return kExitCompleted;
    PrintNote(stderr, status < 0 ? "the engine " + FsPathToUtf8(*found) + " could not be started"
                                 : "the engine ended with status " + std::to_string(status));
    return kExitStoppedWithMessage;
}

}  // namespace

Runner DefinePlay(CLI::App& app) {
    auto project = std::make_shared<std::string>();
    auto engine = std::make_shared<std::optional<std::string>>();
    app.description(
        "Play PROJECT (a converted *_kr folder) in your Kirikiri engine and wait for the game to "
        "end. The engine is --engine, else TALVERA_ENGINE, else krkrz64, krkrz, krkr or "
        "krkrsdl2 on the PATH; it is told to read the project in Shift_JIS.");
    app.add_option("PROJECT", *project, "the project folder")->required();
    app.add_option("--engine,-e", *engine, "the engine program");
    return [project, engine] { return RunPlay(*project, *engine); };
}

}  // namespace talvera::cli
