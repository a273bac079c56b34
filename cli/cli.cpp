#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/freed_memory.h"
#include "cli/command_table.h"
#include "cli/help_format.h"
#include "cli/suggestion.h"
#include "cli/terminal.h"
#include "cli/translate.h"
#include "talvera_version.h"

namespace talvera::cli {

namespace {

constexpr const char* kUsage = N_("Usage: talvera-cli [--help] [--version] COMMAND [ARGUMENTS]");

constexpr const char* kDescription =
    N_("Turns a novel-game script (\"MORVA!NOVEL_SCR\" format) into a Kirikiri/KAG3 game "
       "project, the same conversion as the form program talvera.");

constexpr const char* kAboutTexts =
    N_("Scripts and settings files are read as Shift_JIS (code page 932), or as UTF-8 when "
       "they were saved that way; everything written into the project is Shift_JIS. Texts on "
       "the terminal are UTF-8. The template and the header and footer files are taken from "
       "the folders \"template\" and \"system\" beside the program (or from your own template "
       "folder, see 'template import-kag').");

struct ExitStatusRow {
    int status;
    const char* meaning;
};

// Printed in this order at the end of the overview help. The numbers come from the constants that
// the code returns, so only the wording has to be kept in step by hand.
constexpr ExitStatusRow kExitStatuses[] = {
    {kExitCompleted, N_("the command completed")},
    {kExitStoppedWithMessage,
     N_("the conversion stopped with a message (printed on stderr), or a file named on the "
        "command line could not be read or written")},
    {kExitStoppedQuietly,
     N_("the conversion stopped because a file could not be opened (named on stderr)")},
    {kExitCompletedWithErrors,
     N_("convert: the conversion completed (the project is written), but found errors that "
        "stop or break the game in the engine; with --strict also warnings or any other line "
        "of its error log")},
    {kExitUsage, N_("usage error")},
};

// The rows come from Commands() in table order, so a new command shows up here without a change to
// this function.
std::string TopLevelHelp() {
    std::string help =
        WrapText(Tr(kUsage)) + "\n" + WrapText(Tr(kDescription)) + "\n" + Tr("Commands:") + "\n";
    for (const Command& command : Commands())
        help += HelpRow(command.name, Tr(command.summary), 14);
    help += "\n" + std::string(Tr("Options:")) + "\n";
    help += HelpRow("-h, --help", Tr("show this help; after a command, that command's help"), 18);
    help += HelpRow("-V, --version", Tr("print the version"), 18);
    help += "\n" +
            WrapText(Tr("Run 'talvera-cli COMMAND --help' for the arguments and options of a "
                        "command.")) +
            "\n" + WrapText(Tr(kAboutTexts)) + "\n" + Tr("Exit status:") + "\n";
    for (const ExitStatusRow& row : kExitStatuses)
        help += HelpRow(std::to_string(row.status), Tr(row.meaning), 8);
    return help;
}

// An empty helpFor points to the overview, "talvera-cli --help"; "convert" becomes "convert " and
// gives "talvera-cli convert --help". The space travels with the name so that neither form has one
// too many.
int UsageError(const std::string& message, const std::string& helpFor = {}) {
    PrintNote(stderr, message);
    const std::string line =
        Tr("Run 'talvera-cli {0}--help' for help.", {helpFor.empty() ? "" : helpFor + " "}) + "\n";
    std::fputs(line.c_str(), stderr);
    return kExitUsage;
}

std::string CommandNames() {
    std::string names;
    for (const Command& command : Commands())
        names += (names.empty() ? "" : ", ") + std::string(command.name);
    return names;
}

// The pointer outlives the local variable, so Commands() has to give a view of a table that lasts,
// not a container of its own. Null means that no command has exactly this name.
const Command* CommandNamed(std::string_view name) {
    const auto commands = Commands();
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [name](const Command& c) { return c.name == name; });
    return found == commands.end() ? nullptr : &*found;
}

int UnknownCommand(const std::string& word) {
    std::vector<std::string_view> names;
    for (const Command& command : Commands())
        names.push_back(command.name);
    std::string message = Tr("unknown command '{0}'", {word});
    if (const auto closest = ClosestName(word, names))
        message += Tr(" (did you mean '{0}'?)", {*closest});
    return UsageError(message);
}

// A lone "-" does not count as an option and is reported as an unexpected argument instead.
bool IsOptionWord(const std::string& argument) {
    return argument.size() > 1 && argument.starts_with('-');
}

// "unknown option ARGUMENT", with the command's long option nearest to what was written
// (up to an "=") where one is near: "--yse" for "--yes", "--encodng=utf-8" for "--encoding".
std::string UnknownOption(const CLI::App& app, const std::string& argument) {
    // Owns the texts that the candidates below only view. It must be filled completely before they
    // are taken, as a growing vector moves its strings. CLI11 gives long names without dashes, so
    // they are added to compare with what was typed.
    std::vector<std::string> names;
    for (const CLI::Option* option : app.get_options()) {
        for (const std::string& name : option->get_lnames())
            names.push_back("--" + name);
    }
    const std::vector<std::string_view> candidates(names.begin(), names.end());
    std::string message = Tr("unknown option {0}", {argument});
    // Without an "=" find returns npos and substr keeps the whole argument.
    if (const auto closest = ClosestName(argument.substr(0, argument.find('=')), candidates))
        message += Tr(" (did you mean '{0}'?)", {*closest});
    return message;
}

// What CLI11 reports, in the words of this program; arguments it did not expect are named.
// A mistyped option is named even when CLI11 reports something else first: "--outptu out"
// leaves --output missing, but the mistyped name is what the user has to correct.
int ParseFailure(const CLI::App& app, const CLI::ParseError& error, const std::string& command) {
    const std::vector<std::string> extras = app.remaining();
    // When surplus arguments are the error itself, the first one is named whatever it is: "scan
    // a.txt b.txt" gives "unexpected argument b.txt". For other errors only an option word among
    // the leftovers takes precedence over CLI11's own text.
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr && !extras.empty()) {
        const std::string& argument = extras.front();
        return UsageError(command + ": " +
                              (IsOptionWord(argument) ? UnknownOption(app, argument)
                                                      : Tr("unexpected argument {0}", {argument})),
                          command);
    }
    if (const auto unknown = std::find_if(extras.begin(), extras.end(), IsOptionWord);
        unknown != extras.end())
        return UsageError(command + ": " + UnknownOption(app, *unknown), command);
    return UsageError(command + ": " + error.what(), command);
}

