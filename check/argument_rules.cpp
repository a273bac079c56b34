// The arguments of each command as the translators take them. A translator never fails: a
// missing argument becomes an empty tag value, a text where a number goes reaches the engine
// as it stands or reads as 0, an unknown effect becomes no transition. The check says where
// that happens.
#include "check/argument_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/joined_text.h"
#include "base/script_line.h"
#include "check/clean_lines.h"
#include "check/message_text.h"
#include "check/nearest_name.h"
#include "check/unknown_effects.h"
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

constexpr std::size_t kEngineLimitCount = std::size(kEngineLimits);

std::array<std::string, kEngineLimitCount> EngineLimitMessages() {
    const std::string advice = SJIS("WAV か Ogg Vorbis の ") +
                               std::string(RowOf(CommandId::BgmPlay).keyword) +
                               SJIS(" にすると、どのエンジンでも鳴ります");
    std::array<std::string, kEngineLimitCount> messages;
    for (std::size_t i = 0; i < kEngineLimitCount; ++i)
        messages[i] = cp932::Literal(kEngineLimits[i].message) + advice;
    return messages;
}

// The names of each row's slots in code page 932, by the row's place in the table.
std::vector<std::vector<std::string>> SlotNames() {
    std::vector<std::vector<std::string>> names;
    for (const CommandRow& row : CommandTable()) {
        names.emplace_back();
        for (const Slot& slot : row.arguments)
            names.back().push_back(cp932::Literal(slot.name));
    }
    return names;
}

// What the check of the arguments makes once for all the lines of a check: the names that
// suggestions are searched in, and the texts that its messages repeat (converted from UTF-8
// once rather than for every finding).
struct ArgumentTexts {
    NameIndex ruleNames{AcceptedRuleNames()};
    NameIndex keywords{CommandKeywords()};
    std::vector<std::vector<std::string>> slotNames = SlotNames();
    std::array<std::string, kEngineLimitCount> engineLimits = EngineLimitMessages();
};

class ArgumentCheck {
  public:
    ArgumentCheck(const CheckContext& context, const ArgumentTexts& texts, UnknownEffects& effects,
                  std::size_t index)
        : context_(context),
          texts_(texts),
          effects_(effects),
          arguments_(context.script.lines[index]),
          number_(index + 1),
          keyword_(context.script.Keyword(index)) {}

    // Whether the line's arguments gave a finding.
    bool Run(const CommandRow& row) {
        slotNames_ = &texts_.slotNames[static_cast<std::size_t>(row.id)];
        for (std::size_t k = 0; k < row.arguments.size(); ++k)
            CheckSlot(static_cast<int>(k + 1), row.arguments[k]);
        CheckExtra(static_cast<int>(row.arguments.size()));
        for (std::size_t i = 0; i < kEngineLimitCount; ++i) {
            if (kEngineLimits[i].command == row.id)
                Add(kEngineLimits[i].rule, texts_.engineLimits[i]);
        }
        return found_;
    }

  private:
    void Add(Rule rule, std::string message) {
        context_.findings.Add(rule, number_, std::move(message));
        found_ = true;
    }

    // How the messages name argument k: the command and the slot's name.
    std::string_view SlotName(int k) const {
        return (*slotNames_)[static_cast<std::size_t>(k - 1)];
    }

    std::string_view ArgumentAt(int k) const { return arguments_.Text(k); }

    void CheckSlot(int k, const Slot& slot) {
        const std::string_view value = ArgumentAt(k);
        switch (slot.shape) {
            case Arg::Text:
            case Arg::Variant:
            case Arg::ConditionCounter:
                return;
            case Arg::Effect:
                return CheckEffect(value, ArgumentAt(k + 1));
            case Arg::Vertical:
                return CheckPosition(value, true);
            case Arg::Horizontal:
                return CheckPosition(value, false);
            case Arg::Face:
                return CheckFace(value);
            default:
                break;
        }
        if (value.empty())
            return CheckEmpty(k, slot);
        const std::optional<NumberRange> range = RangeOf(slot.shape);
        if (!range)
            return;
        const std::optional<long long> number = WholeNumber(value);
        if (!number) {
            Add(Rule::NotANumber,
                JoinedText({keyword_, SJIS(" の"), SlotName(k), SJIS("「"), value,
                            ReadsAsZero(slot.shape)
                                ? SJIS("」は数値ではありません（0 として扱われます）")
                                : SJIS("」は数値ではありません")}));
        } else if (*number < range->lowest || *number > range->highest) {
            Add(Rule::OutOfRange,
                JoinedText({keyword_, SJIS(" の"), SlotName(k), " ", value, SJIS(" は "),
                            std::to_string(range->lowest), SJIS(" から "),
                            std::to_string(range->highest), SJIS(" の範囲にありません")}));
        }
    }

