#include "check/check_script.h"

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

void CheckLines(const CheckContext& context, const CheckInput& input) {
    CheckArguments(context);
    CheckFiles(context);
    CheckStructure(
        context, BuildStoryGraph(context.script.lines, input.settings.startItem, input.inventory));
    CheckCounters(context);
    CheckCharacters(context);
    KagTagNames tags;
    if (!input.programFolder.empty())
        tags.AddTemplateMacros(TemplateFolderFor(input.programFolder));
    CheckText(context, tags);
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
