#include "check/check_script.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "base/cp932.h"
#include "base/freed_memory.h"
#include "base/large_buffer.h"
#include "base/template_folder.h"
#include "base/text_encoding.h"
#include "check/argument_rules.h"
#include "check/character_rules.h"
#include "check/counter_rules.h"
#include "check/file_rules.h"
#include "check/settings_rules.h"
#include "check/structure_rules.h"
#include "check/text_rules.h"
#include "image/image_cache.h"
#include "image/parallel_work.h"
#include "settings/project_name.h"
#include "settings/settings_file.h"

namespace talvera {

namespace {

// The settings file's lines as the loader takes them; what is wrong with the file itself is
// reported on it.
std::optional<SettingsFile> ReadSettingsFile(const CheckInput& input, Findings& findings) {
    if (!input.settingsFile)
        return std::nullopt;
    SettingsFile file;
    file.shownName =
        input.settingsShownName.empty() ? FromFsPath(*input.settingsFile) : input.settingsShownName;
    std::string bytes;
    if (!ReadWholeFile(*input.settingsFile, bytes)) {
        findings.AddTo(file.shownName, 0, Rule::UnreadableFile,
                       SJIS("設定ファイルを読み込めません"));
        return std::nullopt;
    }
    const DecodedText decoded = DecodeText(std::move(bytes));
    if (decoded.kind == TextKind::Binary) {
        findings.AddTo(file.shownName, 0, Rule::BinaryFile,
                       SJIS("設定ファイルがテキストではありません（文字以外のバイトを含みます）"));
        return std::nullopt;
    }
    if (IsUtf8Kind(decoded.kind)) {
        findings.AddTo(file.shownName, 1, Rule::NotShiftJis,
                       SJIS("設定ファイルが UTF-8 で保存されています。コードページ 932 "
                            "に直して読み込まれます"));
        if (decoded.problem)
            return std::nullopt;
    }
    file.lines = SettingsFileLines(decoded.text);
    // The loader judges each value; it does so on copies, as a load right after the scan.
    ConversionSettings scratchSettings;
    ScriptInventory scratchInventory = input.inventory;
    file.loadProblems =
        LoadSettings(*input.settingsFile, scratchSettings, scratchInventory).problems;
    return file;
}

CheckReport Report(std::vector<Diagnostic> diagnostics) {
    CheckReport report;
    for (const Diagnostic& diagnostic : diagnostics) {
        switch (diagnostic.GetSeverity()) {
            case Severity::Error:
                ++report.errors;
                break;
            case Severity::Warning:
                ++report.warnings;
                break;
            case Severity::Note:
                ++report.notes;
                break;
        }
    }
    report.diagnostics = std::move(diagnostics);
    return report;
}

void CheckStoryStructure(const CheckContext& context, const CheckInput& input) {
    CheckStructure(
        context, BuildStoryGraph(context.script.lines, input.settings.startItem, input.inventory));
}

void CheckStoryText(const CheckContext& context, const CheckInput& input) {
    KagTagNames tags;
    if (!input.programFolder.empty())
        tags.AddTemplateMacros(TemplateFolderFor(input.programFolder));
    CheckText(context, tags);
}

using RuleGroup = void (*)(const CheckContext&, const CheckInput&);

// The groups of rules on the script's lines, in the order in which their findings on one
// line are listed. They read the script and the settings only, so they run side by side.
constexpr std::array<RuleGroup, 6> kRuleGroups = {{
    [](const CheckContext& context, const CheckInput&) { CheckArguments(context); },
    [](const CheckContext& context, const CheckInput&) { CheckFiles(context); },
    CheckStoryStructure,
    [](const CheckContext& context, const CheckInput&) { CheckCounters(context); },
    [](const CheckContext& context, const CheckInput&) { CheckCharacters(context); },
    CheckStoryText,
}};

// Each group gathers its findings apart, in a part of its own after those already in parts,
// so that the report is the same however the groups were spread over the cores.
void CheckLines(const CheckContext& context, const CheckInput& input,
                std::vector<Findings>& parts) {
    const std::size_t first = parts.size();
    parts.insert(parts.end(), kRuleGroups.size(), Findings(context.findings.ScriptFile()));
    // The pictures that a conversion decoded are shared with the group that judges them.
    ImageCache* const images = ActiveImageCache();
    ForEachIndexOnAllCores(kRuleGroups.size(), [&](std::size_t index) {
        std::optional<ImageCacheScope> scope;
        if (images != nullptr)
            scope.emplace(*images);
        const CheckContext groupContext{context.script,       context.settings,
                                        context.inventory,    context.inputFolder,
                                        context.settingsFile, parts[first + index]};
        kRuleGroups[index](groupContext, input);
    });
}

}  // namespace

namespace {

// The script's lines as the check reads them: from the file, or as the caller read it.
std::optional<ScriptText> ScriptLinesOf(const ConversionSettings& settings,
                                        std::optional<HeldScript>& given, Findings& reading) {
    if (given)
        return ScriptTextOf(std::move(*given), reading);
    return ReadScriptText(ToFsPath(settings.inputPath), settings.inputEncoding, reading);
}

CheckReport CheckScriptText(const CheckInput& input, std::optional<HeldScript> given) {
    const ConversionSettings& settings = input.settings;
    const std::string scriptName =
        input.scriptShownName.empty() ? settings.inputPath : input.scriptShownName;
    // The findings in the order in which those on one line are listed: the reading of the
    // files, each group of rules on the lines, the settings.
    std::vector<Findings> parts;
    {
        // The script's text is let go before the findings are joined and sorted: a large
        // script with many findings would otherwise hold both at once.
        Findings reading(scriptName);
        const std::optional<SettingsFile> settingsFile = ReadSettingsFile(input, reading);
        const std::optional<ScriptText> script = ScriptLinesOf(settings, given, reading);
        parts.push_back(std::move(reading));
        Findings onSettings(scriptName);
        const ScriptText none;
        const CheckContext context{script ? *script : none,
                                   settings,
                                   input.inventory,
                                   InputFolderOf(settings.inputPath, settings.inputFileName),
                                   settingsFile ? &*settingsFile : nullptr,
                                   onSettings};
        if (script)
            CheckLines(context, input, parts);
        if (settingsFile)
            CheckSettingsFile(context, *settingsFile);
        parts.push_back(std::move(onSettings));
    }
    CheckReport report = Report(Findings::Joined(std::move(parts)).Sorted());
    // The parts that the groups gathered on their threads are gone with the join; their
    // memory goes back before the caller builds on the report (a conversion, its error log).
    ReturnFreedMemory();
    return report;
}

}  // namespace

CheckReport CheckScript(const CheckInput& input) {
    return CheckScriptText(input, std::nullopt);
}

CheckReport CheckScript(const CheckInput& input, HeldScript script) {
    return CheckScriptText(input, std::move(script));
}

std::string ErrorLogLines(const CheckReport& report) {
    // Room for the lines at once: a log of a hundred thousand lines grown step by step would
    // be copied into ever larger blocks. Room that is not written to takes no memory.
    constexpr std::size_t kRoomForALine = 512;
    std::string lines;
    ReserveLarge(lines, (report.errors + report.warnings) * kRoomForALine);
    for (const Diagnostic& diagnostic : report.diagnostics) {
        if (diagnostic.GetSeverity() != Severity::Note) {
            AppendFormattedDiagnostic(lines, diagnostic);
            lines.append("\r\n");
        }
    }
    return lines;
}

}  // namespace talvera
