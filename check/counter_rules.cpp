// Counters as the conditions of links test them: a condition is written into a TJS
// expression as the script gives it, so one that does not parse stops the game, and a
// counter that nothing sets always holds its initial value.
#include "check/counter_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/joined_text.h"
#include "base/script_line.h"
#include "base/string_hash.h"
#include "check/message_text.h"
#include "check/nearest_name.h"
#include "check/whole_number.h"
#include "settings/mangle_variable_name.h"
#include "translate/conventions.h"

namespace talvera {

namespace {

constexpr std::array<std::string_view, 8> kComparisons = {
    "==", "!=", "<", "<=", ">", ">=", "===", "!=="};

// What is wrong with a link's condition, or nothing.
std::optional<std::string> ConditionProblem(std::string_view counter, std::string_view operation,
                                            std::string_view value) {
    if (operation.empty()) {
        if (counter.empty() && value.empty())
            return std::nullopt;
        return SJIS("条件に比較（== や >= など）がないため、条件は無視されていつも選ばれます");
    }
    if (counter.empty())
        return SJIS("条件のカウンター名がありません");
    if (std::find(kComparisons.begin(), kComparisons.end(), operation) == kComparisons.end()) {
        if (operation == "=")
            return SJIS("比較の「=」は代入になります。等しいかを調べるには == と書いてください");
        // "=>" and "=<" are ">=" and "<=" written the other way round.
        const bool reversed = operation == "=>" || operation == "=<";
        return JoinedText(
            {SJIS("比較 "), operation, SJIS(" は使えません（==、!=、<、<=、>、>= のどれかです）"),
             reversed ? JoinedText({SJIS("。"), operation.substr(1), "=", SJIS(" のことですか")})
                      : std::string()});
    }
    if (value.empty())
        return SJIS("条件の比較する値がありません");
    if (!WholeNumber(value))
        return JoinedText({SJIS("条件の比較する値 "), value, SJIS(" は数値ではありません")});
    return std::nullopt;
}

// The character of a variable name that TJS cannot take in a name, or nothing. Letters,
// digits, "_" and every character beyond ASCII are fine.
std::optional<char> ForbiddenCharacter(std::string_view variable) {
    for (std::size_t pos = 0; pos < variable.size(); pos += cp932::CharLength(variable, pos)) {
        const auto byte = static_cast<unsigned char>(variable[pos]);
        if (byte >= 0x80 || std::isalnum(byte) || byte == '_')
            continue;
        return variable[pos];
    }
    return std::nullopt;
}

class CounterCheck {
  public:
    explicit CounterCheck(const CheckContext& context) : context_(context) {}

    void Run() {
        const ScriptText& script = context_.script;
        for (std::size_t index = 0; index < script.Size(); ++index) {
            const CommandRow* row = script.Row(index);
            if (row == nullptr || row->counterArgument == 0)
                continue;
            const LineArguments arguments(script.lines[index]);
            if (row->role == CommandRole::LinkLine) {
                CheckLink(index, arguments, row->counterArgument);
            } else {
                const std::string_view counter = arguments.Text(row->counterArgument);
                Name(counter, index);
                if (set_.find(counter) == set_.end())
                    set_.emplace(counter);
            }
        }
        ReportUnset();
    }

  private:
    void Add(Rule rule, std::size_t index, std::string message) const {
        context_.findings.Add(rule, index + 1, std::move(message));
    }

    // A counter named on a line: its variable name must be one that TJS reads as a name.
    void Name(std::string_view counter, std::size_t index) {
        if (counter.empty() || named_.find(counter) != named_.end())
            return;
        named_.emplace(counter);
        const CounterEntry& entry = context_.inventory.FindCounter(counter);
        const std::string variable =
            entry.name.empty() ? MangleVariableName(counter) : entry.variableName;
        if (const std::optional<char> forbidden = ForbiddenCharacter(variable)) {
            Add(Rule::UnusableCounterName, index,
                JoinedText(
                    {SJIS("カウンター名 "), counter, SJIS(" の変数名 "), variable, SJIS(" に「"),
                     std::string_view(&*forbidden, 1),
                     SJIS(
                         "」があり、吉里吉里の式として読めません（吉里吉里はここで停止します）")}));
        }
    }

    // A link's condition: its counter, the comparison and the value, one after the other.
    void CheckLink(std::size_t index, const LineArguments& arguments, int counterArgument) {
        const std::string_view counter = arguments.Text(counterArgument);
        const std::string_view operation = arguments.Text(counterArgument + 1);
        const std::string_view value = arguments.Text(counterArgument + 2);
        if (std::optional<std::string> problem = ConditionProblem(counter, operation, value)) {
            Add(Rule::BadCondition, index, std::move(*problem));
        }
        if (counter.empty() || operation.empty())
            return;
        Name(counter, index);
        if (tested_.find(counter) == tested_.end()) {
            tested_.emplace(counter, index);
            testedOrder_.emplace_back(counter);
        }
    }

    void ReportUnset() {
        const std::vector<std::string> set(set_.begin(), set_.end());
        for (const std::string& counter : testedOrder_) {
            if (set_.count(counter) > 0)
                continue;
            const CounterEntry& entry = context_.inventory.FindCounter(counter);
            if (entry.initialValue != 0)
                continue;
            Add(Rule::UnsetCounter, tested_.at(counter),
                JoinedText({SJIS("カウンター "), counter,
                            SJIS(" は条件に使われていますが、どこでも値が変わりません"
                                 "（いつも初期値の 0 です）"),
                            SuggestionOf(NearestName(counter, set))}));
        }
    }

    const CheckContext& context_;
    // The counters set (by name, in the order that suggestions search them) and named, each
    // looked up by the line's own text so that a line takes no copy of its counter.
    std::set<std::string, std::less<>> set_;
    std::set<std::string, std::less<>> named_;
    StringMap<std::size_t> tested_;  // the first line that tests it
    std::vector<std::string> testedOrder_;
};

}  // namespace

void CheckCounters(const CheckContext& context) {
    CounterCheck(context).Run();
}

}  // namespace talvera
