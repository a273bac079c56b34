#include <array>

#include "cli/command.h"

namespace talvera::cli {

std::span<const Command> Commands() {
    static constexpr std::array<Command, 5> kCommands = {{
        {"convert", "convert a script into a Kirikiri/KAG3 project folder", DefineConvert},
        {"play", "play a converted project in your Kirikiri engine", DefinePlay},
        {"scan", "print the characters, counters and items of a script", DefineScan},
        {"settings", "write a settings file to edit by hand", DefineSettings},
        {"template", "manage the project template that conversions copy", DefineTemplate},
    }};
    return kCommands;
}

}  // namespace talvera::cli
