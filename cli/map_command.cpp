#include "cli/map_command.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>

#include "check/script_text.h"
#include "cli/code_page_argument.h"
#include "cli/script_input.h"
#include "cli/terminal.h"
#include "settings/scan.h"
#include "settings/settings_file.h"
#include "storymap/map_format.h"
#include "storymap/story_graph.h"
#ifdef TALVERA_HAVE_STORY_MAP
#include "storymap/graphviz/story_map.h"
#endif

namespace talvera::cli {

namespace {

struct MapOptions {
    std::string script;
    std::optional<std::string> settings;
    std::string output;
};

int RunMap(const MapOptions& options) {
#ifndef TALVERA_HAVE_STORY_MAP
    (void)options;
    PrintNote(stderr,
              "this build of talvera-cli has no story map: it was built without Graphviz "
              "(use 'talvera-cli check' for the findings, or a build with Graphviz for the map)");
    return kExitStoppedWithMessage;
#else
    ConversionSettings settings;
    ScriptInventory inventory;
    ChooseScript(settings, options.script);
    Scan(settings.inputPath, inventory, settings.startItem, [](const std::string&) {});
    if (options.settings &&
        !LoadSettings(Utf8ToFsPath(*options.settings), settings, inventory).opened) {
        PrintNote(stderr, "cannot open the settings file " + *options.settings);
        return kExitStoppedWithMessage;
    }
    Findings findings(settings.inputPath);
    const std::optional<ScriptText> script =
        ReadScriptText(ToFsPath(settings.inputPath), settings.inputEncoding, findings);
    if (!script) {
        for (const Diagnostic& diagnostic : std::move(findings).Sorted())
            PrintLine(stderr, FormatDiagnostic(diagnostic));
        return kExitStoppedWithMessage;
    }
    const StoryGraph story = BuildStoryGraph(script->lines, settings.startItem, inventory);
    const fs::path output = Utf8ToFsPath(options.output);
    if (!DrawStoryMap(story, settings.inputFileName, *MapFormatOf(output), output)) {
        PrintNote(stderr, "cannot draw the map into " + options.output);
        return kExitStoppedWithMessage;
    }
    PrintNote(stderr, "drew " + std::to_string(story.items.size()) + " items and " +
                          std::to_string(story.links.size()) + " links into " + options.output);
    return kExitCompleted;
#endif
}

}  // namespace

Runner DefineMap(CLI::App& app) {
    auto options = std::make_shared<MapOptions>();
    app.description(
        "Draw the story of SCRIPT: a box per item (caption and label), an arrow per link "
        "(choice text and condition), the start and the endings marked, unreachable items, "
        "links that are never taken and missing targets in a warning colour. Laid out by "
        "Graphviz; the file's extension chooses the format.");
    app.add_option("SCRIPT", options->script, "the script")
        ->required()
        ->check(InCodePage932("the script path"));
    app.add_option("--settings,-s", options->settings,
                   "a settings file (start item, item captions), applied after the scan");
    app.add_option("--output,-o", options->output,
                   "the map to write: FILE.svg, .png, .pdf or .dot (a PNG is at most 6144 pixels "
                   "a side; SVG and PDF keep a large story sharp)")
        ->required()
        ->check(CLI::Validator(
            [](const std::string& file) -> std::string {
                if (MapFormatOf(Utf8ToFsPath(file)))
                    return {};
                return "the map's file must end in .svg, .png, .pdf or .dot";
            },
            "FILE"));
    return [options] { return RunMap(*options); };
}

}  // namespace talvera::cli
