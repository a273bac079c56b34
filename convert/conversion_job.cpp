#include "convert/conversion_job.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/cp932.h"
#include "base/input_folder_files.h"
#include "base/text_encoding.h"
#include "base/text_file.h"
#include "check/check_script.h"
#include "convert/asset_collection.h"
#include "convert/conversion_run.h"
#include "convert/engine_files.h"
#include "convert/pre_passes.h"
#include "convert/project_preparation.h"
#include "convert/scenario_translation.h"
#include "convert/screen_assets.h"
#include "convert/template_copy.h"
#include "convert/work_folder.h"
#include "image/fill_colour_table.h"
#include "image/image_cache.h"
#include "image/image_size.h"
#include "translate/asset_kinds.h"
#include "translate/character_image.h"
#include "translate/command_table.h"
#include "translate/extension_trial.h"

namespace talvera {

namespace {

constexpr int kStagePauseMilliseconds = 500;

StageOutcome StartRun(ConversionRun& run) {
    run.host.WriteErrorLog({});
    run.errorLogTouched = false;
    run.host.SetConvertCommand(false, SJIS("処理中"));
    return StageOutcome::Continue;
}

using FormatOfPicture = std::optional<ImageFormat> (*)(const fs::path& path,
                                                       const std::string& name);

// The pictures of one kind of line, found as the asset stages will find them, each with the
// decoder that the stage that looks at them will use.
void RequestScriptPictures(ConversionRun& run, ScriptAsset asset, FormatOfPicture formatOf,
                           std::vector<ImageRequest>& requests) {
    const AssetKind& kind = AssetKindOf(asset);
    const CommandRow& command = FileCommandOf(asset);
    const std::string containment = std::string(command.keyword) + " ";
    FileNameSettler settler(run.inputFolder, command.fileArgument, kind.trial);
    std::unordered_set<std::string> seen;
    for (const std::string& line : run.scriptLines) {
        if (!cp932::Contains(line, containment))
            continue;
        const SettledLine& settled = settler.Settle(line);
        if (settled.name.empty() || !seen.insert(settled.name).second)
            continue;
        const fs::path path = ScriptFilePath(run.inputFolder, settled.name);
        if (const std::optional<ImageFormat> format = formatOf(path, settled.name))
            requests.push_back({path, *format});
    }
}

std::optional<ImageFormat> BackgroundFormat(const fs::path& path, const std::string&) {
    return ImageFormatOfPath(path);
}

std::optional<ImageFormat> CharacterFormat(const fs::path&, const std::string& name) {
    return CharacterImageFormat(name);
}

// Decodes every picture that the run will look at (the size of each background and of the
// logo and title images, the size and alpha of each character image) at once, on every
// core, as soon as the script's lines are known. The stages then find them decoded and go
// on in their own order, so that nothing they write changes. Only a head start: whatever
// goes wrong here is met again, in its place, by the stage that needs the picture.
void PrefetchImages(ConversionRun& run) {
    try {
        std::vector<ImageRequest> requests;
        RequestScriptPictures(run, ScriptAsset::Backgrounds, BackgroundFormat, requests);
        RequestScriptPictures(run, ScriptAsset::CharacterImages, CharacterFormat, requests);
        for (const std::string* screen : {&run.settings.logoImage, &run.settings.titleImage}) {
            if (screen->empty())
                continue;
            const fs::path path = ToFsPath(*screen);
            if (const std::optional<ImageFormat> format = ImageFormatOfPath(path))
                requests.push_back({path, *format});
        }
        run.images.Prefetch(requests);
    } catch (...) {
        // The stages decode what is missing, one picture at a time.
    }
}

// The script as the input check read it: a UTF-8 script turned into code page 932, a line
// at a time, so that the script is never held twice.
StageOutcome LoadScriptLines(ConversionRun& run) {
    const fs::path script = ToFsPath(run.settings.inputPath);
    if (!ReadAllLines(script, run.scriptLines) ||
        !DecodeLines(run.scriptLines, run.settings.inputEncoding)) {
        return run.StopQuietly(script);
    }
    run.inputFolder = InputFolderOf(run.settings.inputPath, run.settings.inputFileName);
    PrefetchImages(run);
    return StageOutcome::Continue;
}

StageOutcome WriteFillImagesStage(ConversionRun& run) {
    WriteFillImages(run.settings.projectFolder, run.translation.fillColours);
    return StageOutcome::Continue;
}

// Deletes the working files and reports every counter that got another variable name.
StageOutcome CleanUp(ConversionRun& run) {
    DeletePath(run.PreparedScriptPath());
    DeletePath(run.TaggedScriptPath());
    DeletePath(run.ConfigScratchPath());
    for (const CounterEntry& counter : run.inventory.Counters()) {
        if (counter.name == counter.variableName)
            continue;
        run.AppendToErrorLog(SJIS("修正：変数名(") + counter.name + SJIS(")を(") +
                             counter.variableName + SJIS(")に変換しました") + "\r\n");
    }
    return StageOutcome::Continue;
}

// What talvera-cli check finds wrong with the script and the settings, its errors only, after
// every line that the conversion itself logged: the error log then tells the author what
// would stop or mislead the game.
StageOutcome AppendCheckErrors(ConversionRun& run) {
    const CheckReport report = CheckScript({.settings = run.settings,
                                            .inventory = run.inventory,
                                            .programFolder = run.programFolder,
                                            .settingsFile = std::nullopt,
                                            .scriptShownName = {},
                                            .settingsShownName = {}});
    if (const std::string lines = ErrorLogLines(report); !lines.empty())
        run.AppendToErrorLog(lines);
    return StageOutcome::Continue;
}

StageOutcome Complete(ConversionRun& run) {
    run.host.SetStatus({});
    run.host.ShowMessage(SJIS("変換処理が終了しました。") + "\n" + SJIS("フォルダ「") +
                         run.settings.projectFolder + SJIS("」に出力しました。"));
    run.host.SetConvertCommand(true, SJIS("処理開始"));
    if (run.errorLogTouched)
        run.host.ShowTab(kErrorLogTab);
    return StageOutcome::Continue;
}

struct Stage {
    StageOutcome (*step)(ConversionRun&);
    bool pauseAfter;
};

// The fixed order of a run. Every step sets its own status texts.
constexpr std::array<Stage, 24> kStages = {{
    {StartRun, false},                // 1
    {CheckInputScript, false},        // 2
    {CheckOutputFolder, false},       // 3
    {RemoveOldProjectFolder, false},  // 4
    {CreateProjectFolder, false},     // 5
    {CopyTemplate, false},            // 6
    {LoadScriptLines, false},         // 7
    {CollectBackgrounds, true},       // 8
    {CollectCharacterImages, true},   // 9
    {CollectBackgroundMusic, true},   // 10
    {CollectMidiMusic, true},         // 11
    {CollectSoundEffects, true},      // 12
    {CollectScreenImages, true},      // 13
    {CollectScreenSounds, true},      // 14
    {TagPageBreaks, true},            // 15
    {PlaceChoiceWaits, true},         // 16
    {FindLayerMaximum, true},         // 17
    {TranslateScenario, true},        // 18
    {RewriteEngineConfig, true},      // 19
    {WriteAboutScenario, false},      // 20
    {WriteFillImagesStage, false},    // 21
    {CleanUp, false},                 // 22
    {AppendCheckErrors, false},       // 23: after every line the conversion logged itself
    {Complete, false},                // 24
}};

}  // namespace

ConversionJob::ConversionJob(JobHost& host, std::string programFolder, Clock& clock)
    : host_(host), programFolder_(std::move(programFolder)), clock_(clock) {}

ConversionJob::ConversionJob(JobHost& host)
    : ConversionJob(host, ProgramFolder(), [&]() -> Clock& {
          static SystemClock clock;
          return clock;
      }()) {}

JobOutcome ConversionJob::Run() {
    ConversionRun run(host_, clock_, programFolder_);
    // Every picture probe of the run, down to the translators and the check, asks the run's
    // cache.
    const ImageCacheScope images(run.images);
    const WorkFolder workFolder;
    run.workFolder = workFolder.Path();
    for (const Stage& stage : kStages) {
        if (stage.step(run) == StageOutcome::Stopped) {
            return run.stoppedQuietly ? JobOutcome::StoppedQuietly : JobOutcome::StoppedWithMessage;
        }
        if (stage.pauseAfter)
            host_.Pause(kStagePauseMilliseconds);
    }
    return JobOutcome::Completed;
}

}  // namespace talvera
