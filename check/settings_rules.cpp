// The lines of a settings file. The loader skips what it does not know and takes every value
// as it stands, so a mistyped key or a word where a number goes changes nothing without a
// word; the check names the line.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "check/nearest_name.h"
#include "check/rules.h"
#include "check/whole_number.h"
#include "convert/cp932.h"
#include "convert/script_line.h"
#include "settings/fade_effects.h"

namespace talvera {

namespace {

enum class Value {
    Text,
    StartItem,
    DefaultEffect,
    DefaultOption,
    CharEffect,
    CharOption,
    Milliseconds,
    FontSize,
    Colour,
    Flag,
    Bookmarks,
    Character,
    Counter,
    Item,
};

struct KeyRule {
    std::string_view key;
    Value value;
};

constexpr std::array<KeyRule, 27> kKeys = {{
    {";TL_EDIT_TITLE", Value::Text},
    {";TL_COMBO_START_ITEM", Value::StartItem},
    {";TL_COMBO_ALL_FADE_NO", Value::DefaultEffect},
    {";TL_COMBO_ALL_FADE_NO2", Value::DefaultOption},
    {";TL_EDIT_ALL_FADE_SPD", Value::Milliseconds},
    {";TL_EDIT_ALL_MOJI_SPD", Value::Milliseconds},
    {";TL_RADIO_FONT_NAME1", Value::Text},
    {";TL_RADIO_FONT_STILE1", Value::Flag},
    {";TL_EDIT_FONT_SIZE", Value::FontSize},
    {";TL_EDIT_FONT_COL1", Value::Colour},
    {";TL_EDIT_FONT_COL2", Value::Colour},
    {";TL_EDIT_FONT_COL3", Value::Colour},
    {";TL_CHECK_FONT_BOLD", Value::Flag},
    {";TL_COMBO_CHR_FADE_NO", Value::CharEffect},
    {";TL_COMBO_CHR_FADE_NO2", Value::CharOption},
    {";TL_EDIT_CHR_FADE_SPD", Value::Milliseconds},
    {";TL_CHECK_CHR_KOTEI", Value::Flag},
    {";TL_LIST_COUNT_CHR", Value::Character},
    {";TL_LIST_COUNT", Value::Counter},
    {";TL_EDIT_S2_LOGO_FILE", Value::Text},
    {";TL_EDIT_S2_LOGO_WAV", Value::Text},
    {";TL_EDIT_LOGO_SPD", Value::Milliseconds},
    {";TL_EDIT_S2_TITLE_FILE", Value::Text},
    {";TL_EDIT_S2_TITLE_WAV", Value::Text},
    {";TL_ITEM_COUNT", Value::Item},
    {";TL_EDIT_SIORI_MAX", Value::Bookmarks},
    {";TL_EDIT_VER_FILE", Value::Text},
}};

const KeyRule* RuleOfKey(std::string_view key) {
    const auto found = std::find_if(kKeys.begin(), kKeys.end(),
                                    [key](const KeyRule& rule) { return rule.key == key; });
    return found == kKeys.end() ? nullptr : &*found;
}

int OptionCount(int effect) {
    const auto effects = FadeEffects();
    if (effect < 0 || effect >= static_cast<int>(effects.size()))
        return 0;
    return static_cast<int>(effects[static_cast<std::size_t>(effect)].optionsUtf8.size());
}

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
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            return;
        const std::string key = GetToken(line, 0);
        const KeyRule* rule = RuleOfKey(key);
        if (rule == nullptr)
            return UnknownKey(key);
        const std::string value = StripQuotes(TokenView(line, 1));
        switch (rule->value) {
            case Value::Text:
                return;
            case Value::StartItem:
                Number(key, value, std::nullopt);
                return;
            case Value::DefaultEffect:
                defaultEffect_ = Effect(key, value);
                return;
            case Value::CharEffect:
                charEffect_ = Effect(key, value);
                return;
            case Value::DefaultOption:
                return Option(key, value, defaultEffect_);
            case Value::CharOption:
                return Option(key, value, charEffect_);
            case Value::Milliseconds:
                Number(key, value, Range{1, 10000});
                return;
            case Value::FontSize:
                Number(key, value, Range{8, 100});
                return;
            case Value::Colour:
                Number(key, value, Range{0, 16777215});
                return;
            case Value::Flag:
                Number(key, value, Range{0, 1});
                return;
            case Value::Bookmarks:
                Number(key, value, Range{1, 30});
                return;
            case Value::Character:
                return Character(line);
            case Value::Counter:
                return Counter(line);
            case Value::Item:
                return Item(line);
        }
    }

