// Counters of the script as TJS expressions on their engine variables, and the initial
// values that the header and footer give them.
#include "base/cp932.h"
#include "translate/conventions.h"
#include "translate/counter_variable.h"
#include "translate/translators.h"

namespace talvera {
namespace {

void WriteEval(const std::string& expression, TranslationContext& context) {
    context.output.WriteLine("[eval exp=\"" + expression + "\"]");
}

std::string CounterOf(std::string_view line, const TranslationContext& context) {
    return CounterVariable(context.inventory, Argument(line, 1));
}

std::string RandomBetween(std::string_view line) {
    return "intrandom(" + NumberArgument(line, 2) + "," + NumberArgument(line, 3) + ")";
}

// Game variables start afresh with every play, system variables only once.
void WriteInitialValues(bool carryOver, TranslationContext& context) {
    const char* prefix = carryOver ? "sf." : "f.";
    for (const CounterEntry& counter : context.inventory.Counters()) {
        if (counter.carryOver != carryOver)
            continue;
        WriteEval(prefix + counter.variableName + " = " + std::to_string(counter.initialValue),
                  context);
    }
}

}  // namespace

void TranslateCounterSet(std::string_view line, TranslationContext& context) {
    WriteEval(CounterOf(line, context) + " = " + NumberArgument(line, 2), context);
}

// An amount with its own minus sign is written as it stands ("f.x-3").
void TranslateCounterPlus(std::string_view line, TranslationContext& context) {
    const std::string variable = CounterOf(line, context);
    const std::string amount = NumberArgument(line, 2);
    const std::string addition = cp932::Contains(amount, "-") ? amount : " + " + amount;
    WriteEval(variable + " = " + variable + addition, context);
}

void TranslateCounterRndSet(std::string_view line, TranslationContext& context) {
    WriteEval(CounterOf(line, context) + " = " + RandomBetween(line), context);
}

void TranslateCounterRndPlus(std::string_view line, TranslationContext& context) {
    const std::string variable = CounterOf(line, context);
    WriteEval(variable + " = " + variable + " + " + RandomBetween(line), context);
}

void TranslateGameVariableInit(std::string_view, TranslationContext& context) {
    WriteInitialValues(false, context);
}

// The last line marks that the system variables have got their initial values.
void TranslateSystemVariableInit(std::string_view, TranslationContext& context) {
    WriteInitialValues(true, context);
    WriteEval(SJIS("sf.変数初期設定Ｂ = 1"), context);
}

}  // namespace talvera
