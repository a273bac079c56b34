#include "engine/kag_import.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include <array>
#include <optional>

#include <fmt/format.h>

#include "base/cp932.h"
#include "base/script_line.h"
#include "base/text_encoding.h"
#include "base/text_file.h"
#include "engine/tjs_escape.h"

namespace talvera {

namespace {

// The system scripts of KAG3 that a game needs: Initialize.tjs and the scripts it loads at
// the start, and those it loads when a dialog, a button or a plug-in is first used (both the
// Kirikiri 2 and the Kirikiri Z systems have them all). Config.tjs is Talvera's own.
constexpr std::array<std::string_view, 20> kKagSystemScripts = {"Initialize.tjs",
                                                                "UpdateConfig.tjs",
                                                                "Utils.tjs",
                                                                "KAGLayer.tjs",
                                                                "HistoryLayer.tjs",
                                                                "BGM.tjs",
                                                                "SE.tjs",
                                                                "Movie.tjs",
                                                                "Conductor.tjs",
                                                                "AnimationLayer.tjs",
                                                                "GraphicLayer.tjs",
                                                                "MessageLayer.tjs",
                                                                "Menus.tjs",
                                                                "DefaultMover.tjs",
                                                                "MainWindow.tjs",
                                                                "YesNoDialog.tjs",
                                                                "CheckBoxLayer.tjs",
                                                                "ButtonLayer.tjs",
                                                                "EditLayer.tjs",
                                                                "Plugin.tjs"};

// Files of a distribution's system folder that the template keeps its own of: the
// configuration, the engine's configuration to merge, and the early hook that fits
// backgrounds to the screen.
bool IsTemplatesOwn(const std::string& name) {
    return name == "Config.tjs" || name == "Config.~new" || name == "Override.tjs";
}

KagImportReport Failed(KagImportReport report, const std::string& error) {
    report.ok = false;
    report.error = error;
    return report;
}

// The system folder of a distribution given by its template folder or by itself.
fs::path KagSystemFolder(const fs::path& kagFolder) {
    if (PathExists(kagFolder / "system" / "Initialize.tjs"))
        return kagFolder / "system";
    if (PathExists(kagFolder / "Initialize.tjs"))
        return kagFolder;
    return {};
}

// Text of a script as single bytes: UTF-16LE turned into its low bytes (only the ASCII
// of the version matters), a UTF-8 byte-order mark dropped.
std::string NarrowText(std::string bytes) {
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
        std::string narrow;
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            narrow += bytes[i + 1] == '\0' ? bytes[i] : '?';
        }
        return narrow;
    }
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        bytes.erase(0, 3);
    return bytes;
}

bool CanWriteInto(const fs::path& folder) {
    const fs::path probe = folder / ".talvera-write-probe";
    LineWriter writer(probe);
    const bool writable = writer.IsOpen() && writer.Close();
    std::error_code ignored;
    fs::remove(probe, ignored);
    return writable;
}

bool IsGlyphFile(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.rfind("linebreak", 0) == 0 || lower.rfind("pagebreak", 0) == 0;
}

bool ShouldCopy(const fs::path& source, const fs::path& destinationSystem) {
    const std::string name = source.filename().string();
    if (IsTemplatesOwn(name) || IsGlyphFile(name))
        return false;
    if (source.extension() == ".tjs")
        return true;
    return !PathExists(destinationSystem / source.filename());
}

// The system scripts that the folder lacks, in the order of the list.
std::vector<std::string> MissingSystemScripts(const fs::path& systemFolder) {
    std::vector<std::string> missing;
    for (const std::string_view script : kKagSystemScripts) {
        if (!FileExists(systemFolder / script))
            missing.emplace_back(script);
    }
    return missing;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// The engine reads a project in code page 932, but the Kirikiri Z system comes in UTF-8: its
// text files are taken in code page 932 (without a byte-order mark), every other file byte
// for byte. Empty when that cannot be done, with the reason in failure.
std::optional<std::string> ProjectBytesOf(const fs::path& source, std::string& failure) {
    std::string bytes;
    if (!ReadWholeFile(source, bytes)) {
        failure = SJIS("読み込めません");
        return std::nullopt;
    }
    if (!IsUtf8Kind(ClassifyText(bytes)))
        return bytes;
    Utf8Conversion converted = ConvertUtf8ToCp932(bytes);
    if (converted.problem) {
        const TextPosition& at = converted.problem->position;
        failure = fmt::format(fmt::runtime(SJIS("{}行{}桁目の文字をShift_JISに変換できません")),
                              at.line, at.column);
        return std::nullopt;
    }
    return std::move(converted.text);
}

struct SystemFile {
    fs::path name;
    std::string bytes;
};

// The distribution's system files as the project takes them; all of them are read before
// anything is written, so that a file that cannot be taken leaves the template as it was.
// Empty failure when they could all be read.
std::vector<SystemFile> ReadSystemFiles(const fs::path& kagSystem,
                                        const fs::path& destinationSystem, std::string& failure) {
    std::vector<SystemFile> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(kagSystem, error)) {
        if (!entry.is_regular_file() || !ShouldCopy(entry.path(), destinationSystem))
            continue;
        const fs::path name = entry.path().filename();
        std::optional<std::string> bytes = ProjectBytesOf(entry.path(), failure);
        if (!bytes) {
            failure = name.string() + ": " + failure;
            return {};
        }
        files.push_back({name, std::move(*bytes)});
    }
    if (error)
        failure = FromFsPath(kagSystem);
    return files;
}

