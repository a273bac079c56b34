/*
 * Holds the subcommands as constant data and hands out a view of it. Nothing is defined or run
 * here: a caller picks a row and calls its define function.
 */
#include "cli/command_table.h"

#include <array>

#include "cli/check_command.h"
#include "cli/convert_command.h"
#include "cli/map_command.h"
#include "cli/pack_command.h"
#include "cli/play_command.h"
#include "cli/scan_command.h"
#include "cli/settings_command.h"
#include "cli/template_command.h"
#include "cli/translate.h"

namespace talvera::cli {

std::span<const Command> Commands() {
    // Static, so the returned span stays valid after the call. The size must follow the rows: a
    // ninth row does not compile under 8, and a missing one leaves a command with a null define.
    static constexpr std::array<Command, 8> kCommands = {{
        {"check", N_("check a script for what would stop or mislead the game"), DefineCheck},
        {"convert", N_("convert a script into a Kirikiri/KAG3 project folder"), DefineConvert},
        {"map", N_("draw the story of a script as a graph (SVG, PNG, PDF or DOT)"), DefineMap},
        {"pack", N_("pack a converted project into a game for players (data.xp3 and the engine)"),
         DefinePack},
        {"play", N_("play a converted project in your Kirikiri engine"), DefinePlay},
        {"scan", N_("print the characters, counters and items of a script"), DefineScan},
        {"settings", N_("write a settings file to edit by hand"), DefineSettings},
        {"template", N_("manage the project template that conversions copy"), DefineTemplate},
    }};
    return kCommands;
}

}  // namespace talvera::cli
