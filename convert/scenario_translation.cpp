#include "convert/scenario_translation.h"

#include "base/cp932.h"
#include "base/script_line.h"
#include "base/text_file.h"
#include "talvera_version.h"
#include "translate/command_table.h"
#include "translate/fix_undefined_tag.h"
#include "translate/pass_through_text.h"

namespace talvera {

namespace {

class ScenarioFile final : public LineSink {
  public:
    explicit ScenarioFile(LineWriter& writer) : writer_(writer) {}
    void WriteLine(std::string_view text) override { writer_.WriteLine(text); }

  private:
    LineWriter& writer_;
};

std::string HeaderComment() {
    return SJIS(";このシナリオファイルは") + "Talvera version " + std::string(kTalveraVersion) +
           SJIS("にて生成されました。");
}

// A story line of spaces alone (half- or full-width) shows nothing.
bool ShowsText(std::string_view line) {
    // A first byte that is neither a space nor the lead byte of the full-width one starts a
    // character that shows.
    if (!line.empty() && line[0] != ' ' && line[0] != SJIS("　")[0])
        return true;
    for (std::size_t pos = 0; pos < line.size(); pos += cp932::CharLength(line, pos)) {
        if (line[pos] != ' ' && line.substr(pos, 2) != SJIS("　"))
            return true;
    }
    return false;
}

// Escapes brackets before Japanese text until none is left, one error-log line per repair.
// Whether the line was repaired.
bool RepairUndefinedTags(ConversionRun& run, std::string& line) {
    std::string repaired;
    bool changed = false;
    while (FixUndefinedTag(line, repaired)) {
        run.LogConversionLine(SJIS("修正：未定義タグの含まれる行(") + line + SJIS(")を(") +
                              repaired + SJIS(")に変換しました"));
        line.swap(repaired);
        changed = true;
    }
    return changed;
}

// Translates a line of the prepared script, whose row was found when it was held.
void TranslateLine(ConversionRun& run, std::string& line, const CommandRow* heldRow,
                   TranslationContext& context) {
    const CommandRow* row = RepairUndefinedTags(run, line) ? RowOfLine(line) : heldRow;
    if (row == nullptr) {
        const std::string text = PassThroughText(line);
        if (!StartsPassThrough(line) && ShowsText(line))
            context.state.textOnScreen = !text.ends_with("[psave][hr]");
        context.output.WriteLine(text);
        return;
    }
    if (row->announcesItem) {
        run.host.SetStatus(SJIS("シナリオファイルの変換中です…。(") + line + ")");
    }
    TranslatorOf(row->id)(line, context);
}

}  // namespace

StageOutcome TranslateScenario(ConversionRun& run) {
    run.translation.Reset();
    const fs::path scenarioPath = run.ProjectFile("scenario/first.ks");
    LineWriter writer;
    if (!writer.Open(scenarioPath))
        return run.StopQuietly(scenarioPath);
    ScenarioFile scenario(writer);
    TranslationContext context = run.MakeTranslationContext(scenario);
    scenario.WriteLine(HeaderComment());
    std::string line;
    const HeldLines& lines = run.scriptLines;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        line.assign(lines[index]);
        TranslateLine(run, line, lines.Row(index), context);
    }
    // The lines are done with; the script's text stays for the check.
    run.scriptLines = HeldLines();
    writer.Close();
    return StageOutcome::Continue;
}

}  // namespace talvera
