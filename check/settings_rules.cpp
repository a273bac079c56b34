// The lines of a settings file. The loader leaves a line it cannot apply (a mistyped key, a
// word where a number goes, a number out of its field's range) and goes on, so the setting
// silently keeps its former value; the check names the line. Which lines those are is the
// loader's verdict (settings/settings_file.h); what the loader applies without a word, an
// entry for a name that the script does not have and a carry-over that is neither word, is
// looked at here.
#include "check/settings_rules.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/cp932.h"
#include "base/script_line.h"
#include "check/nearest_name.h"

namespace talvera {

namespace {

constexpr std::string_view kCharacterKey = ";TL_LIST_COUNT_CHR";
constexpr std::string_view kCounterKey = ";TL_LIST_COUNT";
constexpr std::string_view kItemKey = ";TL_ITEM_COUNT";

class SettingsCheck {
  public:
    SettingsCheck(const CheckContext& context, const SettingsFile& file)
        : context_(context), file_(file) {}

    void Run() {
        for (std::size_t index = 0; index < file_.lines.size(); ++index) {
            line_ = index + 1;
            CheckLine(file_.lines[index]);
        }
    }

  private:
    void Add(Rule rule, std::string message) const {
        context_.findings.AddTo(file_.shownName, line_, rule, std::move(message));
    }

    void CheckLine(std::string_view line) {
        const auto problem =
            std::find_if(file_.loadProblems.begin(), file_.loadProblems.end(),
                         [this](const SettingsLineProblem& p) { return p.line == line_; });
        if (problem != file_.loadProblems.end())
            return Refused(*problem, StripQuotes(TokenView(line, ValueToken(problem->key))));
        const std::string key = GetToken(line, 0);
        if (key == kCharacterKey)
            return UnknownEntry(
                SJIS("キャラクター "), StripQuotes(TokenView(line, 2)),
                context_.inventory.CharactersNamed(StripQuotes(TokenView(line, 2))));
        if (key == kCounterKey)
            return Counter(line);
        if (key == kItemKey)
            UnknownEntry(SJIS("アイテム "), StripQuotes(TokenView(line, 1)),
                         context_.inventory.ItemsNamed(StripQuotes(TokenView(line, 1))));
    }

    // The token of a line that holds the number the loader judges.
    static int ValueToken(std::string_view key) {
        return key == kCharacterKey || key == kCounterKey ? 3 : 1;
    }

    void Refused(const SettingsLineProblem& problem, const std::string& value) {
        switch (problem.kind) {
            case SettingsLineProblem::Kind::UnknownKey:
                return UnknownKey(problem.key);
            case SettingsLineProblem::Kind::NotANumber:
                return Add(Rule::NotANumber, problem.key + SJIS(" の値「") + value +
                                                 SJIS("」は数値ではありません（この行は読み込"
                                                      "まれません）"));
            case SettingsLineProblem::Kind::OutOfRange:
                return Add(Rule::OutOfRange,
                           problem.key + SJIS(" の値 ") + value + SJIS(" は ") +
                               std::to_string(problem.minimum) + SJIS(" から ") +
                               std::to_string(problem.maximum) +
                               (problem.applied
                                    ? SJIS(" の範囲にありません（そのまま使われます）")
                                    : SJIS(" の範囲にありません（この行は読み込まれません）")));
        }
    }

    void UnknownKey(const std::string& key) {
        static const std::vector<std::string_view> keys = SettingsKeys();
        std::string message =
            SJIS("設定のキー ") + key + SJIS(" はありません（この行は読み込まれません）");
        if (const std::optional<std::string> near = NearestName(key, keys))
            message += SJIS("。") + *near + SJIS(" のことですか");
        Add(Rule::UnknownKey, message);
    }

    void UnknownEntry(const std::string& what, const std::string& name,
                      const std::vector<std::size_t>& entries) {
        if (entries.empty()) {
            Add(Rule::UnknownEntry,
                what + name + SJIS(" はスクリプトにありません（この行は使われません）"));
        }
    }

    void Counter(std::string_view line) {
        const std::string name = StripQuotes(TokenView(line, 2));
        UnknownEntry(SJIS("カウンター "), name, context_.inventory.CountersNamed(name));
        const std::string carryOver = StripQuotes(TokenView(line, 4));
        if (carryOver != SJIS("する") && carryOver != SJIS("しない")) {
            Add(Rule::OutOfRange,
                SJIS(";TL_LIST_COUNT の繰越し「") + carryOver +
                    SJIS("」は「する」でも「しない」でもありません（「する」として"
                         "読まれます）"));
        }
    }

    const CheckContext& context_;
    const SettingsFile& file_;
    std::size_t line_ = 0;
};

}  // namespace

void CheckSettingsFile(const CheckContext& context, const SettingsFile& file) {
    SettingsCheck(context, file).Run();
}

}  // namespace talvera
