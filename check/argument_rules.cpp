// The arguments of each command as the translators take them. A translator never fails: a
// missing argument becomes an empty tag value, a text where a number goes reaches the engine
// as it stands or reads as 0, an unknown effect becomes no transition. The check says where
// that happens.
#include "check/argument_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/cp932.h"
#include "base/script_line.h"
#include "check/nearest_name.h"
#include "check/whole_number.h"
#include "script/vocabulary.h"
#include "translate/conventions.h"

namespace talvera {

namespace {

using Arg = ArgumentShape;
using Slot = ArgumentSlot;

// Both ends belong to the range: CheckSlot reports a number only when it is below lowest or above
// highest, so 0 and 255 both pass for a colour.
struct NumberRange {
    long long lowest;
    long long highest;
};

// An empty result means that the shape is not held to a number, and CheckSlot then stops after its
// test for emptiness. A new numeric shape needs a case here, or text in its slot goes unreported.
std::optional<NumberRange> RangeOf(Arg kind) {
    // 1LL << 40 is 1099511627776, far enough inside long long that negating it cannot overflow. It
    // is still compared like any other bound, and it would be printed in the message.
    constexpr long long kNoLimit = 1LL << 40;
    switch (kind) {
        case Arg::Time:
        case Arg::OptionalTime:
        case Arg::FadeOutTime:
            return NumberRange{0, kNoLimit};
        case Arg::Integer:
            return NumberRange{-kNoLimit, kNoLimit};
        case Arg::Colour:
            return NumberRange{0, 255};
        case Arg::Percent:
            return NumberRange{0, 100};
        case Arg::FontSize:
            return NumberRange{8, 100};
        default:
            return std::nullopt;
    }
}

// Colours and the opacity are read as numbers by the translators: nothing and text give 0.
bool ReadsAsZero(Arg kind) {
    return kind == Arg::Colour || kind == Arg::Percent;
}

// Rows whose keyword has no leading dot, or starts with "..talvera_", are left out so that a
// misspelt command is never answered with one of them. The views own no characters, so the
// keywords' text must outlive them.
std::vector<std::string_view> CommandKeywords() {
    std::vector<std::string_view> keywords;
    for (const CommandRow& row : CommandTable()) {
        if (row.keyword.starts_with('.') && !row.keyword.starts_with("..talvera_"))
            keywords.push_back(row.keyword);
    }
    return keywords;
}

// The names that suggestions are searched in, indexed once for all the lines of a check.
struct Suggestions {
    NameIndex ruleNames{AcceptedRuleNames()};
    NameIndex keywords{CommandKeywords()};
};

// Commands that only some engines play, and what the check says of each line of them.
struct EngineLimit {
    CommandId command;
    Rule rule;
    const char* message;  // UTF-8; the advice to use wave music follows
};

// Run looks for the row's id here. An entry takes effect only if its row also has argumentsChecked
// set, because CheckArguments calls Run for no other rows.
constexpr EngineLimit kEngineLimits[] = {
    {CommandId::MidiPlay, Rule::MidiMusic,
     "MIDI の音楽は一部のエンジン（Windows の吉里吉里2）でしか鳴りません。"},
    {CommandId::CdPlay, Rule::CdAudio,
     "CD の音楽は一部のエンジンでしか鳴りません（曲はプロジェクトに入りません）。"},
};

// The keyword comes from the command table, so the advice follows it if the spelling there
// changes.
std::string PlayedEverywhereAdvice() {
    return SJIS("WAV か Ogg Vorbis の ") + std::string(RowOf(CommandId::BgmPlay).keyword) +
           SJIS(" にすると、どのエンジンでも鳴ります");
}

// One object serves one line. It keeps references to the context and the suggestions and a view of
// the keyword, so it must not outlive them; CheckArguments uses it as a temporary.
class ArgumentCheck {
  public:
    ArgumentCheck(const CheckContext& context, const Suggestions& suggestions, std::size_t index)
        : context_(context),
          suggestions_(suggestions),
          arguments_(context.script.lines[index]),
          number_(index + 1),
          keyword_(context.script.Keyword(index)) {}

    // Slots are stored from 0 but arguments are numbered from 1, so row.arguments[0] is checked
    // against argument 1. The findings are added in a fixed order: slots, surplus arguments,
    // engine limits.
    void Run(const CommandRow& row) {
        for (std::size_t k = 0; k < row.arguments.size(); ++k)
            CheckSlot(static_cast<int>(k + 1), row.arguments[k]);
        CheckExtra(static_cast<int>(row.arguments.size()));
        // This finding depends on the command alone and is added even when the arguments are in
        // order.
        for (const EngineLimit& limit : kEngineLimits) {
            if (limit.command == row.id)
                Add(limit.rule, cp932::Literal(limit.message) + PlayedEverywhereAdvice());
        }
    }

  private:
    void Add(Rule rule, std::string message) const {
        context_.findings.Add(rule, number_, std::move(message));
    }

