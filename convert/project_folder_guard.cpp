/*
 * Decides whether an old project folder may be deleted, and words the refusal if not. The folder
 * is resolved once, then compared part by part with the file system root, the home folder, the
 * script's folder and at last the files the run reads. The first match ends the search and becomes
 * the reason in the message. The settings must already hold the project folder, and nothing on
 * disk is changed here.
 */
#include "convert/project_folder_guard.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "base/cp932.h"
#include "base/input_text.h"
#include "base/script_line.h"
#include "base/template_folder.h"
#include "base/text_file.h"
#include "translate/asset_kinds.h"
#include "translate/command_table.h"

#ifdef _WIN32
#include <cwchar>
#endif

namespace talvera {

namespace {

// A file the run reads, and what the message calls it.
struct ReadPath {
    fs::path path;
    // Not owned: this is the address of what SJIS yields, so that string has to outlive the list.
    const std::string* kind;  // code page 932
};

}  // namespace

// Failures come back as error codes, and the path then falls back to lexical normalising, which
// folds "." and ".." but follows no links.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    // Made absolute first, because weakly_canonical can leave a relative path relative when no
    // part of it exists.
    const fs::path absolute = fs::absolute(path, error);
    if (error)
        return path.lexically_normal();
    fs::path resolved = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : resolved;
}

