// Counters as the conditions of links test them: a condition is written into a TJS
// expression as the script gives it, so one that does not parse stops the game, and a
// counter that nothing sets always holds its initial value.
#include "check/counter_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <set>
#include <vector>

#include "base/cp932.h"
#include "base/string_hash.h"
#include "check/nearest_name.h"
#include "check/whole_number.h"
#include "settings/mangle_variable_name.h"
#include "translate/conventions.h"

namespace talvera {

namespace {

constexpr std::array<std::string_view, 8> kComparisons = {
    "==", "!=", "<", "<=", ">", ">=", "===", "!=="};

// What is wrong with a link's condition, or nothing.
std::optional<std::string> ConditionProblem(const std::string& counter,
                                            const std::string& operation,
                                            const std::string& value) {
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
        std::string message =
            SJIS("比較 ") + operation + SJIS(" は使えません（==、!=、<、<=、>、>= のどれかです）");
        if (operation == "=>" || operation == "=<") {
            message += SJIS("。") + std::string(1, operation[1]) + "=" + SJIS(" のことですか");
        }
        return message;
    }
    if (value.empty())
        return SJIS("条件の比較する値がありません");
    if (!WholeNumber(value))
        return SJIS("条件の比較する値 ") + value + SJIS(" は数値ではありません");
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
            if (row->role == CommandRole::LinkLine) {
                CheckLink(index, row->counterArgument);
            } else {
                const std::string counter = Argument(script.lines[index], row->counterArgument);
                Name(counter, index);
                set_.insert(counter);
            }
        }
        ReportUnset();
    }

  private:
    void Add(Rule rule, std::size_t index, std::string message) const {
        context_.findings.Add(rule, index + 1, std::move(message));
    }

    // A counter named on a line: its variable name must be one that TJS reads as a name.
    void Name(const std::string& counter, std::size_t index) {
        if (counter.empty() || !named_.insert(counter).second)
            return;
        const CounterEntry& entry = context_.inventory.FindCounter(counter);
        const std::string variable =
            entry.name.empty() ? MangleVariableName(counter) : entry.variableName;
        if (const std::optional<char> forbidden = ForbiddenCharacter(variable)) {
            Add(Rule::UnusableCounterName, index,
                SJIS("カウンター名 ") + counter + SJIS(" の変数名 ") + variable + SJIS(" に「") +
                    std::string(1, *forbidden) +
                    SJIS("」があり、吉里吉里の式として読めません（吉里吉里はここで停止します）"));
        }
    }

    // A link's condition: its counter, the comparison and the value, one after the other.
    void CheckLink(std::size_t index, int counterArgument) {
        const std::string_view line = context_.script.lines[index];
        const std::string counter = Argument(line, counterArgument);
        const std::string operation = Argument(line, counterArgument + 1);
        if (const std::optional<std::string> problem =
                ConditionProblem(counter, operation, Argument(line, counterArgument + 2))) {
            Add(Rule::BadCondition, index, *problem);
        }
        if (counter.empty() || operation.empty())
            return;
        Name(counter, index);
        if (tested_.try_emplace(counter, index).second)
            testedOrder_.push_back(counter);
    }

    void ReportUnset() {
        const std::vector<std::string> set(set_.begin(), set_.end());
        for (const std::string& counter : testedOrder_) {
            if (set_.count(counter) > 0)
                continue;
            const CounterEntry& entry = context_.inventory.FindCounter(counter);
            if (entry.initialValue != 0)
                continue;
            std::string message = SJIS("カウンター ") + counter +
                                  SJIS(
                                      " は条件に使われていますが、どこでも値が変わりません"
                                      "（いつも初期値の 0 です）");
            if (const std::optional<std::string> near = NearestName(counter, set))
                message += SJIS("。") + *near + SJIS(" のことですか");
            Add(Rule::UnsetCounter, tested_.at(counter), message);
        }
    }

    const CheckContext& context_;
    std::set<std::string> set_;
    std::set<std::string> named_;
    StringMap<std::size_t> tested_;  // the first line that tests it
    std::vector<std::string> testedOrder_;
};

}  // namespace

void CheckCounters(const CheckContext& context) {
    CounterCheck(context).Run();
}

}  // namespace talvera