int RunCommand(const Command& command, const std::vector<std::string>& arguments) {
    const std::string name(command.name);
    CLI::App app("", "talvera-cli " + name);
    app.formatter(std::make_shared<HelpFormatter>());
    app.set_help_flag("--help,-h", Tr("show this help"));
    const Runner run = command.define(app);
    // CLI11 takes a vector of arguments in reverse order and works from its back; in the given
    // order the positionals would be swapped.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return kExitCompleted;
    } catch (const CLI::ParseError& error) {
        return ParseFailure(app, error, name);
    }
    return run();
}

}  // namespace

int Main(int argc, char** argv) {
    FixAllocatorThresholds();
    StartTranslation();
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (arguments.empty())
        return UsageError(Tr("a command is required: {0}", {CommandNames()}));
    const std::string& first = arguments.front();
    if (first == "--help" || first == "-h" || first == "help") {
        if (first == "help" && arguments.size() > 1) {
            if (const Command* command = CommandNamed(arguments[1]))
                return RunCommand(*command, {"--help"});
            return UnknownCommand(arguments[1]);
        }
        std::fputs(TopLevelHelp().c_str(), stdout);
        return kExitCompleted;
    }
    if (first == "--version" || first == "-V") {
        std::printf("talvera-cli (Talvera version %s)\n", std::string(kTalveraVersion).c_str());
        return kExitCompleted;
    }
    if (first.size() > 1 && first.starts_with('-'))
        return UsageError(Tr("unknown option {0}", {first}));
    const Command* command = CommandNamed(first);
    if (command == nullptr)
        return UnknownCommand(first);
    return RunCommand(*command, {arguments.begin() + 1, arguments.end()});
}

}  // namespace talvera::cli