    void UnknownKey(const std::string& key) {
        static const std::vector<std::string_view> keys = [] {
            std::vector<std::string_view> names;
            for (const KeyRule& rule : kKeys)
                names.push_back(rule.key);
            return names;
        }();
        std::string message =
            SJIS("設定のキー ") + key + SJIS(" はありません（この行は読み込まれません）");
        if (const std::optional<std::string> near = NearestName(key, keys))
            message += SJIS("。") + *near + SJIS(" のことですか");
        Add(Rule::UnknownKey, message);
    }

    struct Range {
        long long lowest;
        long long highest;
    };

    // The value as a number, when it is one; says so when it is not, or out of range.
    std::optional<long long> Number(std::string_view key, const std::string& value,
                                    std::optional<Range> range) {
        const std::optional<long long> number = WholeNumber(value);
        if (!number) {
            Add(Rule::NotANumber, std::string(key) + SJIS(" の値「") + value +
                                      SJIS("」は数値ではありません（0 として読まれます）"));
            return std::nullopt;
        }
        if (range && (*number < range->lowest || *number > range->highest)) {
            Add(Rule::OutOfRange, std::string(key) + SJIS(" の値 ") + value + SJIS(" は ") +
                                      std::to_string(range->lowest) + SJIS(" から ") +
                                      std::to_string(range->highest) + SJIS(" の範囲にありません"));
        }
        return number;
    }

    // An effect index; one outside the table leaves the list without selection, which
    // means no transition.
    int Effect(std::string_view key, const std::string& value) {
        const std::optional<long long> number = Number(key, value, std::nullopt);
        if (!number)
            return 0;
        if (OptionCount(static_cast<int>(*number)) == 0) {
            Add(Rule::OutOfRange,
                std::string(key) + SJIS(" の値 ") + value +
                    SJIS(" は 0 から 8 の範囲にありません（フェードなしになります）"));
            return -1;
        }
        return static_cast<int>(*number);
    }

    void Option(std::string_view key, const std::string& value, int effect) {
        const std::optional<long long> number = Number(key, value, std::nullopt);
        const int count = OptionCount(effect);
        if (!number || count == 0)
            return;
        if (*number < 0 || *number >= count) {
            Add(Rule::OutOfRange, std::string(key) + SJIS(" の値 ") + value + SJIS(" は 0 から ") +
                                      std::to_string(count - 1) +
                                      SJIS(" の範囲にありません（この効果の番号の数を超えます。フェ"
                                           "ードなしになります）"));
        }
    }

    void Character(std::string_view line) {
        const std::string name = StripQuotes(TokenView(line, 2));
        if (context_.inventory.CharactersNamed(name).empty()) {
            Add(Rule::UnknownEntry, SJIS("キャラクター ") + name +
                                        SJIS(" はスクリプトにありません（この行は使われません）"));
        }
        Number(";TL_LIST_COUNT_CHR", StripQuotes(TokenView(line, 3)), Range{0, 16});
    }

    void Counter(std::string_view line) {
        const std::string name = StripQuotes(TokenView(line, 2));
        if (context_.inventory.CountersNamed(name).empty()) {
            Add(Rule::UnknownEntry, SJIS("カウンター ") + name +
                                        SJIS(" はスクリプトにありません（この行は使われません）"));
        }
        Number(";TL_LIST_COUNT", StripQuotes(TokenView(line, 3)), Range{0, 10000});
        const std::string carryOver = StripQuotes(TokenView(line, 4));
        if (carryOver != SJIS("する") && carryOver != SJIS("しない")) {
            Add(Rule::OutOfRange,
                SJIS(";TL_LIST_COUNT の繰越し「") + carryOver +
                    SJIS("」は「する」でも「しない」でもありません（「する」として"
                         "読まれます）"));
        }
    }

    void Item(std::string_view line) {
        const std::string name = StripQuotes(TokenView(line, 1));
        if (context_.inventory.ItemsNamed(name).empty()) {
            Add(Rule::UnknownEntry, SJIS("アイテム ") + name +
                                        SJIS(" はスクリプトにありません（この行は使われません）"));
        }
    }

    const CheckContext& context_;
    const SettingsFile& file_;
    std::size_t line_ = 0;
    // The effects in force while the file is read: an option line belongs to the effect
    // line before it (the form's default when there is none).
    int defaultEffect_ = 3;
    int charEffect_ = 3;
};

}  // namespace

void CheckSettingsFile(const CheckContext& context, const SettingsFile& file) {
    SettingsCheck(context, file).Run();
}

}  // namespace talvera