namespace {

std::vector<fs::path> PartsOf(const fs::path& path) {
    std::vector<fs::path> parts;
    for (const fs::path& part : path) {
        // A trailing separator gives an empty last part; dropping it makes "/a/b/" and "/a/b"
        // equal.
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

// Windows finds a file whatever the case of its name.
bool SamePart(const fs::path& a, const fs::path& b) {
#ifdef _WIN32
    return _wcsicmp(a.c_str(), b.c_str()) == 0;
#else
    return a == b;
#endif
}

}  // namespace

// Whole parts are compared, not characters, so "/a/bc" does not lie within "/a/b". A folder lies
// within itself, and an empty folder path contains nothing. Neither path is resolved here; callers
// do that first.
bool IsWithin(const fs::path& path, const fs::path& folder) {
    const std::vector<fs::path> pathParts = PartsOf(path);
    const std::vector<fs::path> folderParts = PartsOf(folder);
    if (folderParts.empty() || folderParts.size() > pathParts.size())
        return false;
    for (std::size_t i = 0; i < folderParts.size(); ++i) {
        if (!SamePart(pathParts[i], folderParts[i]))
            return false;
    }
    return true;
}

namespace {

// Every file that a line of the script names and an asset stage will read: the folder of
// the name is what counts, and the extension trials never change it.
void AddScriptAssets(const ConversionRun& run, const std::string& inputFolder,
                     std::vector<ReadPath>& files) {
    // Read again from the file named in the settings. The line views below point into this text,
    // so it must live until the loops end.
    const InputText script = ReadInputText(ToFsPath(run.settings.inputPath),
                                           run.settings.inputEncoding, InputRole::Script);
    // An unreadable script just adds no assets; the files already listed are still checked.
    if (!script.Read())
        return;
    const std::vector<std::string_view> lines = LineViews(script.text);
    // Shared by all the asset kinds, so a name used by two commands is listed once.
    std::unordered_set<std::string> seen;
    for (const ScriptAsset asset :
         {ScriptAsset::Backgrounds, ScriptAsset::CharacterImages, ScriptAsset::BackgroundMusic,
          ScriptAsset::MidiMusic, ScriptAsset::SoundEffects}) {
        const CommandRow& command = FileCommandOf(asset);
        // The space keeps a longer word that begins with the keyword from matching.
        const std::string containment = std::string(command.keyword) + " ";
        for (const std::string_view line : lines) {
            if (!cp932::Contains(line, containment))
                continue;
            std::string name = Argument(line, command.fileArgument);
            if (name.empty() || !seen.insert(name).second)
                continue;
            files.push_back({ScriptFilePath(inputFolder, name), &SJIS("素材ファイル")});
        }
    }
}

// The order matters to the user: the first file found inside the project folder is the one the
// message names.
std::vector<ReadPath> FilesTheRunReads(const ConversionRun& run, const std::string& inputFolder) {
    const ConversionSettings& settings = run.settings;
    std::vector<ReadPath> files = {{ToFsPath(settings.inputPath), &SJIS("入力ファイル")}};
    if (!settings.settingsFile.empty())
        files.push_back({settings.settingsFile, &SJIS("設定ファイル")});
    for (const std::string* screen :
         {&settings.logoImage, &settings.logoSound, &settings.titleImage, &settings.titleSound}) {
        if (!screen->empty())
            files.push_back({ToFsPath(*screen), &SJIS("ロゴ画面・タイトル画面のファイル")});
    }
    // "system" is appended directly, so the program folder must end with a separator.
    if (!run.programFolder.empty()) {
        files.push_back({ToFsPath(TemplateFolderFor(run.programFolder)), &SJIS("テンプレート")});
        files.push_back(
            {ToFsPath(run.programFolder + "system"), &SJIS("ヘッダとフッタのフォルダ")});
    }
    AddScriptAssets(run, inputFolder, files);
    return files;
}

std::string Inside(const fs::path& path, const std::string& kind) {
    return SJIS("このフォルダの中に、変換が読み込む") + kind + SJIS("「") + ShownPath(path) +
           SJIS("」があります。");
}

// The reason in one line, or empty.
std::string Reason(const ConversionRun& run, const fs::path& project) {
    // A root has no parts beyond its root path: "/" has one part and "C:\" on Windows has two,
    // "C:" and the separator.
    if (PartsOf(project).size() <= PartsOf(project.root_path()).size())
        return SJIS("このフォルダはファイルシステムのルートです。");
    if (const fs::path home = HomeFolder(); !home.empty()) {
        const fs::path resolvedHome = Resolved(home);
        // The test asks whether home lies in the project folder, not the reverse, so a project
        // somewhere below home passes. Containment both ways means that the two are the same
        // folder, which picks the wording.
        if (IsWithin(resolvedHome, project)) {
            return IsWithin(project, resolvedHome)
                       ? SJIS("このフォルダはホームフォルダです。")
                       : SJIS("このフォルダの中にホームフォルダ「") + ShownPath(resolvedHome) +
                             SJIS("」があります。");
        }
    }
    const std::string inputFolder =
        InputFolderOf(run.settings.inputPath, run.settings.inputFileName);
    // A script named without a folder lies in the current one, and an empty path would not resolve
    // to that.
    const fs::path resolvedInput = Resolved(ToFsPath(inputFolder.empty() ? "." : inputFolder));
    if (IsWithin(resolvedInput, project)) {
        return IsWithin(project, resolvedInput)
                   ? SJIS("このフォルダは入力ファイルのフォルダです。")
                   : SJIS("このフォルダの中に入力ファイルのフォルダ「") + ShownPath(resolvedInput) +
                         SJIS("」があります。");
    }
    // Comes last because it reads the script. Paths are resolved for the comparison but shown as
    // they were given.
    for (const ReadPath& file : FilesTheRunReads(run, inputFolder)) {
        if (IsWithin(Resolved(file.path), project))
            return Inside(file.path, *file.kind);
    }
    return {};
}

}  // namespace

std::optional<std::string> WhyProjectFolderMustStay(const ConversionRun& run) {
    const std::string& projectFolder = run.settings.projectFolder;
    // Resolved for the checks alone; the message quotes the folder as the settings hold it.
    const std::string reason = Reason(run, Resolved(ToFsPath(projectFolder)));
    if (reason.empty())
        return std::nullopt;
    return SJIS("既存のフォルダ「") + projectFolder + SJIS("」は削除できません。") + "\n" + reason +
           "\n" + SJIS("変換処理を中止しました。別の出力フォルダを指定してください。");
}

}  // namespace talvera
