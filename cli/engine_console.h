// What the Kirikiri engine prints while it runs (its console): which of its lines tell what
// went wrong.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvera::cli {

// The lines of the console that tell what went wrong, in order: exceptions with their
// message and the trace of the script where they happened, KAG's error reports (the
// scenario file, line, tag and message), and lines with words of an error or a failure.
// Not the engine's (info) lines, nor KAG's trace of the scenario ("first.ks : ...",
// "macro : ..."), which holds the game's own text. Control characters become "?", so that
// the game's texts cannot steer a terminal they are shown on.
std::vector<std::string> EngineErrorLines(std::string_view console);

}  // namespace talvera::cli