// Copies the distribution's system files; on failure, what failed.
std::string CopySystemFiles(const fs::path& kagSystem, const fs::path& destinationSystem,
                            std::vector<std::string>& copied) {
    std::string failure;
    const std::vector<SystemFile> files = ReadSystemFiles(kagSystem, destinationSystem, failure);
    if (!failure.empty())
        return failure;
    for (const SystemFile& file : files) {
        if (!WriteWholeFile(destinationSystem / file.name, file.bytes))
            return file.name.string() + ": " + SJIS("書き込めません");
        copied.push_back(file.name.string());
    }
    std::sort(copied.begin(), copied.end());
    return {};
}

// Sets ";global.config_version" of the template's Config.tjs (first line when missing).
bool SetConfigVersion(const fs::path& config, const std::string& version) {
    std::vector<std::string> lines;
    if (!ReadAllLines(config, lines))
        return false;
    const std::string versionLine =
        ";global.config_version = \"" + EscapeTjsString(version) + "\";";
    auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return GetToken(l, 0) == ";global.config_version";
    });
    if (line == lines.end()) {
        lines.insert(lines.begin(), versionLine);
    } else {
        *line = versionLine;
    }
    LineWriter writer(config);
    if (!writer.IsOpen())
        return false;
    for (const std::string& text : lines)
        writer.WriteLine(text);
    return writer.Close();
}

// A fresh copy of the program's template in the user's template folder.
bool MakeUserTemplate(const fs::path& programTemplate, const fs::path& userTemplate) {
    return CopyFolderTree(programTemplate, userTemplate);
}

}  // namespace

std::string ReadKagVersion(const fs::path& initializeScript) {
    std::string bytes;
    if (!ReadWholeFile(initializeScript, bytes))
        return {};
    static const std::regex kVersion(R"re(kagVersion\s*=\s*"([^"\r\n]*)")re");
    const std::string text = NarrowText(std::move(bytes));
    for (const std::string& line : SplitLines(text)) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line.compare(start, 2, "//") == 0)
            continue;
        std::smatch match;
        if (std::regex_search(line, match, kVersion))
            return match[1].str();
    }
    return {};
}

std::span<const std::string_view> KagSystemScripts() {
    return kKagSystemScripts;
}

bool TemplateHasKagSystem(const fs::path& templateFolder) {
    return MissingSystemScripts(templateFolder / "system").empty();
}

KagImportReport ImportKagSystem(const fs::path& kagFolder, const fs::path& programTemplateFolder,
                                const fs::path& userTemplateFolder, ImportTarget target) {
    KagImportReport report;
    const fs::path kagSystem = KagSystemFolder(kagFolder);
    if (kagSystem.empty()) {
        return Failed(report,
                      SJIS("KAG3 のシステムフォルダ (system/Initialize.tjs) が見つかりません: ") +
                          FromFsPath(kagFolder));
    }
    const std::vector<std::string> missing = MissingSystemScripts(kagSystem);
    if (!missing.empty()) {
        return Failed(report, SJIS("KAG3 のシステムフォルダ ") + FromFsPath(kagSystem) +
                                  SJIS(" に次のファイルがありません: ") + JoinNames(missing));
    }
    report.kagVersion = ReadKagVersion(kagSystem / "Initialize.tjs");
    if (report.kagVersion.empty()) {
        return Failed(report, SJIS("Initialize.tjs に kagVersion が見つかりません。"));
    }
    if (!PathExists(programTemplateFolder / "system" / "Config.tjs")) {
        return Failed(report,
                      SJIS("Talvera のテンプレート (system/Config.tjs) が見つかりません。"));
    }
    report.intoUserTemplate =
        target == ImportTarget::UserTemplate ||
        (target == ImportTarget::Automatic && !CanWriteInto(programTemplateFolder / "system"));
    report.destination = report.intoUserTemplate ? userTemplateFolder : programTemplateFolder;
    if (report.intoUserTemplate && (userTemplateFolder.empty() ||
                                    !MakeUserTemplate(programTemplateFolder, userTemplateFolder))) {
        return Failed(report, SJIS("ユーザーのテンプレートフォルダを作成できません。"));
    }
    const std::string copyFailure =
        CopySystemFiles(kagSystem, report.destination / "system", report.copied);
    if (!copyFailure.empty()) {
        return Failed(report, SJIS("KAG3 のシステムファイルをコピーできません: ") + copyFailure);
    }
    if (!SetConfigVersion(report.destination / "system" / "Config.tjs", report.kagVersion)) {
        return Failed(report, SJIS("Config.tjs を書き換えられません。"));
    }
    report.ok = true;
    return report;
}

}  // namespace talvera
