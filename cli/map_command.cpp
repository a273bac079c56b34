/*
 * Defines the options of the map command and runs it: a script is scanned, optionally overlaid
 * with a settings file, turned into a StoryGraph and drawn into the output file. DefineMap
 * registers the options and returns the function that calls RunMap once they are parsed. The
 * output's extension is checked during parsing, and RunMap relies on that. Without
 * TALVERA_HAVE_STORY_MAP the options stay the same, but RunMap only prints a note and stops.
 */
#include "cli/map_command.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>

#include "check/script_text.h"
#include "cli/code_page_argument.h"
#include "cli/script_input.h"
#include "cli/terminal.h"
#include "cli/translate.h"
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
              Tr("this build of talvera-cli has no story map: it was built without Graphviz "
                 "(use 'talvera-cli check' for the findings, or a build with Graphviz for the "
                 "map)"));
    return kExitStoppedWithMessage;
#else
    ConversionSettings settings;
    ScriptInventory inventory;
    // Has to come first, as the steps below take the script's path from settings.inputPath.
    ChooseScript(settings, options.script);
    // The callback is empty, so whatever text Scan hands to it is dropped.
    Scan(settings.inputPath, inventory, settings.startItem, [](const std::string&) {});
    // Loaded after the scan so that the file's start item and captions win over the scanned ones,
    // and before the graph is built, which uses both.
    if (options.settings &&
        !LoadSettings(Utf8ToFsPath(*options.settings), settings, inventory).opened) {
        PrintNote(stderr, Tr("cannot open the settings file {0}", {*options.settings}));
        return kExitStoppedWithMessage;
    }
    Findings findings(settings.inputPath);
    const std::optional<ScriptText> script =
        ReadScriptText(ToFsPath(settings.inputPath), settings.inputEncoding, findings);
    if (!script) {
        // Findings are printed only when the script could not be read; for a map that can be drawn
        // they are not shown. Sorted is called on the moved object, so findings must not be used
        // afterwards.
        for (const Diagnostic& diagnostic : std::move(findings).Sorted())
            PrintLine(stderr, FormatDiagnostic(diagnostic));
        return kExitStoppedWithMessage;
    }
    const StoryGraph story = BuildStoryGraph(script->lines, settings.startItem, inventory);
    const fs::path output = Utf8ToFsPath(options.output);
    // MapFormatOf is dereferenced unchecked because the check on --output has already refused a
    // name without a known extension. A caller that skips the option parsing must make that check
    // itself.
    if (!DrawStoryMap(story, settings.inputFileName, *MapFormatOf(output), output)) {
        PrintNote(stderr, Tr("cannot draw the map into {0}", {options.output}));
        return kExitStoppedWithMessage;
    }
    PrintNote(stderr, Tr("drew {0} items and {1} links into {2}",
                         {std::to_string(story.items.size()), std::to_string(story.links.size()),
                          options.output}));
    return kExitCompleted;
#endif
}

}  // namespace

// CLI11 keeps references to the fields and fills them while parsing, after this function has
// returned. The options therefore live in a shared_ptr, which the returned function holds too.
Runner DefineMap(CLI::App& app) {
    auto options = std::make_shared<MapOptions>();
    app.description(
        Tr("Draw the story of SCRIPT: a box per item (caption and label), an arrow per link "
           "(choice text and condition), the start and the endings marked, unreachable items, "
           "links that are never taken and missing targets in a warning colour. Laid out by "
           "Graphviz; the file's extension chooses the format."));
    AddScriptArgument(app, options->script, Tr("the script"))->required();
    app.add_option("--settings,-s", options->settings,
                   Tr("a settings file (start item, item captions), applied after the scan"));
    app.add_option(
           "--output,-o", options->output,
           Tr("the map to write: FILE.svg, .png, .pdf or .dot (a PNG is at most 6144 pixels "
              "a side; SVG and PDF keep a large story sharp)"))
        ->required()
        ->check(CLI::Validator(
            [](const std::string& file) -> std::string {
                // For a CLI11 validator an empty string means that the value is accepted; other
                // text is the error shown to the user.
                if (MapFormatOf(Utf8ToFsPath(file)))
                    return {};
                return Tr("the map's file must end in .svg, .png, .pdf or .dot");
            },
            "FILE"));
    return [options] { return RunMap(*options); };
}

}  // namespace talvera::cli
