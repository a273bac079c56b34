// Where the Kirikiri engine of the play tests lies, and whether it can play games here.
//
// The engine is a test tool outside the repository: TALVERA_ENGINE_DIR names its folder,
// else it is ../shared/engine beside the source tree. It needs an x86_64 Linux machine with
// the programs and libraries that its install-deps installs (Xvfb, xdotool, ImageMagick,
// SDL2, a Japanese font).
#pragma once

#include <string>

#include "base/file_system.h"

namespace talvera::playtest {

struct EngineLocation {
    fs::path folder;             // holds bin/krkr (the driver), bin/krkrsdl2 and kag3/
    std::string unusableReason;  // why no game can be played here; empty when one can

    bool Usable() const { return unusableReason.empty(); }
    fs::path Driver() const { return folder / "bin" / "krkr"; }
    fs::path KagSystem(const std::string& relativeFolder) const { return folder / relativeFolder; }
};

// The engine named by the environment value (TALVERA_ENGINE_DIR; null or empty when unset),
// else the one beside the source tree, with the reason it cannot run if it cannot.
EngineLocation LocateEngine(const char* environmentValue, const fs::path& sourceFolder);

// LocateEngine for this test run, worked out once.
const EngineLocation& TheEngine();

}  // namespace talvera::playtest
