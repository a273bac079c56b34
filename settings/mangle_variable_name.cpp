#include "settings/mangle_variable_name.h"

#include <array>
#include <string>
#include <string_view>

#include "base/cp932.h"

namespace talvera {

namespace {

struct Replacement {
    const char* textUtf8;
    const char* replacement;
};

// Applied in this order; each full-width form follows its ASCII twin.
// clang-format off
constexpr std::array<Replacement, 22> kReplacements = {{
    {"&", "_and_"}, {"＆", "_and_"},
    {"-", "_dec_"}, {"－", "_dec_"},
    {"+", "_inc_"}, {"＋", "_inc_"},
    {"*", "_mul_"}, {"×", "_mul_"},
    {"/", "_div_"}, {"／", "_div_"},
    {"|", "_or_"}, {"｜", "_or_"},
    {"@", "_at_"}, {"＠", "_at_"},
    {"%", "_per_"}, {"％", "_per_"},
    {"#", "_sha_"}, {"＃", "_sha_"},
    {"=", "_equ_"}, {"＝", "_equ_"},
    {"!", "_eqs_"}, {"！", "_eqs_"},
}};
// clang-format on

const std::array<std::string, 22>& ReplacedTexts() {
    static const std::array<std::string, 22> texts = [] {
        std::array<std::string, 22> converted;
        for (std::size_t i = 0; i < kReplacements.size(); ++i) {
            converted[i] = cp932::Literal(kReplacements[i].textUtf8);
        }
        return converted;
    }();
    return texts;
}

// An engine variable name must not begin with an ASCII digit: the digit becomes its
// full-width form, which the engine accepts in a name.
void WidenLeadingDigit(std::string& name) {
    if (cp932::FirstChar(name).size() != 1 || name[0] < '0' || name[0] > '9')
        return;
    const std::string& wideDigits = SJIS("０１２３４５６７８９");
    const auto digit = static_cast<std::size_t>(name[0] - '0');
    name.replace(0, 1, wideDigits.substr(digit * 2, 2));
}

}  // namespace

std::string MangleVariableName(std::string_view name) {
    std::string result(name);
    const auto& texts = ReplacedTexts();
    for (std::size_t i = 0; i < kReplacements.size(); ++i) {
        result = cp932::ReplaceAll(result, texts[i], kReplacements[i].replacement);
    }
    WidenLeadingDigit(result);
    return result;
}

}  // namespace talvera
