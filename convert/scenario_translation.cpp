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

// Strings that every line of the translation reuses, so that a line costs no allocation of
// its own.
struct LineBuffers {
    std::string repaired;  // the line once its brackets were escaped
    std::string attempt;   // the line as the next repair leaves it
    std::string text;      // a story or pass-through line as it goes into the scenario
};

// The line with its brackets before Japanese text escaped until none is left, one error-log
// line per repair; the line itself when it needs none, as most lines hold no bracket.
std::string_view RepairUndefinedTags(ConversionRun& run, std::string_view line,
                                     LineBuffers& buffers) {
    if (line.find('[') == std::string_view::npos)
        return line;
    while (FixUndefinedTag(line, buffers.attempt)) {
        run.LogConversionLine(SJIS("修正：未定義タグの含まれる行(") + std::string(line) +
                              SJIS(")を(") + buffers.attempt + SJIS(")に変換しました"));
        buffers.repaired.swap(buffers.attempt);
        line = buffers.repaired;
    }
    return line;
}

// Translates a line of the prepared script, whose row was found when it was held.
void TranslateLine(ConversionRun& run, std::string_view line, const CommandRow* heldRow,
                   TranslationContext& context, LineBuffers& buffers) {
    const std::string_view fixed = RepairUndefinedTags(run, line, buffers);
    const CommandRow* row = fixed.data() != line.data() ? RowOfLine(fixed) : heldRow;
    if (row == nullptr) {
        std::string& text = buffers.text;
        text.clear();
        AppendPassThroughText(text, fixed);
        if (!StartsPassThrough(fixed) && ShowsText(fixed))
            context.state.textOnScreen = !text.ends_with("[psave][hr]");
        context.output.WriteLine(text);
        return;
    }
    if (row->announcesItem) {
        run.host.SetStatus(SJIS("シナリオファイルの変換中です…。(") + std::string(fixed) + ")");
    }
    TranslatorOf(row->id)(fixed, context);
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
    LineBuffers buffers;
    const HeldLines& lines = run.scriptLines;
    for (std::size_t index = 0; index < lines.size(); ++index)
        TranslateLine(run, lines[index], lines.Row(index), context, buffers);
    // The lines are done with; the script's text stays for the check.
    run.scriptLines = HeldLines();
    writer.Close();
    return StageOutcome::Continue;
}

}  // namespace talvera
