#include "engine/kag_import.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "convert/cp932.h"
#include "convert/script_line.h"
#include "convert/text_file.h"
#include "engine/tjs_escape.h"

namespace talvera {

namespace {

// The scripts without which the engine cannot start a KAG game.
constexpr const char* kKagStartScripts[] = {"Initialize.tjs", "MainWindow.tjs", "Conductor.tjs",
                                            "MessageLayer.tjs"};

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
    if (name == "Config.tjs" || name == "Config.~new" || IsGlyphFile(name))
        return false;
    if (source.extension() == ".tjs")
        return true;
    return !PathExists(destinationSystem / source.filename());
}

// Copies the distribution's system files; false on the first failed copy.
bool CopySystemFiles(const fs::path& kagSystem, const fs::path& destinationSystem,
                     std::vector<std::string>& copied) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(kagSystem, error)) {
        if (!entry.is_regular_file() || !ShouldCopy(entry.path(), destinationSystem))
            continue;
        if (!CopyFileOver(entry.path(), destinationSystem / entry.path().filename()))
            return false;
        copied.push_back(entry.path().filename().string());
    }
    std::sort(copied.begin(), copied.end());
    return !error;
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

bool TemplateHasKagSystem(const fs::path& templateFolder) {
    return std::all_of(
        std::begin(kKagStartScripts), std::end(kKagStartScripts),
        [&](const char* script) { return PathExists(templateFolder / "system" / script); });
}

KagImportReport ImportKagSystem(const fs::path& kagFolder, const fs::path& programTemplateFolder,
                                const fs::path& userTemplateFolder, ImportTarget target) {
    KagImportReport report;
    const fs::path kagSystem = KagSystemFolder(kagFolder);
    if (kagSystem.empty()) {
        return Failed(report,
                      SJIS("KAG3 のシステムフォルダ (system/Initialize.tjs) が見つかりません。"));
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
    if (!CopySystemFiles(kagSystem, report.destination / "system", report.copied)) {
        return Failed(report, SJIS("KAG3 のシステムファイルをコピーできません。"));
    }
    if (!SetConfigVersion(report.destination / "system" / "Config.tjs", report.kagVersion)) {
        return Failed(report, SJIS("Config.tjs を書き換えられません。"));
    }
    report.ok = true;
    return report;
}

}  // namespace talvera