    std::string Named(const Slot& slot) const {
        return std::string(keyword_) + SJIS(" の") + cp932::Literal(slot.name);
    }

    // Shapes with their own rule, or with none, leave in the switch; the rest are tested for
    // emptiness, then for being a number, then for range, with one finding at most. For a colour,
    // an empty value is EmptyArgument, "abc" is NotANumber, "300" is OutOfRange and "255" passes.
    void CheckSlot(int k, const Slot& slot) {
        const std::string value = arguments_.Argument(k);
        switch (slot.shape) {
            case Arg::Text:
            case Arg::Variant:
            case Arg::ConditionCounter:
                return;
            case Arg::Effect:
                // The effect is judged together with the argument after it, which is why a Variant
                // slot returns without a check of its own. A row must therefore place the variant
                // directly after its effect.
                return CheckEffect(value, arguments_.Argument(k + 1));
            case Arg::Vertical:
                return CheckPosition(value, true);
            case Arg::Horizontal:
                return CheckPosition(value, false);
            case Arg::Face:
                return CheckFace(value);
            default:
                break;
        }
        // An empty OptionalTime is accepted silently, and an empty FadeOutTime gets a rule of its
        // own because a default time applies. Other shapes that reach this point are reported as
        // EmptyArgument.
        if (value.empty()) {
            if (slot.shape == Arg::FadeOutTime) {
                Add(Rule::MissingFadeTime,
                    Named(slot) + SJIS("がありません（標準のフェード時間で消えます）"));
            } else if (slot.shape != Arg::OptionalTime) {
                Add(Rule::EmptyArgument,
                    Named(slot) + (ReadsAsZero(slot.shape)
                                       ? SJIS("がありません（0 として扱われます）")
                                       : SJIS("がありません（タグの値が空になります）")));
            }
            return;
        }
        // Shapes without a range, such as File, Needed and Counter, are finished here: they only
        // have to be filled.
        const std::optional<NumberRange> range = RangeOf(slot.shape);
        if (!range)
            return;
        const std::optional<long long> number = WholeNumber(value);
        if (!number) {
            Add(Rule::NotANumber,
                Named(slot) + SJIS("「") + value +
                    (ReadsAsZero(slot.shape) ? SJIS("」は数値ではありません（0 として扱われます）")
                                             : SJIS("」は数値ではありません")));
        } else if (*number < range->lowest || *number > range->highest) {
            Add(Rule::OutOfRange, Named(slot) + " " + value + SJIS(" は ") +
                                      std::to_string(range->lowest) + SJIS(" から ") +
                                      std::to_string(range->highest) + SJIS(" の範囲にありません"));
        }
    }

    // Counts the arguments up to the first empty one, nine at most, and adds a single finding that
    // names the first surplus one. With two slots and the arguments a b c d, count is 4 and the
    // message quotes c. A row with nine slots can never be reported.
    void CheckExtra(int slots) {
        int count = 0;
        while (count < 9 && !arguments_.View(count + 1).empty())
            ++count;
        if (count <= slots)
            return;
        Add(Rule::ExtraArgument, std::string(keyword_) + SJIS(" の余分な引数「") +
                                     arguments_.Argument(slots + 1) +
                                     SJIS("」は使われません（空白を含む名前は \"\" で囲みます）"));
    }

    void CheckEffect(const std::string& effect, const std::string& variant) {
        if (effect.empty() && variant.empty())
            return;
        // "NONE1" is passed in as the fade setting and doubles as the mark of a pair that was not
        // resolved; any other result accepts the pair. That mark cannot tell an intended NONE from
        // a failure, so NONE with 1 or 0 is let through separately.
        if (ResolveRule(effect, variant, FadeSetting{"NONE1", ""}) != "NONE1" ||
            (effect == "NONE" && (variant == "1" || variant == "0"))) {
            return;
        }
        std::string message;
        if (variant.empty()) {
            message = SJIS("効果 ") + effect + SJIS(" に番号がありません（効果なしになります）");
        } else if (effect.empty()) {
            message = SJIS("番号 ") + variant +
                      SJIS(" の前に効果の名前がありません（効果なしになります）");
        } else {
            message = SJIS("効果 ") + effect + " " + variant +
                      SJIS(" はありません（効果なしになります）");
        }
        // Rule names are searched as effect and number joined, and a missing number counts as 1:
        // the effect "ABC" alone is looked up as "ABC1".
        if (const std::optional<std::string> rule =
                suggestions_.ruleNames.Nearest(effect + (variant.empty() ? "1" : variant))) {
            // Splits the name at its first digit to show it as two arguments, so "NONE1" reads
            // "NONE 1". Every name in the index must contain a digit, since substr throws when
            // given npos.
            const std::size_t digits = rule->find_first_of("0123456789");
            message += SJIS("。") + rule->substr(0, digits) + " " + rule->substr(digits) +
                       SJIS(" のことですか");
        }
        Add(Rule::UnknownEffect, message);
    }

