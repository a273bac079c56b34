// The subcommands of talvera-cli. Commands() is the one list of them: the top-level help,
// the dispatch and the "did you mean" suggestions all read it, so a new command is one
// file with its Define function and one row there.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <span>
#include <string_view>

namespace talvera::cli {

// The exit statuses, explained once in the top-level help.
constexpr int kExitCompleted = 0;
constexpr int kExitStoppedWithMessage = 1;
constexpr int kExitStoppedQuietly = 2;
constexpr int kExitErrorLogNotEmpty = 3;
constexpr int kExitUsage = 64;

// Runs a command once its arguments are parsed; returns the exit status.
using Runner = std::function<int()>;

struct Command {
    std::string_view name;
    std::string_view summary;  // one line of the overview
    // Adds the command's description, positionals and options to its app and returns what
    // runs it. Arguments arrive as UTF-8.
    Runner (*define)(CLI::App& app);
};

std::span<const Command> Commands();

Runner DefineConvert(CLI::App& app);
Runner DefineScan(CLI::App& app);
Runner DefineSettings(CLI::App& app);
Runner DefineTemplate(CLI::App& app);
Runner DefinePlay(CLI::App& app);
Runner DefineCheck(CLI::App& app);
Runner DefineMap(CLI::App& app);

}  // namespace talvera::cli
