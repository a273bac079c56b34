#include "check/unknown_effects.h"

#include "base/cp932.h"
#include "base/joined_text.h"

namespace talvera {

namespace {

// The rule likely meant, as the script writes it ("BLEND 1" for the rule BLEND1), as the end
// of a message; empty when there is none.
std::string SuggestedEffect(const std::optional<std::string>& rule) {
    if (!rule)
        return {};
    const std::string_view name = *rule;
    const std::size_t digits = name.find_first_of("0123456789");
    return JoinedText(
        {SJIS("。"), name.substr(0, digits), " ", name.substr(digits), SJIS(" のことですか")});
}

std::string UnknownEffectMessage(std::string_view effect, std::string_view variant,
                                 const std::optional<std::string>& rule) {
    const std::string suggestion = SuggestedEffect(rule);
    if (variant.empty()) {
        return JoinedText(
            {SJIS("効果 "), effect, SJIS(" に番号がありません（効果なしになります）"), suggestion});
    }
    if (effect.empty()) {
        return JoinedText({SJIS("番号 "), variant,
                           SJIS(" の前に効果の名前がありません（効果なしになります）"),
                           suggestion});
    }
    return JoinedText({SJIS("効果 "), effect, " ", variant,
                       SJIS(" はありません（効果なしになります）"), suggestion});
}

}  // namespace

const std::string& UnknownEffects::MessageFor(std::string_view effect, std::string_view variant) {
    const std::string key = JoinedText({effect, "\n", variant});
    auto known = told_.find(key);
    if (known == told_.end()) {
        if (told_.size() >= kRemembered)
            told_.clear();
        Told told;
        told.query = JoinedText({effect, variant.empty() ? "1" : variant});
        known = told_.emplace(key, std::move(told)).first;
    }
    Told& told = known->second;
    std::optional<std::string> rule = ruleNames_.Nearest(told.query);
    if (!told.made || told.suggested != rule) {
        told.message = UnknownEffectMessage(effect, variant, rule);
        told.suggested = std::move(rule);
        told.made = true;
    }
    return told.message;
}

}  // namespace talvera
