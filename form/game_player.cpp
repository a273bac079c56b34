/*
 * Finds the project to play and an engine to play it with, then starts the engine as a separate
 * process. Play checks the project first, so that nobody is asked for an engine when there is
 * nothing to run. Engine, which GamePacker calls too, tries the sources that need no question
 * before it asks. A program the user picks is kept in pickedEngine_ for this run and in a small
 * text file for the next.
 */
#include "form/game_player.h"

#include <QProcess>
#include <QStringList>

#include "base/template_folder.h"
#include "engine/engine_launch.h"
#include "form/qt_text.h"
#include "settings/project_name.h"

namespace talvera {

namespace {

// The engine the user picked last is kept for the next start of the form, beside the user's
// own template folder (~/.local/share/talvera, %APPDATA%\Talvera).
fs::path RememberedEngineFile() {
    const fs::path templateFolder = UserTemplateFolder();
    return templateFolder.empty() ? fs::path() : templateFolder.parent_path() / "engine.txt";
}

// Nothing when none was kept or the program is gone.
std::optional<fs::path> RememberedEngine() {
    const fs::path file = RememberedEngineFile();
    std::string path;
    // The whole content of the file is taken as the path, with nothing trimmed, so it must hold no
    // line break.
    if (file.empty() || !ReadWholeFile(file, path) || path.empty())
        return std::nullopt;
    return FindEngine(Utf8ToFsPath(path), fs::path(), {});
}

void RememberEngine(const fs::path& engine) {
    const fs::path file = RememberedEngineFile();
    // Keeping the choice is a convenience: if the folder or file cannot be written, the engine
    // still serves for this run.
    if (!file.empty() && CreateFolder(file.parent_path()))
        WriteWholeFile(file, FsPathToUtf8(engine));
}

#ifdef _WIN32
const FileFilter kEngineFilter = {"プログラム (*.exe)", "*.exe", "exe"};
#else
const FileFilter kEngineFilter = {"すべてのファイル (*)", "*", ""};
#endif

}  // namespace

fs::path ProjectOf(const ConversionSettings& settings) {
    if (!settings.projectFolder.empty())
        return ToFsPath(settings.projectFolder);
    return ToFsPath(ProjectFolderPath(settings.outputFolder, settings.inputFileName));
}

QString NoProjectMessage() {
    return Qs("変換したゲームが見つかりません。先に「変換開始」で変換してください。");
}

QString NoKagSystemMessage(const QString& project) {
    return Qs("ゲーム「%1」には吉里吉里の KAG3 システムスクリプトがないため起動できません。\n"
              "メニュー「ﾌｧｲﾙ」の「KAG3 システムの取り込み…」で取り込んでから、もう一度変換して"
              "ください。")
        .arg(project);
}

QString NoEngineQuestion() {
    return Qs(
        "吉里吉里のエンジンが見つかりません。\n"
        "Windows では吉里吉里Z（https://krkrz.github.io/）、Linux では Kirikiri SDL2"
        "（https://github.com/krkrsdl2/krkrsdl2/releases）を入手してください。"
        "PATH にあるエンジンか、環境変数 TALVERA_ENGINE のプログラムを使います。\n\n"
        "エンジンのプログラムを選びますか？");
}

QString EngineNotStartedMessage(const QString& engine) {
    return Qs("エンジン「%1」を起動できませんでした。").arg(engine);
}

GamePlayer::GamePlayer(Dialogs& dialogs, QWidget* owner) : dialogs_(dialogs), owner_(owner) {}

std::optional<fs::path> GamePlayer::Engine() {
    // An engine picked or remembered earlier in this run comes before the environment.
    if (pickedEngine_)
        return pickedEngine_;
    // Not kept in pickedEngine_, so the environment is looked at anew on the next call.
    if (std::optional<fs::path> found = FindEngineFromEnvironment(std::nullopt))
        return found;
    // Assigns on purpose: a remembered engine becomes the one for this run, and engine.txt is not
    // read again.
    if ((pickedEngine_ = RememberedEngine()))
        return pickedEngine_;
    if (!dialogs_.AskYesNo(owner_, NoEngineQuestion()))
        return std::nullopt;
    const QString picked = dialogs_.OpenFile(owner_, kEngineFilter);
    if (picked.isEmpty())
        return std::nullopt;
    // If FindEngine accepts no engine at the chosen path, pickedEngine_ stays empty, nothing is
    // remembered and the next call searches from the start.
    pickedEngine_ = FindEngine(fs::path(picked.toStdU16String()), fs::path(), {});
    if (pickedEngine_)
        RememberEngine(*pickedEngine_);
    return pickedEngine_;
}

void GamePlayer::Play(const ConversionSettings& settings) {
    const fs::path project = ProjectOf(settings);
    switch (CheckProject(project)) {
        case ProjectState::NotAProject:
            dialogs_.ShowWarning(owner_, NoProjectMessage());
            return;
        case ProjectState::WithoutKagSystem:
            dialogs_.ShowWarning(owner_, NoKagSystemMessage(PathText(project)));
            return;
        case ProjectState::Playable:
            break;
    }
    // Engine has already put its question, so a missing engine ends the call without another
    // message.
    const std::optional<fs::path> engine = Engine();
    if (!engine)
        return;
    QStringList arguments;
    for (const std::string& argument : EngineArguments(project, JapaneseFontFile()))
        arguments << QString::fromStdString(argument);
    // Detached, so the form does not wait and the game goes on after the form closes. The
    // arguments go as a list, so a path with spaces needs no quoting.
    if (!QProcess::startDetached(PathText(*engine), arguments))
        dialogs_.ShowWarning(owner_, EngineNotStartedMessage(PathText(*engine)));
}

}  // namespace talvera
