// A subcommand of talvera-cli: its name, its summary and the function that defines its
// arguments. Each command's Define function lies in its own file (cli/foo_command.h), and
// Commands() (cli/command_table.h) lists them all.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string_view>

namespace talvera::cli {

// The exit statuses, explained once in the top-level help.
constexpr int kExitCompleted = 0;
constexpr int kExitStoppedWithMessage = 1;
constexpr int kExitStoppedQuietly = 2;
constexpr int kExitCompletedWithErrors = 3;
constexpr int kExitUsage = 64;

// Runs a command once its arguments are parsed; returns the exit status.
using Runner = std::function<int()>;

struct Command {
    std::string_view name;
    const char* summary;  // one line of the overview, in English (N_): shown through Tr
    // Adds the command's description, positionals and options to its app and returns what
    // runs it. Arguments arrive as UTF-8.
    Runner (*define)(CLI::App& app);
};

}  // namespace talvera::cli
