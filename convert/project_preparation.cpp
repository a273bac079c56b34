#include "convert/project_preparation.h"

#include <optional>
#include <string>

#include "base/cp932.h"
#include "base/input_text.h"
#include "convert/project_folder_guard.h"

namespace talvera {

namespace {

// How often an old project folder is tried to be deleted before the run gives up; another
// program may still hold a file of it for a moment.
constexpr int kDeletionAttempts = 3;
constexpr int kWaitAfterDeletionMilliseconds = 100;
constexpr int kWaitAfterFailedDeletionMilliseconds = 1000;

bool ExistsAt(std::string_view path) {
    return PathExists(ToFsPath(path));
}

// Tries to delete the old project folder; true once nothing is left at its path.
bool DeleteWithRetries(ConversionRun& run, const std::string& projectFolder) {
    for (int attempt = kDeletionAttempts; attempt >= 1; --attempt) {
        run.host.SetStatus(SJIS("既存のフォルダの削除中です…。(") +
                           "Retry=" + std::to_string(attempt) + ")");
        DeletePath(ToFsPath(projectFolder));
        run.clock.Sleep(kWaitAfterDeletionMilliseconds);
        if (!ExistsAt(projectFolder))
            return true;
        run.clock.Sleep(kWaitAfterFailedDeletionMilliseconds);
    }
    return false;
}

}  // namespace

// The script must be readable as text before anything is deleted or created: a folder, a
// file without read permission, binary content or a character that code page 932 cannot
// hold stop the run here, with the old project folder still in place.
StageOutcome CheckInputScript(ConversionRun& run) {
    run.host.SetStatus(SJIS("入力ファイルのチェック中です…。"));
    const std::string& inputPath = run.settings.inputPath;
    if (!ExistsAt(inputPath)) {
        return run.StopWithMessage(SJIS("入力ファイル「") + inputPath +
                                   SJIS("」が見つかりません。"));
    }
    InputText script =
        ReadInputText(ToFsPath(inputPath), run.settings.inputEncoding, InputRole::Script);
    if (!script.Read())
        return run.StopWithMessage(RefusalMessage(script, InputRole::Script, inputPath));
    run.script = {HeldLines::OfText(std::move(script.text)), script.kind};
    return StageOutcome::Continue;
}

StageOutcome CheckOutputFolder(ConversionRun& run) {
    run.host.SetStatus(SJIS("出力フォルダのチェック中です…。"));
    const std::string& outputFolder = run.settings.outputFolder;
    if (!ExistsAt(outputFolder)) {
        return run.StopWithMessage(SJIS("出力フォルダ「") + outputFolder +
                                   SJIS("」が見つかりません。"));
    }
    // A file given as the output folder would only fail later, at the project folder.
    std::error_code error;
    if (!fs::is_directory(ToFsPath(outputFolder), error)) {
        return run.StopWithMessage(SJIS("出力フォルダ「") + outputFolder +
                                   SJIS("」はフォルダではありません。"));
    }
    run.settings.projectFolder = ProjectFolderPath(outputFolder, run.settings.inputFileName);
    return StageOutcome::Continue;
}

StageOutcome RemoveOldProjectFolder(ConversionRun& run) {
    const std::string& projectFolder = run.settings.projectFolder;
    if (!ExistsAt(projectFolder))
        return StageOutcome::Continue;
    // Refused before the question: no answer may delete what the author made.
    if (const std::optional<std::string> refusal = WhyProjectFolderMustStay(run))
        return run.StopWithMessage(*refusal);
    if (!run.host.AskYesNo(SJIS("既存のフォルダ「") + projectFolder + SJIS("」を削除します。"))) {
        return run.StopWithMessage(SJIS("変換処理を中止しました。"));
    }
    if (DeleteWithRetries(run, projectFolder))
        return StageOutcome::Continue;
    return run.StopWithMessage(SJIS("「") + projectFolder + SJIS("」の削除に失敗しました。") +
                               "\n" + SJIS("他のプログラムによって使用されている場合があります。"));
}

StageOutcome CreateProjectFolder(ConversionRun& run) {
    run.host.SetStatus(SJIS("フォルダ生成中です…。"));
    const std::string& projectFolder = run.settings.projectFolder;
    if (!CreateFolder(ToFsPath(projectFolder))) {
        return run.StopWithMessage(SJIS("フォルダ「") + projectFolder +
                                   SJIS("」の作成に失敗しました。"));
    }
    return StageOutcome::Continue;
}

}  // namespace talvera
