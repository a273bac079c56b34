// Counters of the script as TJS expressions on their engine variables, and the initial
// values that the header and footer give them.
#include <string_view>

#include "base/cp932.h"
#include "translate/conventions.h"
#include "translate/counter_variable.h"
#include "translate/translators.h"

namespace talvera {
namespace {

template <typename... Pieces>
void WriteEval(TranslationContext& context, const Pieces&... expression) {
    context.output.WriteJoined({"[eval exp=\"", std::string_view(expression)..., "\"]"});
}

std::string CounterOf(const LineArguments& arguments, const TranslationContext& context) {
    return CounterVariable(context.inventory, arguments.Text(1));
}

std::string RandomBetween(const LineArguments& arguments) {
    return "intrandom(" + WithoutLeadingZeros(arguments.Text(2)) + "," +
           WithoutLeadingZeros(arguments.Text(3)) + ")";
}

// Game variables start afresh with every play, system variables only once.
void WriteInitialValues(bool carryOver, TranslationContext& context) {
    const char* prefix = carryOver ? "sf." : "f.";
    for (const CounterEntry& counter : context.inventory.Counters()) {
        if (counter.carryOver != carryOver)
            continue;
        WriteEval(context, prefix, counter.variableName, " = ",
                  std::to_string(counter.initialValue));
    }
}

}  // namespace

void TranslateCounterSet(std::string_view line, TranslationContext& context) {
    const LineArguments arguments(line);
    WriteEval(context, CounterOf(arguments, context), " = ",
              WithoutLeadingZeros(arguments.Text(2)));
}

// An amount with its own minus sign is written as it stands ("f.x-3").
void TranslateCounterPlus(std::string_view line, TranslationContext& context) {
    const LineArguments arguments(line);
    const std::string variable = CounterOf(arguments, context);
    const std::string amount = WithoutLeadingZeros(arguments.Text(2));
    const bool signedAmount = cp932::Contains(amount, "-");
    WriteEval(context, variable, " = ", variable, signedAmount ? "" : " + ", amount);
}

void TranslateCounterRndSet(std::string_view line, TranslationContext& context) {
    const LineArguments arguments(line);
    WriteEval(context, CounterOf(arguments, context), " = ", RandomBetween(arguments));
}

void TranslateCounterRndPlus(std::string_view line, TranslationContext& context) {
    const LineArguments arguments(line);
    const std::string variable = CounterOf(arguments, context);
    WriteEval(context, variable, " = ", variable, " + ", RandomBetween(arguments));
}

void TranslateGameVariableInit(std::string_view, TranslationContext& context) {
    WriteInitialValues(false, context);
}

// The last line marks that the system variables have got their initial values.
void TranslateSystemVariableInit(std::string_view, TranslationContext& context) {
    WriteInitialValues(true, context);
    WriteEval(context, SJIS("sf.変数初期設定Ｂ = 1"));
}

}  // namespace talvera
