#include "cli/map_command.h"

#include <CLI/CLI.hpp>

#include "check/script_text.h"
#include "cli/commands.h"
#include "cli/terminal.h"
#include "settings/settings_file.h"
#include "storymap/map_format.h"
#include "storymap/story_graph.h"
#ifdef TALVERA_HAVE_STORY_MAP
#include "storymap/graphviz/story_map.h"
#endif

namespace talvera::cli {

MapCommand::MapCommand(CLI::App& app)
    : command_(app.add_subcommand(
          "map",
          "Draw the story of SCRIPT: a box per item (caption and label), an arrow per link "
          "(choice text and condition), the start and the endings marked, unreachable items, "
          "links that are never taken and missing targets in a warning colour. Laid out by "
          "Graphviz; the file's extension chooses the format.")) {
    command_->add_option("SCRIPT", script_, "the script (Shift_JIS)")->required();
    command_->add_option("--settings,-s", settings_,
                         "a settings file (start item, item captions), applied after the scan");
    command_
        ->add_option("--output,-o", output_,
                     "the map to write: FILE.svg, .png, .pdf or .dot (a PNG is at most 6144 pixels "
                     "a side; SVG and PDF keep a large story sharp)")
        ->required()
        ->check(CLI::Validator(
            [](const std::string& file) -> std::string {
                if (MapFormatOf(fs::path(file)))
                    return {};
                return "the map's file must end in .svg, .png, .pdf or .dot";
            },
            "FILE"));
}

bool MapCommand::Chosen() const {
    return command_->parsed();
}

int MapCommand::Run() const {
#ifndef TALVERA_HAVE_STORY_MAP
    PrintNote(stderr,
              "this build of talvera-cli has no story map: it was built without Graphviz "
              "(use 'talvera-cli check' for the findings, or a build with Graphviz for the map)");
    return kExitStoppedWithMessage;
#else
    ConversionSettings settings;
    ScriptInventory inventory;
    settings.inputPath = FromArgument(script_, "the script path");
    Scan(settings.inputPath, inventory, settings.startItem, [](const std::string&) {});
    if (settings_ && !LoadSettings(fs::path(*settings_), settings, inventory)) {
        PrintNote(stderr, "cannot open the settings file " + *settings_);
        return kExitStoppedWithMessage;
    }
    Findings findings(settings.inputPath);
    const std::optional<ScriptText> script = ReadScriptText(ToFsPath(settings.inputPath), findings);
    if (!script) {
        for (const Diagnostic& diagnostic : std::move(findings).Sorted())
            PrintLine(stderr, FormatDiagnostic(diagnostic));
        return kExitStoppedWithMessage;
    }
    const StoryGraph story = BuildStoryGraph(script->lines, settings.startItem, inventory);
    const fs::path output(output_);
    const std::string title =
        FromArgument(fs::path(script_).filename().string(), "the script's name");
    if (!DrawStoryMap(story, title, *MapFormatOf(output), output)) {
        PrintNote(stderr, "cannot draw the map into " + output_);
        return kExitStoppedWithMessage;
    }
    PrintNote(stderr, "drew " + std::to_string(story.items.size()) + " items and " +
                          std::to_string(story.links.size()) + " links into " + output_);
    return kExitCompleted;
#endif
}

}  // namespace talvera::cli