    // The comparison is exact, including case, and an empty value is accepted on either axis.
    void CheckPosition(const std::string& value, bool vertical) {
        static constexpr std::array<std::string_view, 4> kVertical = {"", "TOP", "MIDDLE",
                                                                      "BOTTOM"};
        static constexpr std::array<std::string_view, 4> kHorizontal = {"", "LEFT", "CENTER",
                                                                        "RIGHT"};
        const auto& own = vertical ? kVertical : kHorizontal;
        const auto& other = vertical ? kHorizontal : kVertical;
        if (std::find(own.begin(), own.end(), value) != own.end())
            return;
        const std::string which = vertical ? SJIS("縦位置") : SJIS("横位置");
        std::string message;
        // A word from the other axis, such as LEFT in the vertical slot, gets the message about
        // swapped positions instead of a spelling suggestion.
        if (std::find(other.begin() + 1, other.end(), value) != other.end()) {
            message =
                which + SJIS("に ") + value + SJIS(" が書かれています（縦位置と横位置が逆です）");
        } else {
            message = which + " " + value + SJIS(" は使えません（") +
                      (vertical ? SJIS("上端") : SJIS("左端")) + SJIS("に置かれます）");
            // The first entry is the empty string; subspan(1) drops it so that it cannot be
            // offered as a suggestion.
            if (const std::optional<std::string> near =
                    NearestName(value, std::span(own).subspan(1))) {
                message += SJIS("。") + *near + SJIS(" のことですか");
            }
        }
        Add(Rule::UnknownPosition, message);
    }

    // Only an empty face and a miscapitalised GOTHIC or MINCHO are reported: "Gothic" gets a
    // finding, "GOTHIC" does not. Other text passes, since it is taken as the name of a font.
    void CheckFace(const std::string& face) {
        if (face.empty()) {
            Add(Rule::FontType,
                KeywordOf(CommandId::FontType) + SJIS(" に書体がありません（書体は変わりません）"));
            return;
        }
        for (std::string_view keyword : {std::string_view("GOTHIC"), std::string_view("MINCHO")}) {
            // The sizes must be compared before std::equal, which reads as many characters from
            // the keyword as the face has.
            if (face != keyword && face.size() == keyword.size() &&
                std::equal(face.begin(), face.end(), keyword.begin(), [](char a, char b) {
                    // The cast matters for bytes above 0x7F, which are negative where char is
                    // signed and would be undefined input to toupper.
                    return std::toupper(static_cast<unsigned char>(a)) == b;
                })) {
                Add(Rule::FontType, KeywordOf(CommandId::FontType) + SJIS(" の ") + face +
                                        SJIS(" は書体の名前として扱われます。") +
                                        std::string(keyword) + SJIS(" と大文字で書いてください"));
            }
        }
    }

    const CheckContext& context_;
    const Suggestions& suggestions_;
    LineArguments arguments_;
    std::size_t number_;
    std::string_view keyword_;
};

// A word of ASCII letters after one or two dots reads as a command that was meant.
bool LooksLikeCommand(std::string_view word) {
    // The position of the first character that is not a dot is also the number of leading dots:
    // ".abc" gives 1, "...abc" gives 3 and is refused, and dots alone give npos. A word without
    // dots would pass, so the caller tests for the dot first.
    const std::size_t dots = word.find_first_not_of('.');
    return dots != std::string_view::npos && dots <= 2 &&
           std::isalpha(static_cast<unsigned char>(word[dots]));
}

// Takes the lines that match no row of the table. Those without a leading dot are left alone; the
// others are reported either as text that starts with a dot or as a misspelt command.
void CheckUnknownCommand(const CheckContext& context, const Suggestions& suggestions,
                         std::size_t index) {
    const std::string_view line = context.script.lines[index];
    if (line.empty() || line[0] != '.')
        return;
    const std::string word = GetToken(line, 0);
    if (!LooksLikeCommand(word)) {
        context.findings.Add(
            Rule::DotText, index + 1,
            SJIS("「.」で始まる行は本文として扱われず、行末の改行 [r] が付きません。"
                 "全角の「．」か「…」で始めてください"));
        return;
    }

    std::string message =
        SJIS("コマンド ") + word + SJIS(" はありません（行がそのまま画面に表示されます）");
    if (const std::optional<std::string> near = suggestions.keywords.Nearest(word))
        message += SJIS("。") + *near + SJIS(" のことですか");
    context.findings.Add(Rule::UnknownCommand, index + 1, message);
}

}  // namespace

void CheckArguments(const CheckContext& context) {
    const ScriptText& script = context.script;
    const Suggestions suggestions;
    for (std::size_t index = 0; index < script.Size(); ++index) {
        if (script.Row(index) == nullptr) {
            CheckUnknownCommand(context, suggestions, index);
            continue;
        }
        // A row without argumentsChecked skips the whole of Run, including the count of surplus
        // arguments and the engine limits.
        if (script.Row(index)->argumentsChecked)
            ArgumentCheck(context, suggestions, index).Run(*script.Row(index));
    }
}

}  // namespace talvera
