/*
 * Settles which engine program to use, whether a folder can be played, and the argument list for
 * the engine; nothing here starts a process. FindEngine takes the first source that is set, and
 * only the last of them, the folder list, is searched. FindEngineFromEnvironment feeds it from the
 * process environment. EngineArguments accepts an optional font file, the form in which
 * JapaneseFontFile reports its result.
 */
#include "engine/engine_launch.h"

#include <array>

#include "engine/kag_import.h"

#ifdef _WIN32
#include <io.h>
#else
#include <fontconfig/fontconfig.h>
#include <unistd.h>
#endif

namespace talvera {

namespace {

#ifdef _WIN32
constexpr fs::path::value_type kPathListSeparator = L';';
constexpr std::string_view kProgramSuffix = ".exe";
#else
constexpr fs::path::value_type kPathListSeparator = ':';
constexpr std::string_view kProgramSuffix = "";
#endif

// Outside Windows the execute permission is checked too, so a plain file that merely has an
// engine's name is passed over.
bool IsProgram(const fs::path& path) {
#ifdef _WIN32
    return FileExists(path);
#else
    return FileExists(path) && access(path.c_str(), X_OK) == 0;
#endif
}

// Names form the outer loop, so the order of EngineProgramNames outranks folder order: krkrz in
// the last folder wins over krkrsdl2 in the first.
std::optional<fs::path> SearchPath(const FolderList& searchPath) {
    for (const std::string_view name : EngineProgramNames()) {
        std::size_t start = 0;
        while (start <= searchPath.size()) {
            // A missing separator gives npos, which min turns into the list's length; start then
            // moves past the end and the loop stops after the last folder.
            const std::size_t end =
                std::min(searchPath.find(kPathListSeparator, start), searchPath.size());
            const FolderList folder = searchPath.substr(start, end - start);
            start = end + 1;
            // An empty entry, as between two adjacent separators, would otherwise yield a bare
            // name looked up in the current folder.
            if (folder.empty())
                continue;
            const fs::path candidate =
                fs::path(folder) / (std::string(name) + std::string(kProgramSuffix));
            if (IsProgram(candidate))
                return candidate;
        }
    }
    return std::nullopt;
}

// The engine names a file of the file system in its storage form: "file://." and the path.
std::string StorageForm(const fs::path& file) {
    const std::u8string text = fs::absolute(file).generic_u8string();
    return "file://." + std::string(text.begin(), text.end());
}

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

std::span<const std::string_view> EngineProgramNames() {
    // Static, because the returned span only points at the array.
    static constexpr std::array<std::string_view, 4> kNames = {"krkrz64", "krkrz", "krkr",
                                                               "krkrsdl2"};
    return kNames;
}

std::optional<fs::path> FindEngine(const std::optional<fs::path>& given,
                                   const fs::path& environmentEngine,
                                   const FolderList& searchPath) {
    if (given)
        return IsProgram(*given) ? given : std::nullopt;
    if (!environmentEngine.empty())
        return IsProgram(environmentEngine) ? std::optional(environmentEngine) : std::nullopt;
    return SearchPath(searchPath);
}

std::optional<fs::path> FindEngineFromEnvironment(const std::optional<fs::path>& given) {
    return FindEngine(given, EnvironmentPath("TALVERA_ENGINE"), EnvironmentPath("PATH").native());
}

// The startup script is tested first, so a missing folder is reported as NotAProject and not as
// lacking the KAG scripts.
ProjectState CheckProject(const fs::path& project) {
    if (!FileExists(project / "startup.tjs"))
        return ProjectState::NotAProject;
    if (!TemplateHasKagSystem(project))
        return ProjectState::WithoutKagSystem;
    return ProjectState::Playable;
}

std::vector<std::string> EngineArguments(const fs::path& project,
                                         const std::optional<fs::path>& fontFile) {
    std::vector<std::string> arguments = {"-readencoding=Shift_JIS"};
    if (fontFile)
        arguments.push_back("-talvera_font=" + StorageForm(*fontFile));
    // An absolute path still holds if the engine runs with another working directory.
    arguments.push_back(Utf8(fs::absolute(project)));
    return arguments;
}

std::optional<fs::path> JapaneseFontFile() {
#ifdef _WIN32
    return std::nullopt;
#else
    if (FcInit() == FcFalse)
        return std::nullopt;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=ja"));
    if (pattern == nullptr)
        return std::nullopt;
    // Fontconfig expects both substitutions, the configuration's and then the defaults, before
    // FcFontMatch.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    // name and languages will point into match, which keeps ownership, so the path is copied into
    // file before match is destroyed.
    std::optional<fs::path> file;
    FcChar8* name = nullptr;
    FcLangSet* languages = nullptr;
    // The best match may be a font without Japanese at all when none is installed.
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch &&
        FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch &&
        FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) != FcLangDifferentLang)
        file = fs::path(reinterpret_cast<const char*>(name));
    if (match != nullptr)
        FcPatternDestroy(match);
    return file;
#endif
}

std::string_view EngineDownloadAdvice() {
    return "Get Kirikiri Z for Windows from https://krkrz.github.io/, or Kirikiri SDL2 for "
           "Linux and other systems from https://github.com/krkrsdl2/krkrsdl2/releases.";
}

}  // namespace talvera
