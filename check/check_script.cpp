#include "check/check_script.h"

#include <iterator>
#include <optional>

#include "base/cp932.h"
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

void CheckTextAndTags(const CheckContext& context, const CheckInput& input) {
    KagTagNames tags;
    if (!input.programFolder.empty())
        tags.AddTemplateMacros(TemplateFolderFor(input.programFolder));
    CheckText(context, tags);
}

using RuleGroup = void (*)(const CheckContext&, const CheckInput&);

// The groups of rules over the script's lines, in the order their findings are reported.
constexpr RuleGroup kRuleGroups[] = {
    [](const CheckContext& context, const CheckInput&) { CheckArguments(context); },
    [](const CheckContext& context, const CheckInput&) { CheckFiles(context); },
    CheckStoryStructure,
    [](const CheckContext& context, const CheckInput&) { CheckCounters(context); },
    [](const CheckContext& context, const CheckInput&) { CheckCharacters(context); },
    CheckTextAndTags,
};

// The groups only read the script and the settings, so they run side by side on the
// machine's cores. Each gathers its findings apart and they are joined in the groups' order:
// the report is the same whichever group ends first. The pictures the groups look at come
// from the run's cache, in every thread.
void CheckLines(const CheckContext& context, const CheckInput& input) {
    constexpr std::size_t kGroups = std::size(kRuleGroups);
    std::vector<Findings> found(kGroups, Findings(context.findings.ScriptFile()));
    ImageCache* const images = ActiveImageCache();
    ForEachIndexOnAllCores(kGroups, [&](std::size_t group) {
        std::optional<ImageCacheScope> scope;
        if (images != nullptr)
            scope.emplace(*images);
        const CheckContext own{context.script,      context.settings,     context.inventory,
                               context.inputFolder, context.settingsFile, found[group]};
        kRuleGroups[group](own, input);
    });
    for (Findings& group : found)
        context.findings.Append(std::move(group));
}

}  // namespace

CheckReport CheckScript(const CheckInput& input) {
    const ConversionSettings& settings = input.settings;
    Findings findings(input.scriptShownName.empty() ? settings.inputPath : input.scriptShownName);
    {
        // The script's text is let go before the findings are sorted: a large script with
        // many findings would otherwise hold both at once.
        const std::optional<SettingsFile> settingsFile = ReadSettingsFile(input, findings);
        const std::optional<ScriptText> script =
            ReadScriptText(ToFsPath(settings.inputPath), findings);
        const ScriptText none;
        const CheckContext context{script ? *script : none,
                                   settings,
                                   input.inventory,
                                   InputFolderOf(settings.inputPath, settings.inputFileName),
                                   settingsFile ? &*settingsFile : nullptr,
                                   findings};
        if (script)
            CheckLines(context, input);
        if (settingsFile)
            CheckSettingsFile(context, *settingsFile);
    }
    return Report(std::move(findings).Sorted());
}

std::string ErrorLogLines(const CheckReport& report) {
    std::string lines;
    for (const Diagnostic& diagnostic : report.diagnostics) {
        if (diagnostic.GetSeverity() == Severity::Error)
            lines += FormatDiagnostic(diagnostic) + "\r\n";
    }
    return lines;
}

}  // namespace talvera
