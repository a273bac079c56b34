// The state of one conversion, handed to every stage.
#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/file_system.h"
#include "check/script_text.h"
#include "convert/conversion_job.h"
#include "convert/job_host.h"
#include "convert/named_files.h"
#include "image/image_cache.h"
#include "script/held_lines.h"
#include "settings/project_name.h"
#include "translate/translation_context.h"

namespace talvera {

enum class StageOutcome { Continue, Stopped };

// What the check of the script found, as the error log takes it.
struct CheckedScript {
    std::string lines;  // one diagnostic a line, each ending with CR LF
    std::size_t errors = 0;
    std::size_t warnings = 0;
};

// The check of the script on a thread of its own, beside the stages that follow its start.
// The task stays here until the thread takes it, so that a run that cannot start a thread
// still has it to run in its place.
struct BackgroundCheck {
    std::packaged_task<CheckedScript()> task;
    std::future<CheckedScript> result;
    std::jthread thread;  // declared last: joined before the task goes
};

struct ConversionRun {
    ConversionRun(JobHost& host, Clock& clock, std::string programFolder);

    JobHost& host;
    Clock& clock;
    ConversionSettings& settings;
    ScriptInventory& inventory;

    std::string programFolder;  // folder of the program, ending with the separator
    std::string inputFolder;    // folder of the input script, ending with the separator
    fs::path workFolder;        // private folder of this run for the working files
    // The script as the input check read it, once for the whole run: its lines in code page
    // 932 (a UTF-8 or UTF-16 script turned into it), each with its row, and how it was
    // stored. The loading takes a copy of the lines to prepare, and the check that ends the
    // run takes these.
    HeldScript script;
    // The script's lines as the stages make them ready for the translation, from one stage
    // to the next: file names settled by the asset stages, the last line of every page
    // tagged, the link blocks placed between the header and footer lines. Let go after the
    // translation.
    HeldLines scriptLines;
    // The files that the lines name, settled when they are loaded (NamedFilesOf); each asset
    // stage takes those of its kind.
    std::optional<NamedFilesByKind> namedFiles;
    int maximumLayerCount = 0;
    TranslationState translation;
    ScreenFiles screenFiles;  // settled by the screen asset stages
    ImageCache images;        // the pictures of the run, each decoded once
    bool errorLogTouched = false;
    RunFindings findings;
    bool stoppedQuietly = false;
    BackgroundCheck check;

    // Appends one line of the conversion's own to the error log, with its CR LF: a correction
    // it made, or what it could not do as the script asks. Each line counts as a correction.
    void LogConversionLine(std::string_view line);
    // Appends the check's findings (lines ending with CR LF) to the error log.
    void AppendFindingsToErrorLog(std::string text, std::size_t errors, std::size_t warnings);
    // Ends the run without a message because a file could not be opened.
    StageOutcome StopQuietly(const fs::path& unopenedFile);
    // Ends the run with a message box.
    StageOutcome StopWithMessage(const std::string& message);

    // A file of the project folder; relative is written with "/" between folders.
    fs::path ProjectFile(std::string_view relative) const;
    // A file of the "system" folder beside the program (header and footer files).
    fs::path SystemFile(std::string_view name) const;
    // The working file of this run: the copy of the template's Config.tjs that the rewrite
    // reads.
    fs::path ConfigScratchPath() const { return workFolder / "config-scratch.tjs"; }

    TranslationContext MakeTranslationContext(LineSink& output);
    // The files that the lines of the kind name, settled for every kind at the first ask.
    NamedFiles& NamedFilesOf(ScriptAsset asset);
};

}  // namespace talvera
