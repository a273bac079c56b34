/*
 * Builds the folder a player receives: the archive of game files, the engine with its plug-ins, a
 * README and, on request, a zip of it all. PackGame runs the steps in a fixed order, and the first
 * problem ends the job with a report. Everything that can refuse the request, listing the files
 * included, comes before the user is asked and the old package is deleted. The functions above it
 * return a problem as text, empty meaning none, or fill the report and error text that PackGame
 * passes in.
 */
#include "pack/pack_job.h"

#include <system_error>

#include "archive/xp3_writer.h"
#include "archive/zip_writer.h"
#include "base/cp932.h"
#include "base/failure.h"
#include "base/input_text.h"
#include "convert/project_folder_guard.h"
#include "engine/engine_launch.h"
#include "pack/engine_plugins.h"
#include "pack/game_files.h"
#include "pack/player_readme.h"

namespace talvera {

namespace {

// The share of the progress bar that the archive takes; the engine, README and zip the rest.
constexpr int kArchivePercent = 90;

// For the early ends: the report starts afresh, so plug-ins already copied are not listed in it.
PackReport Ended(PackOutcome outcome, std::string message, const fs::path& gameFolder = {}) {
    PackReport report;
    report.outcome = outcome;
    report.message = std::move(message);
    report.gameFolder = gameFolder;
    return report;
}

std::string Quoted(const fs::path& path) {
    return SJIS("「") + ShownPath(path) + SJIS("」");
}

// A name with a separator differs from its own last part: "a/b" has the file name "b", and that of
// "a/" is empty.
bool IsPlainName(const fs::path& name) {
    return !name.empty() && name == name.filename() && name != "." && name != ".." &&
           !name.has_root_path();
}

// Why the project cannot be packed, or empty.
std::string ProjectProblem(const fs::path& project) {
    switch (CheckProject(project)) {
        case ProjectState::Playable:
            return {};
        case ProjectState::NotAProject:
            return SJIS("フォルダ") + Quoted(project) +
                   SJIS("は Talvera のプロジェクトではありません（startup.tjs がありません）。");
        case ProjectState::WithoutKagSystem:
            return SJIS("プロジェクト") + Quoted(project) +
                   SJIS(
                       "にはエンジンの KAG3 システム（system/Initialize.tjs など）がないため、"
                       "ゲームが起動しません。") +
                   "\n" +
                   SJIS(
                       "talvera-cli template import-kag FOLDER（フォームでは「KAG3 "
                       "システムの取り込み…」）で取り込んでから、変換し直してください。");
    }
    // Reached only by a state without a case above, which would then count as no problem; a new
    // ProjectState needs its own case.
    return {};
}

// Why the game folder must not be deleted and written: it is a root, the home folder or a
// folder above it, or the project or a folder above it. Empty when it may.
std::string GameFolderProblem(const fs::path& gameFolder, const fs::path& project) {
    // Compares resolved paths but shows the path as it was given. With the output folder /srv and
    // the name x, a project in /srv/x/p is refused, because deleting /srv/x would take the project
    // with it.
    const fs::path folder = Resolved(gameFolder);
    if (folder == folder.root_path())
        return SJIS("出力先") + Quoted(gameFolder) + SJIS("はファイルシステムのルートです。");
    // An unknown home folder comes back empty, and this check is then skipped.
    if (const fs::path home = HomeFolder(); !home.empty() && IsWithin(Resolved(home), folder))
        return SJIS("出力先") + Quoted(gameFolder) + SJIS("の中にホームフォルダがあります。");
    if (IsWithin(Resolved(project), folder))
        return SJIS("出力先") + Quoted(gameFolder) + SJIS("の中にプロジェクトがあります。");
    return {};
}

// The first problem found is the one reported. The name has to be proved plain before the last
// line joins it to the output folder, since "../x" would lead out of it.
std::string RequestProblem(const PackRequest& request, const fs::path& name) {
    if (std::string problem = ProjectProblem(request.project); !problem.empty())
        return problem;
    if (!IsPlainName(name))
        return SJIS("ゲームの名前") + Quoted(name) +
               SJIS("はフォルダ名に使えません（フォルダの区切りを含まない名前にしてください）。");
    std::error_code failed;
    if (!fs::is_directory(request.outputFolder, failed))
        return SJIS("出力フォルダ") + Quoted(request.outputFolder) + SJIS("がありません。");
    // ListGameFiles walks the whole project, so a package written inside it would be gathered as
    // game files by the next run.
    if (IsWithin(Resolved(request.outputFolder), Resolved(request.project)))
        return SJIS("出力フォルダ") + Quoted(request.outputFolder) +
               SJIS("がプロジェクトの中にあります。プロジェクトの外のフォルダを指定してください。");
    // Having no engine is allowed and is reported at the end; a named engine that does not exist
    // is a problem.
    if (request.engine && !FileExists(*request.engine))
        return SJIS("エンジン") + Quoted(*request.engine) + SJIS("がありません。");
    return GameFolderProblem(request.outputFolder / name, request.project);
}

bool MakeExecutable(const fs::path& file) {
    std::error_code failed;
    // Adds the bits and keeps those already set: a file with mode 0600 becomes 0755.
    fs::permissions(file,
                    fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec |
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::add, failed);
    return !failed;
}

// The engine and the plug-ins the game links, from the engine's folder where they are.
bool CopyEngine(const fs::path& engine, const fs::path& program,
                const std::vector<Xp3Source>& files, PackReport& report, std::string* error) {
    if (!CopyFileOver(engine, program) || !MakeExecutable(program))
        return Fail(error, SJIS("エンジン") + Quoted(engine) + SJIS("をコピーできません。"));
    std::vector<fs::path> scripts;
    for (const Xp3Source& file : files)
        scripts.push_back(file.path);
    // The whole file list can be passed, as LinkedPlugins picks out the scripts itself. It returns
    // plain file names only, so both joins below stay inside their folders.
    for (const std::string& plugin : LinkedPlugins(scripts)) {
        const fs::path source = engine.parent_path() / ToFsPath(plugin);
        // A linked plug-in that is not beside the engine is no error; it is passed over and stays
        // out of report.plugins.
        if (!FileExists(source))
            continue;
        if (!CopyFileOver(source, program.parent_path() / ToFsPath(plugin)))
            return Fail(error, SJIS("プラグイン") + Quoted(source) + SJIS("をコピーできません。"));
        report.plugins.push_back(plugin);
    }
    return true;
}

std::string DoneMessage(const PackRequest& request, const PackReport& report,
                        const fs::path& program, const fs::path& zip) {
    std::string message = SJIS("配布用パッケージを作成しました。") + "\n" + SJIS("フォルダ") +
                          Quoted(report.gameFolder) + SJIS("に出力しました。");
    if (request.zip)
        message += "\n" + SJIS("zip ファイル") + Quoted(zip) + SJIS("も作成しました。");
    // Without an engine the user has to add one, so the message gives the exact file name and
    // folder that the package expects.
    if (!report.engineIncluded) {
        message += "\n" +
                   SJIS("エンジンが見つからないため、同梱していません。吉里吉里のエンジンを") +
                   Quoted(program.filename()) + SJIS("という名前でフォルダ") +
                   Quoted(report.gameFolder) + SJIS("に置いてください。");
    }
    return message;
}

}  // namespace

fs::path GameNameFor(const fs::path& project, const fs::path& name) {
    if (!name.empty())
        return name;
    // A path ending in a separator, such as "work/game_kr/", has an empty last part, so the name
    // is taken from its parent path.
    std::string folder = FsPathToUtf8(project.lexically_normal().filename().empty()
                                          ? project.lexically_normal().parent_path().filename()
                                          : project.lexically_normal().filename());
    // "game_kr" gives "game". A folder called just "_kr" keeps its name, which would otherwise
    // become empty.
    if (folder.size() > 3 && folder.ends_with("_kr"))
        folder.resize(folder.size() - 3);
    return Utf8ToFsPath(folder);
}

fs::path GameProgramName(const fs::path& gameName, const std::optional<fs::path>& engine) {
#ifdef _WIN32
    (void)engine;
    const bool windows = true;
#else
    // With no engine given, a Windows program is assumed. An engine without the .exe ending gives
    // a program without one, and the comparison ignores case.
    std::string extension = engine ? FsPathToUtf8(engine->extension()) : std::string(".exe");
    for (char& c : extension)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const bool windows = extension == ".exe";
#endif
    fs::path program = gameName;
    // Appended rather than replaced: a game called "v1.2" becomes "v1.2.exe", where replacing the
    // extension would give "v1.exe".
    if (windows)
        program += ".exe";
    return program;
}

PackReport PackGame(const PackRequest& request, PackHost& host) {
    const fs::path name = GameNameFor(request.project, request.name);
    if (std::string problem = RequestProblem(request, name); !problem.empty())
        return Ended(PackOutcome::Refused,
                     problem + "\n" + SJIS("パッケージは作成しませんでした。"));
    const fs::path gameFolder = request.outputFolder / name;
    fs::path zip = gameFolder;
    // The zip lies beside the game folder, not in it, so it cannot become part of its own content.
    zip += ".zip";
    std::vector<Xp3Source> files;
    std::string error;
    host.ShowProgress(SJIS("ファイルを集めています"), 0);
    // Listed before anything is deleted, so a name that cannot be stored leaves an existing
    // package untouched.
    if (!ListGameFiles(request.project, files, &error))
        return Ended(PackOutcome::Refused, error);

    // An old zip counts only when a new one is wanted; otherwise it is neither asked about nor
    // deleted.
    const bool zipExists = request.zip && PathExists(zip);
    if (PathExists(gameFolder) || zipExists) {
        const fs::path& shown = PathExists(gameFolder) ? gameFolder : zip;
        if (!host.AskYesNo(SJIS("既存の") + Quoted(shown) + SJIS("を削除して作り直しますか？")))
            return Ended(PackOutcome::Declined, SJIS("パッケージの作成を中止しました。"),
                         gameFolder);
        if (!DeletePath(gameFolder) || (zipExists && !DeletePath(zip)))
            return Ended(PackOutcome::Failed, Quoted(shown) + SJIS("を削除できません。"),
                         gameFolder);
    }
    // The old package is gone from here on. Later failures return with the new folder as far as it
    // was filled, and the report names it.
    if (!CreateFolder(gameFolder))
        return Ended(PackOutcome::Failed,
                     SJIS("フォルダ") + Quoted(gameFolder) + SJIS("を作成できません。"));

    PackReport report;
    report.gameFolder = gameFolder;
    Xp3WriteOptions options;
    options.store = request.store;
    options.threads = request.threads;
    const std::string writing = SJIS("data.xp3 を作成しています");
    const auto progress = [&](std::uint64_t done, std::uint64_t total) {
        // Multiplies before dividing, as the integer quotient done / total would stay 0 until the
        // end: 1 of 4 gives 22. An empty total counts as finished and avoids a division by zero.
        host.ShowProgress(writing, total == 0 ? kArchivePercent
                                              : static_cast<int>(done * kArchivePercent / total));
    };
    if (!WriteXp3Archive(gameFolder / kGameArchiveName, files, options, progress, &error))
        return Ended(PackOutcome::Failed, SJIS("data.xp3 を作成できません：") + error, gameFolder);

    // Worked out even without an engine, because the README and the closing message both name the
    // program.
    const fs::path program = gameFolder / GameProgramName(name, request.engine);
    host.ShowProgress(SJIS("エンジンをコピーしています"), kArchivePercent);
    if (request.engine) {
        if (!CopyEngine(*request.engine, program, files, report, &error))
            return Ended(PackOutcome::Failed, error, gameFolder);
        report.engineIncluded = true;
    }
    ReadmeFacts facts;
    facts.title = GameTitle(request.project).value_or(ShownPath(name));
    facts.versionText = GameVersionText(request.project);
    facts.program = ShownPath(program.filename());
    facts.windowsProgram = program.extension() == ".exe";
    facts.engineIncluded = report.engineIncluded;
    if (!WriteWholeFile(gameFolder / "README.txt", PlayerReadme(facts)))
        return Ended(PackOutcome::Failed, SJIS("README.txt を書き込めません。"), gameFolder);
    // Comes last so that the zip also holds the engine, the plug-ins and the README.
    if (request.zip) {
        host.ShowProgress(SJIS("zip ファイルを作成しています"), kArchivePercent + 5);
        if (!WriteZipOfFolder(gameFolder, zip, &error))
            return Ended(PackOutcome::Failed, Quoted(zip) + SJIS("：") + error, gameFolder);
    }
    host.ShowProgress(SJIS("完了しました"), 100);
    report.outcome = PackOutcome::Packed;
    report.message = DoneMessage(request, report, program, zip);
    return report;
}

}  // namespace talvera
