#include "cli/cli.h"

#include <CLI/CLI.hpp>

#include "cli/check_command.h"
#include "cli/commands.h"
#include "cli/map_command.h"
#include "cli/terminal.h"
#include "convert/cp932.h"

namespace talvera::cli {

namespace {

constexpr const char* kDescription =
    "talvera-cli: turns a novel-game script (\"MORVA!NOVEL_SCR\" format, Shift_JIS) into a\n"
    "Kirikiri/KAG3 game project, the same conversion as the form program talvera.\n"
    "\n"
    "Texts on the terminal are UTF-8; the script, the settings file and everything written\n"
    "into the project are Shift_JIS (code page 932).";

constexpr const char* kFooter =
    "Exit status:\n"
    "  0   the conversion (or command) completed\n"
    "  1   it stopped with a message (printed on stdout), or a file of the command line\n"
    "      could not be read or written\n"
    "  2   it stopped quietly because a file could not be opened (named on stderr)\n"
    "  64  usage error\n"
    "\n"
    "Status texts go to stderr, one line each; messages go to stdout; the error log\n"
    "(the corrections of a conversion) is printed to stderr at the end.\n"
    "The template and the header and footer files are taken from the folders \"template\"\n"
    "and \"system\" beside the program (or from your own template folder, see\n"
    "'template import-kag').";

struct Options {
    ConvertOptions convert;
    bool yes = false;
    bool no = false;
    std::string scanScript;
    std::optional<std::string> settingsScript;
    std::string settingsFile;
    std::string kagFolder;
    std::string playProject;
    std::optional<std::string> engine;
};

void AddConvert(CLI::App& app, Options& options) {
    CLI::App* convert = app.add_subcommand(
        "convert",
        "Convert SCRIPT into a project folder inside FOLDER (named after the script, "
        "ending in _kr). The script is scanned for its characters, counters and items first, "
        "as the form's input picker does; --settings then applies a settings file.");
    convert->add_option("SCRIPT", options.convert.script, "the script (.txt, Shift_JIS)")
        ->required();
    convert
        ->add_option("--output,-o", options.convert.output,
                     "the folder in which the project folder is created")
        ->required();
    convert->add_option("--settings,-s", options.convert.settingsFile,
                        "a settings file to apply after the scan");
    CLI::Option* yes = convert->add_flag(
        "--yes,-y", options.yes, "answer Yes to the question whether to delete an old project");
    CLI::Option* no = convert->add_flag("--no,-n", options.no,
                                        "answer No (without --yes or --no the question is asked "
                                        "on the terminal, and answered No when standard input "
                                        "is not a terminal)");
    yes->excludes(no);
}

void AddScan(CLI::App& app, Options& options) {
    CLI::App* scan = app.add_subcommand(
        "scan",
        "Print the inventory of SCRIPT, one tab-separated line per entry in table order:\n"
        "  character NAME LAYER / counter NAME VARIABLE INITIAL する|しない / item NAME LABEL");
    scan->add_option("SCRIPT", options.scanScript, "the script")->required();
}

void AddSettings(CLI::App& app, Options& options) {
    CLI::App* settings = app.add_subcommand(
        "settings",
        "Write a settings file with the default options and, when SCRIPT is given, the "
        "inventory of the script, for editing in a text editor (Shift_JIS).");
    settings->add_option("SCRIPT", options.settingsScript, "the script to scan (optional)");
    settings->add_option("--save", options.settingsFile, "the settings file to write")->required();
}

void AddTemplate(CLI::App& app, Options& options) {
    CLI::App* templates =
        app.add_subcommand("template", "Manage the project template that every conversion copies.");
    templates->require_subcommand(1);
    CLI::App* import = templates->add_subcommand(
        "import-kag",
        "Complete the template with the system scripts of a Kirikiri/KAG3 distribution. FOLDER "
        "is the distribution's template folder (the one holding system/Initialize.tjs). "
        "Talvera's Config.tjs, macros and images are kept.");
    import->add_option("FOLDER", options.kagFolder, "the KAG3 template folder")->required();
}

void AddPlay(CLI::App& app, Options& options) {
    CLI::App* play = app.add_subcommand(
        "play",
        "Play PROJECT (a converted *_kr folder) in your Kirikiri engine and wait for the game to "
        "end. The engine is --engine, else TALVERA_ENGINE, else krkrz64, krkrz, krkr or "
        "krkrsdl2 on the PATH; it is told to read the project in Shift_JIS.");
    play->add_option("PROJECT", options.playProject, "the project folder")->required();
    play->add_option("--engine,-e", options.engine, "the engine program");
}

int Dispatch(const CLI::App& app, Options& options) {
    if (app.got_subcommand("convert")) {
        options.convert.answer = options.yes ? Answer::Yes : options.no ? Answer::No : Answer::Ask;
        return RunConvert(options.convert);
    }
    if (app.got_subcommand("scan"))
        return RunScan(options.scanScript);
    if (app.got_subcommand("settings")) {
        return RunSettingsSave(options.settingsScript, options.settingsFile);
    }
    if (app.got_subcommand("play"))
        return RunPlay(options.playProject, options.engine);
    return RunTemplateImport(options.kagFolder);
}

}  // namespace

int Main(int argc, char** argv) {
    CLI::App app(kDescription, "talvera-cli");
    app.footer(kFooter);
    app.set_version_flag("--version", "talvera-cli (Talvera version 1.08)");
    app.require_subcommand(1);
    Options options;
    AddConvert(app, options);
    AddScan(app, options);
    AddSettings(app, options);
    AddTemplate(app, options);
    AddPlay(app, options);
    CheckCommand check(app);
    MapCommand map(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version);
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return kExitUsage;
    }
    try {
        if (check.Chosen())
            return check.Run();
        if (map.Chosen())
            return map.Run();
        return Dispatch(app, options);
    } catch (const cp932::ConversionError& error) {
        PrintNote(stderr, error.what());
        return kExitUsage;
    }
}

}  // namespace talvera::cli
