#include "convert/conversion_job.h"

#include <array>
#include <future>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "base/cp932.h"
#include "base/text_encoding.h"
#include "base/text_file.h"
#include "check/check_script.h"
#include "convert/asset_collection.h"
#include "convert/conversion_run.h"
#include "convert/engine_files.h"
#include "convert/picture_prefetch.h"
#include "convert/pre_passes.h"
#include "convert/project_preparation.h"
#include "convert/scenario_translation.h"
#include "convert/screen_assets.h"
#include "convert/template_copy.h"
#include "convert/work_folder.h"
#include "image/fill_colour_table.h"
#include "image/image_cache.h"

namespace talvera {

namespace {

StageOutcome StartRun(ConversionRun& run) {
    run.host.WriteErrorLog({});
    run.errorLogTouched = false;
    run.host.SetRunning(true);
    return StageOutcome::Continue;
}

// The lines of the script as the input check read it (a UTF-8 script in its code-page-932
// form): views of that one text, which the stages that follow prepare for the translation.
// The files they name are settled in one walk, for the pictures decoded now and for the
// asset stages.
StageOutcome LoadScriptLines(ConversionRun& run) {
    run.scriptLines = run.script.lines.Copy();
    run.inputFolder = InputFolderOf(run.settings.inputPath, run.settings.inputFileName);
    run.namedFiles = CollectNamedFiles(run.scriptLines, run.inputFolder);
    PrefetchImages(run);
    return StageOutcome::Continue;
}

StageOutcome WriteFillImagesStage(ConversionRun& run) {
    WriteFillImages(run.settings.projectFolder, run.translation.fillColours);
    return StageOutcome::Continue;
}

// Deletes the working file and reports every counter that got another variable name.
StageOutcome CleanUp(ConversionRun& run) {
    DeletePath(run.ConfigScratchPath());
    for (const CounterEntry& counter : run.inventory.Counters()) {
        if (counter.name == counter.variableName)
            continue;
        run.LogConversionLine(SJIS("修正：変数名(") + counter.name + SJIS(")を(") +
                              counter.variableName + SJIS(")に変換しました"));
    }
    return StageOutcome::Continue;
}

// What talvera-cli check finds wrong with the script and the settings, as lines of the error
// log. The report is let go before the lines are handed on: a script with a hundred thousand
// findings would otherwise hold them and their lines at once.
CheckedScript CheckTheScript(ConversionRun& run, HeldScript script) {
    const ImageCacheScope images(run.images);
    const CheckReport report = CheckScript({.settings = run.settings,
                                            .inventory = run.inventory,
                                            .programFolder = run.programFolder,
                                            .settingsFile = std::nullopt,
                                            .scriptShownName = {},
                                            .settingsShownName = {}},
                                           std::move(script));
    return {ErrorLogLines(report), report.errors, report.warnings};
}

// The check starts on a thread of its own when the translation begins, and the two run side
// by side: it reads the script as the input check read it, the settings and the inventory,
// which nothing changes from here on, and the pictures through the run's cache, which is
// safe for threads. Started here rather than earlier: the stages before the translation
// hold the most memory of a run, and the check's own would come on top of it.
StageOutcome StartCheck(ConversionRun& run) {
    BackgroundCheck& check = run.check;
    check.task =
        std::packaged_task<CheckedScript()>([&run, script = std::move(run.script)]() mutable {
            return CheckTheScript(run, std::move(script));
        });
    check.result = check.task.get_future();
    try {
        check.thread = std::jthread([&check] { check.task(); });
    } catch (const std::system_error&) {
        // No thread to be had: the check runs in its place, after the conversion's lines.
    }
    return StageOutcome::Continue;
}

// The check's errors and warnings, after every line that the conversion itself logged: the
// error log then tells the author what would stop or mislead the game.
StageOutcome AppendCheckErrors(ConversionRun& run) {
    BackgroundCheck& check = run.check;
    if (!check.thread.joinable())
        check.task();
    CheckedScript checked = check.result.get();
    if (!checked.lines.empty())
        run.AppendFindingsToErrorLog(std::move(checked.lines), checked.errors, checked.warnings);
    return StageOutcome::Continue;
}

// One more line of the completion message when the check found what the author must see
// before a player does; empty when it found nothing.
std::string FindingsLine(const RunFindings& findings) {
    const std::string errors = std::to_string(findings.errors) + SJIS("件のエラー");
    const std::string warnings = std::to_string(findings.warnings) + SJIS("件の警告");
    std::string found;
    if (findings.errors > 0 && findings.warnings > 0)
        found = errors + SJIS("と") + warnings;
    else if (findings.errors > 0)
        found = errors;
    else if (findings.warnings > 0)
        found = warnings;
    else
        return {};
    return "\n" + found + SJIS("があります。ｴﾗｰﾛｸﾞを確認してください。");
}

StageOutcome Complete(ConversionRun& run) {
    run.host.SetStatus({});
    run.host.ShowMessage(SJIS("変換処理が終了しました。") + "\n" + SJIS("フォルダ「") +
                         run.settings.projectFolder + SJIS("」に出力しました。") +
                         FindingsLine(run.findings));
    run.host.SetRunning(false);
    if (run.errorLogTouched)
        run.host.ShowErrorLog();
    return StageOutcome::Continue;
}

struct Stage {
    StageOutcome (*step)(ConversionRun&);
    bool pauseAfter;
};

// The fixed order of a run. Every step sets its own status texts.
constexpr std::array<Stage, 25> kStages = {{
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
    {StartCheck, false},              // (the check of 23 runs beside the stages from here)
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
    findings_ = {};
    for (const Stage& stage : kStages) {
        const StageOutcome outcome = stage.step(run);
        findings_ = run.findings;
        if (outcome == StageOutcome::Stopped) {
            return run.stoppedQuietly ? JobOutcome::StoppedQuietly : JobOutcome::StoppedWithMessage;
        }
        if (stage.pauseAfter)
            host_.StageEnded();
    }
    return JobOutcome::Completed;
}

}  // namespace talvera
