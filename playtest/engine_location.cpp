/*
 * Finds the folder of the Kirikiri engine and works out whether it can play games on this machine.
 * LocateEngine picks the folder, then WhyUnusable runs its checks in order and returns the first
 * reason found, or an empty text when all pass. TheEngine keeps one such result for the whole
 * process.
 */
#include "playtest/engine_location.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "testsupport/process.h"

namespace talvera::playtest {

namespace {

// The programs that the driver calls (the ones its install-deps checks for).
constexpr std::array<std::string_view, 11> kDriverPrograms = {
    "Xvfb",     "xdotool", "xdpyinfo", "xwininfo", "xprop", "import",
    "identify", "convert", "stdbuf",   "setsid",   "iconv"};

// The driver's default face for the game's text.
constexpr std::string_view kFont = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";

// Tries the PATH entries from left to right and returns the first match, or an empty path when
// there is none or PATH is unset.
fs::path FindOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path == nullptr ? "" : path;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const fs::path candidate = fs::path(rest.substr(0, colon)) / program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        rest = colon == std::string_view::npos ? "" : rest.substr(colon + 1);
    }
    return {};
}

bool IsX86_64() {
    utsname machine{};
    return uname(&machine) == 0 && std::string_view(machine.machine) == "x86_64";
}

// Empty when every shared library of the engine resolves.
std::string MissingLibraries(const fs::path& engine) {
    const fs::path ldd = FindOnPath("ldd");
    if (ldd.empty())
        return "ldd is missing";
    const testing::ProcessResult result = testing::RunProcess(ldd, {engine.string()}, "/");
    // ldd marks a library it cannot resolve with "not found", so the output is searched as well as
    // the exit status.
    if (result.exitStatus != 0 || result.out.find("not found") != std::string::npos)
        return "the engine's libraries are missing";
    return {};
}

// The order matters: the files and the machine type come before ldd, which would otherwise blame
// libraries for an absent engine or a foreign processor.
std::string WhyUnusable(const EngineLocation& engine) {
    const std::string installDeps = (engine.folder / "install-deps").string();
    if (!fs::is_regular_file(engine.Driver()) ||
        !fs::is_regular_file(engine.folder / "bin" / "krkrsdl2"))
        return "no Kirikiri engine at " + engine.folder.string() +
               " (set TALVERA_ENGINE_DIR to the engine's folder)";
    if (!IsX86_64())
        return "the engine at " + engine.folder.string() + " is an x86_64 build";
    for (std::string_view program : kDriverPrograms) {
        if (FindOnPath(program).empty())
            return std::string(program) + " is missing (run " + installDeps + " as root)";
    }
    if (!fs::is_regular_file(kFont))
        return "the IPA P Gothic font is missing (run " + installDeps + " as root)";
    if (std::string missing = MissingLibraries(engine.folder / "bin" / "krkrsdl2");
        !missing.empty())
        return missing + " (run " + installDeps + " as root)";
    return {};
}

}  // namespace

EngineLocation LocateEngine(const char* environmentValue, const fs::path& sourceFolder) {
    EngineLocation engine;
    if (environmentValue != nullptr && *environmentValue != '\0')
        engine.folder = fs::path(environmentValue);
    else
        engine.folder = (sourceFolder / ".." / "shared" / "engine").lexically_normal();
    engine.unusableReason = WhyUnusable(engine);
    return engine;
}

const EngineLocation& TheEngine() {
    // Initialised on the first call, so a later change of the environment variable has no effect.
    static const EngineLocation engine =
        LocateEngine(std::getenv("TALVERA_ENGINE_DIR"), fs::path(TALVERA_SOURCE_DIR));
    return engine;
}

}  // namespace talvera::playtest