    void CheckEmpty(int k, const Slot& slot) {
        if (slot.shape == Arg::FadeOutTime) {
            Add(Rule::MissingFadeTime,
                JoinedText({keyword_, SJIS(" の"), SlotName(k),
                            SJIS("がありません（標準のフェード時間で消えます）")}));
        } else if (slot.shape != Arg::OptionalTime) {
            Add(Rule::EmptyArgument,
                JoinedText({keyword_, SJIS(" の"), SlotName(k),
                            ReadsAsZero(slot.shape)
                                ? SJIS("がありません（0 として扱われます）")
                                : SJIS("がありません（タグの値が空になります）")}));
        }
    }

    void CheckExtra(int slots) {
        int count = 0;
        while (count < 9 && !arguments_.View(count + 1).empty())
            ++count;
        if (count <= slots)
            return;
        Add(Rule::ExtraArgument,
            JoinedText({keyword_, SJIS(" の余分な引数「"), ArgumentAt(slots + 1),
                        SJIS("」は使われません（空白を含む名前は \"\" で囲みます）")}));
    }

    void CheckEffect(std::string_view effect, std::string_view variant) {
        if (effect.empty() && variant.empty())
            return;
        static const FadeSetting kNoFade{"NONE1", ""};
        if (ResolveRule(effect, variant, kNoFade) != "NONE1" ||
            (effect == "NONE" && (variant == "1" || variant == "0"))) {
            return;
        }
        Add(Rule::UnknownEffect, effects_.MessageFor(effect, variant));
    }

    void CheckPosition(std::string_view value, bool vertical) {
        static constexpr std::array<std::string_view, 4> kVertical = {"", "TOP", "MIDDLE",
                                                                      "BOTTOM"};
        static constexpr std::array<std::string_view, 4> kHorizontal = {"", "LEFT", "CENTER",
                                                                        "RIGHT"};
        const auto& own = vertical ? kVertical : kHorizontal;
        const auto& other = vertical ? kHorizontal : kVertical;
        if (std::find(own.begin(), own.end(), value) != own.end())
            return;
        const std::string& which = vertical ? SJIS("縦位置") : SJIS("横位置");
        if (std::find(other.begin() + 1, other.end(), value) != other.end()) {
            Add(Rule::UnknownPosition,
                JoinedText({which, SJIS("に "), value,
                            SJIS(" が書かれています（縦位置と横位置が逆です）")}));
            return;
        }
        Add(Rule::UnknownPosition,
            JoinedText({which, " ", value, SJIS(" は使えません（"),
                        vertical ? SJIS("上端") : SJIS("左端"), SJIS("に置かれます）"),
                        SuggestionOf(NearestName(value, std::span(own).subspan(1)))}));
    }

    void CheckFace(std::string_view face) {
        if (face.empty()) {
            Add(Rule::FontType,
                KeywordOf(CommandId::FontType) + SJIS(" に書体がありません（書体は変わりません）"));
            return;
        }
        for (std::string_view keyword : {std::string_view("GOTHIC"), std::string_view("MINCHO")}) {
            if (face != keyword && face.size() == keyword.size() &&
                std::equal(face.begin(), face.end(), keyword.begin(), [](char a, char b) {
                    return std::toupper(static_cast<unsigned char>(a)) == b;
                })) {
                Add(Rule::FontType, JoinedText({KeywordOf(CommandId::FontType), SJIS(" の "), face,
                                                SJIS(" は書体の名前として扱われます。"), keyword,
                                                SJIS(" と大文字で書いてください")}));
            }
        }
    }

    const CheckContext& context_;
    const ArgumentTexts& texts_;
    UnknownEffects& effects_;
    LineArguments arguments_;
    std::size_t number_;
    std::string_view keyword_;
    const std::vector<std::string>* slotNames_ = nullptr;  // those of the line's row
    bool found_ = false;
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

void CheckUnknownCommand(const CheckContext& context, const ArgumentTexts& texts,
                         std::size_t index) {
    const std::string_view line = context.script.lines[index];
    if (line.empty() || line[0] != '.')
        return;
    const std::string_view word = TokenView(line, 0);
    if (!LooksLikeCommand(word)) {
        context.findings.Add(
            Rule::DotText, index + 1,
            SJIS("「.」で始まる行は本文として扱われず、行末の改行 [r] が付きません。"
                 "全角の「．」か「…」で始めてください"));
        return;
    }
    context.findings.Add(Rule::UnknownCommand, index + 1,
                         JoinedText({SJIS("コマンド "), word,
                                     SJIS(" はありません（行がそのまま画面に表示されます）"),
                                     SuggestionOf(texts.keywords.Nearest(word))}));
}

}  // namespace

void CheckArguments(const CheckContext& context) {
    const ScriptText& script = context.script;
    const ArgumentTexts texts;
    UnknownEffects effects(texts.ruleNames);
    // A line's arguments are judged by its text alone (its row is that of its command word).
    CleanLines clean;
    for (std::size_t index = 0; index < script.Size(); ++index) {
        const CommandRow* row = script.Row(index);
        if (row == nullptr) {
            CheckUnknownCommand(context, texts, index);
        } else if (row->argumentsChecked) {
            clean.Judge(script.lines[index],
                        [&] { return ArgumentCheck(context, texts, effects, index).Run(*row); });
        }
    }
}

}  // namespace talvera
