#include "settings/settings_file.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/input_text.h"
#include "base/script_line.h"
#include "base/text_file.h"
#include "settings/fade_effects.h"

namespace talvera {

namespace {

using Settings = ConversionSettings;
using Values = std::vector<std::string>;
// The range of a number box of the form.
struct Range {
    std::int32_t minimum;
    std::int32_t maximum;
};

// Why a line was not applied: its text (code page 932), empty when it was applied, and its
// kind with the range it missed, for tools that point at the line.
struct Problem {
    std::string text;
    SettingsLineProblem::Kind kind = SettingsLineProblem::Kind::UnknownKey;
    Range range{0, 0};
    // The value was applied all the same: a number box of the form holds any digits typed,
    // so a file may too; the check tells the range.
    bool applied = false;

    bool empty() const { return text.empty(); }
};

// One key of the file: the values the save writes for it (one line each, after the key and a
// space) and how the load applies one of its lines. A key that holds a file path names its
// field: such a path is relative to the settings file's folder.
struct KeyRow {
    std::string_view key;
    Values (*save)(const Settings&, const ScriptInventory&);
    Problem (*load)(std::string_view line, Settings&, ScriptInventory&);
    std::string Settings::*path = nullptr;
};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string IndexText(const std::optional<int>& index) {
    return index ? std::to_string(*index) : std::string("-1");
}

// An optional sign and digits, nothing else: what a number box of the form holds.
bool IsWholeNumber(std::string_view text) {
    if (text.starts_with('+') || text.starts_with('-'))
        text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The form's own messages for a number box.
Problem NotANumber() {
    return {SJIS("整数を入力してください。"), SettingsLineProblem::Kind::NotANumber};
}

Problem OutOfRange(Range range) {
    return {std::to_string(range.minimum) + SJIS(" から ") + std::to_string(range.maximum) +
                SJIS(" までの整数を入力してください。"),
            SettingsLineProblem::Kind::OutOfRange, range};
}

Problem CheckNumber(std::string_view text, Range range) {
    if (!IsWholeNumber(text))
        return NotANumber();
    const std::int32_t value = cp932::DecimalValue(text);
    if (value < range.minimum || value > range.maximum)
        return OutOfRange(range);
    return {};
}

template <std::string Settings::*field>
Values SaveQuoted(const Settings& settings, const ScriptInventory&) {
    return {Quoted(settings.*field)};
}

template <std::string Settings::*field>
Values SaveBare(const Settings& settings, const ScriptInventory&) {
    return {settings.*field};
}

template <std::string Settings::*field>
Problem LoadText(std::string_view line, Settings& settings, ScriptInventory&) {
    settings.*field = Argument(line, 1);
    return {};
}

// A number is kept as the text it was written in ("024" stays "024"), once it is one.
template <std::string Settings::*field, std::int32_t minimum, std::int32_t maximum>
Problem LoadNumber(std::string_view line, Settings& settings, ScriptInventory&) {
    const std::string value = Argument(line, 1);
    Problem problem = CheckNumber(value, {minimum, maximum});
    if (problem.empty())
        settings.*field = value;
    return problem;
}

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number of a number box: the box takes any digits typed (only its arrows keep to the
// range), so digits outside the range are applied too, and the check names the range.
template <std::string Settings::*field, std::int32_t minimum, std::int32_t maximum>
Problem LoadBoxNumber(std::string_view line, Settings& settings, ScriptInventory& inventory) {
    Problem problem = LoadNumber<field, minimum, maximum>(line, settings, inventory);
    const std::string value = Argument(line, 1);
    if (problem.kind == SettingsLineProblem::Kind::OutOfRange && IsDigits(value)) {
        settings.*field = value;
        problem.applied = true;
    }
    return problem;
}

// The ranges of the number boxes; a colour is a 24-bit value.
constexpr std::int32_t kMilliseconds = 10000;
constexpr std::int32_t kLargestColour = 0xFFFFFF;

template <std::optional<int> Settings::*field>
Values SaveIndex(const Settings& settings, const ScriptInventory&) {
    return {IndexText(settings.*field)};
}

// The two lists of a fade: the effect and its variant.
struct FadeFields {
    std::optional<int> Settings::*effect;
    void (Settings::*selectEffect)(int);
    void (Settings::*selectOption)(int);
};

constexpr FadeFields kDefaultFade{&Settings::defaultFadeEffect, &Settings::SelectDefaultFadeEffect,
                                  &Settings::SelectDefaultFadeOption};
constexpr FadeFields kCharFade{&Settings::charFadeEffect, &Settings::SelectCharFadeEffect,
                               &Settings::SelectCharFadeOption};

// -1 (no selection) and the entries of the list: the effects, or the variants of the effect
// selected now.
Range SelectionRange(const Settings& settings, const FadeFields& fade, bool effect) {
    if (effect)
        return {-1, static_cast<std::int32_t>(FadeEffects().size()) - 1};
    const std::optional<int> selected = settings.*fade.effect;
    const std::size_t options =
        selected ? FadeEffects()[static_cast<std::size_t>(*selected)].optionsUtf8.size() : 0;
    return {-1, static_cast<std::int32_t>(options) - 1};
}

// Effects and their variants go through the same setters as the lists of the form, so that
// an effect line resets its variant before the variant line that follows it.
template <const FadeFields& fade, bool effect>
Problem LoadFade(std::string_view line, Settings& settings, ScriptInventory&) {
    const std::string value = Argument(line, 1);
    Problem problem = CheckNumber(value, SelectionRange(settings, fade, effect));
    if (problem.empty())
        (settings.*(effect ? fade.selectEffect : fade.selectOption))(cp932::DecimalValue(value));
    return problem;
}

template <bool Settings::*flag>
Values SaveFlag(const Settings& settings, const ScriptInventory&) {
    return {settings.*flag ? "1" : "0"};
}

template <bool Settings::*flag>
Problem LoadFlag(std::string_view line, Settings& settings, ScriptInventory&) {
    const std::string value = Argument(line, 1);
    if (!IsWholeNumber(value))
        return NotANumber();
    settings.*flag = value != "0";
    return {};
}

// The start item's list is the items of the script scanned now; an index outside it (a file
// loaded before a scan, or saved for another script) selects nothing.
Problem LoadStartItem(std::string_view line, Settings& settings, ScriptInventory& inventory) {
    const std::string value = Argument(line, 1);
    if (!IsWholeNumber(value))
        return NotANumber();
    const int index = cp932::DecimalValue(value);
    if (index >= 0 && static_cast<std::size_t>(index) < inventory.Items().size()) {
        settings.startItem = index;
    } else {
        settings.startItem.reset();
    }
    return {};
}

Values SaveFontFace(const Settings& settings, const ScriptInventory&) {
    return {Quoted(settings.fontFace.value_or(std::string()))};
}

// The save writes an empty face when none is selected; reading it back leaves none selected
// rather than selecting a face without a name.
Problem LoadFontFace(std::string_view line, Settings& settings, ScriptInventory&) {
    const std::string face = Argument(line, 1);
    if (face.empty()) {
        settings.fontFace.reset();
    } else {
        settings.SelectFontFace(face);
    }
    return {};
}

Values SaveFontStyle(const Settings& settings, const ScriptInventory&) {
    return {settings.fontStyle == 0 ? "0" : "1"};
}

Problem LoadFontStyle(std::string_view line, Settings& settings, ScriptInventory&) {
    const std::string value = Argument(line, 1);
    if (!IsWholeNumber(value))
        return NotANumber();
    settings.fontStyle = value == "0" ? 0 : 1;
    return {};
}

Values SaveCharacters(const Settings&, const ScriptInventory& inventory) {
    Values values;
    const auto& characters = inventory.Characters();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        values.push_back(std::to_string(i + 1) + " " + characters[i].name + " " +
                         std::to_string(characters[i].layer));
    }
    return values;
}

// The ranges of the character and counter editors.
constexpr Range kLayerRange{1, 16};
constexpr Range kInitialValueRange{0, 10000};

Problem LoadCharacter(std::string_view line, Settings&, ScriptInventory& inventory) {
    const std::string layer = Argument(line, 3);
    Problem problem = CheckNumber(layer, kLayerRange);
    if (!problem.empty())
        return problem;
    for (std::size_t index : inventory.CharactersNamed(Argument(line, 2))) {
        inventory.SetCharacterLayer(index, cp932::DecimalValue(layer));
    }
    return {};
}

Values SaveCounters(const Settings&, const ScriptInventory& inventory) {
    Values values;
    const auto& counters = inventory.Counters();
    for (std::size_t i = 0; i < counters.size(); ++i) {
        values.push_back(std::to_string(i + 1) + " " + counters[i].name + " " +
                         std::to_string(counters[i].initialValue) + " " +
                         (counters[i].carryOver ? SJIS("する") : SJIS("しない")));
    }
    return values;
}

Problem LoadCounter(std::string_view line, Settings&, ScriptInventory& inventory) {
    const std::string initialValue = Argument(line, 3);
    Problem problem = CheckNumber(initialValue, kInitialValueRange);
    if (!problem.empty())
        return problem;
    const bool carryOver = Argument(line, 4) != SJIS("しない");
    for (std::size_t index : inventory.CountersNamed(Argument(line, 2))) {
        inventory.SetCounterValues(index, cp932::DecimalValue(initialValue), carryOver);
    }
    return {};
}

Values SaveItems(const Settings&, const ScriptInventory& inventory) {
    Values values;
    for (const ItemEntry& item : inventory.Items()) {
        values.push_back(Quoted(item.name) + " " + Quoted(item.label));
    }
    return values;
}

Problem LoadItem(std::string_view line, Settings&, ScriptInventory& inventory) {
    const std::string label = Argument(line, 2);
    for (std::size_t index : inventory.ItemsNamed(Argument(line, 1))) {
        inventory.SetItemLabel(index, label);
    }
    return {};
}

// The keys in the order of the file.
constexpr KeyRow kKeyRows[] = {
    {";TL_EDIT_TITLE", SaveQuoted<&Settings::title>, LoadText<&Settings::title>},
    {";TL_COMBO_START_ITEM", SaveIndex<&Settings::startItem>, LoadStartItem},
    {";TL_COMBO_ALL_FADE_NO", SaveIndex<&Settings::defaultFadeEffect>,
     LoadFade<kDefaultFade, true>},
    {";TL_COMBO_ALL_FADE_NO2", SaveIndex<&Settings::defaultFadeOption>,
     LoadFade<kDefaultFade, false>},
    {";TL_EDIT_ALL_FADE_SPD", SaveBare<&Settings::defaultFadeTime>,
     LoadBoxNumber<&Settings::defaultFadeTime, 1, kMilliseconds>},
    {";TL_EDIT_ALL_MOJI_SPD", SaveBare<&Settings::textSpeed>,
     LoadBoxNumber<&Settings::textSpeed, 1, kMilliseconds>},
    {";TL_RADIO_FONT_NAME1", SaveFontFace, LoadFontFace},
    {";TL_RADIO_FONT_STILE1", SaveFontStyle, LoadFontStyle},
    {";TL_EDIT_FONT_SIZE", SaveBare<&Settings::fontSize>,
     LoadBoxNumber<&Settings::fontSize, 8, 100>},
    {";TL_EDIT_FONT_COL1", SaveBare<&Settings::textColor>,
     LoadNumber<&Settings::textColor, 0, kLargestColour>},
    {";TL_EDIT_FONT_COL2", SaveBare<&Settings::selectedColor>,
     LoadNumber<&Settings::selectedColor, 0, kLargestColour>},
    {";TL_EDIT_FONT_COL3", SaveBare<&Settings::shadowEdgeColor>,
     LoadNumber<&Settings::shadowEdgeColor, 0, kLargestColour>},
    {";TL_CHECK_FONT_BOLD", SaveFlag<&Settings::bold>, LoadFlag<&Settings::bold>},
    {";TL_COMBO_CHR_FADE_NO", SaveIndex<&Settings::charFadeEffect>, LoadFade<kCharFade, true>},
    {";TL_COMBO_CHR_FADE_NO2", SaveIndex<&Settings::charFadeOption>, LoadFade<kCharFade, false>},
    {";TL_EDIT_CHR_FADE_SPD", SaveBare<&Settings::charFadeTime>,
     LoadBoxNumber<&Settings::charFadeTime, 1, kMilliseconds>},
    {";TL_CHECK_CHR_KOTEI", SaveFlag<&Settings::bindLayers>, LoadFlag<&Settings::bindLayers>},
    {";TL_LIST_COUNT_CHR", SaveCharacters, LoadCharacter},
    {";TL_LIST_COUNT", SaveCounters, LoadCounter},
    {";TL_EDIT_S2_LOGO_FILE", SaveQuoted<&Settings::logoImage>, LoadText<&Settings::logoImage>,
     &Settings::logoImage},
    {";TL_EDIT_S2_LOGO_WAV", SaveQuoted<&Settings::logoSound>, LoadText<&Settings::logoSound>,
     &Settings::logoSound},
    {";TL_EDIT_LOGO_SPD", SaveBare<&Settings::logoTime>,
     LoadBoxNumber<&Settings::logoTime, 1, kMilliseconds>},
    {";TL_EDIT_S2_TITLE_FILE", SaveQuoted<&Settings::titleImage>, LoadText<&Settings::titleImage>,
     &Settings::titleImage},
    {";TL_EDIT_S2_TITLE_WAV", SaveQuoted<&Settings::titleSound>, LoadText<&Settings::titleSound>,
     &Settings::titleSound},
    {";TL_ITEM_COUNT", SaveItems, LoadItem},
    {";TL_EDIT_SIORI_MAX", SaveBare<&Settings::bookmarkCount>,
     LoadBoxNumber<&Settings::bookmarkCount, 1, 30>},
    {";TL_EDIT_VER_FILE", SaveQuoted<&Settings::versionText>, LoadText<&Settings::versionText>},
};

}  // namespace

std::vector<std::string_view> SettingsKeys() {
    std::vector<std::string_view> keys;
    for (const KeyRow& row : kKeyRows)
        keys.push_back(row.key);
    return keys;
}

namespace {

const KeyRow* RowOfKey(std::string_view key) {
    const auto found = std::find_if(std::begin(kKeyRows), std::end(kKeyRows),
                                    [key](const KeyRow& row) { return row.key == key; });
    return found == std::end(kKeyRows) ? nullptr : found;
}

// The folder of a settings file as code page 932, or nothing when it has none (a file in the
// working folder) or cannot be written in code page 932.
std::optional<std::string> FolderOf(const fs::path& file) {
    const fs::path folder = file.parent_path();
    if (folder.empty())
        return std::nullopt;
    try {
        return FromFsPath(folder);
    } catch (const cp932::ConversionError&) {
        return std::nullopt;
    }
}

bool IsRelativePath(std::string_view path) {
    return !path.empty() && !ToFsPath(path).has_root_path();
}

// A relative file path is taken from the settings file's folder: the field holds the path
// the conversion opens, and the settings remember what the file said.
void ResolveRelativePath(const KeyRow& row, const std::optional<std::string>& folder,
                         Settings& settings) {
    std::string& path = settings.*row.path;
    const std::string key(row.key);
    if (!folder || !IsRelativePath(path)) {
        settings.pathsAsWritten.erase(key);
        return;
    }
    const std::string written = path;
    path = *folder + Separator() + written;
    settings.pathsAsWritten[key] = {path, written, *folder};
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code error;
    const fs::path canonicalA = fs::weakly_canonical(a.empty() ? "." : a, error);
    const fs::path canonicalB = fs::weakly_canonical(b.empty() ? "." : b, error);
    return !error && canonicalA == canonicalB;
}

// What the file says for a path field: the text a load read, when the field still holds
// what that load made of it and the file goes into the same folder; the whole path when it
// goes elsewhere, so that the file still names the same file there.
std::string PathToWrite(const KeyRow& row, const Settings& settings, const fs::path& folder) {
    const std::string& path = settings.*row.path;
    const auto loaded = settings.pathsAsWritten.find(std::string(row.key));
    if (loaded == settings.pathsAsWritten.end() || loaded->second.resolved != path)
        return path;
    if (SameFolder(ToFsPath(loaded->second.folder), folder))
        return loaded->second.written;
    std::error_code error;
    const fs::path whole = fs::absolute(ToFsPath(path), error);
    try {
        return error ? path : FromFsPath(whole.lexically_normal());
    } catch (const cp932::ConversionError&) {
        return path;
    }
}

// A line as a message shows it: long lines cut, on a character boundary.
std::string ShownLine(std::string_view line) {
    constexpr std::size_t kShownBytes = 60;
    if (line.size() <= kShownBytes)
        return std::string(line);
    std::size_t cut = 0;
    while (cut < kShownBytes)
        cut += cp932::CharLength(line, cut);
    return std::string(line.substr(0, cut)) + SJIS("…");
}

// Comment lines start with ";" like the keys, but not with ";TL_".
bool IsComment(std::string_view key) {
    return key.starts_with(';') && !key.starts_with(";TL_");
}

}  // namespace

std::vector<std::string> SettingsLines(const ConversionSettings& settings,
                                       const ScriptInventory& inventory, const fs::path& folder) {
    std::vector<std::string> lines;
    for (const KeyRow& row : kKeyRows) {
        if (row.path) {
            lines.push_back(std::string(row.key) + " " +
                            Quoted(PathToWrite(row, settings, folder)));
            continue;
        }
        for (const std::string& value : row.save(settings, inventory))
            lines.push_back(std::string(row.key) + " " + value);
    }
    return lines;
}

bool SaveSettings(const fs::path& file, const ConversionSettings& settings,
                  const ScriptInventory& inventory) {
    LineWriter writer;
    if (!writer.Open(file))
        return false;
    for (const std::string& line : SettingsLines(settings, inventory, file.parent_path()))
        writer.WriteLine(line);
    return writer.Close();
}

std::string LoadMessage(const SettingsLoadReport& report) {
    if (!report.opened)
        return {};
    if (!report.refusal.empty())
        return report.refusal;
    std::string message;
    for (const std::string& note : report.notes)
        message += (message.empty() ? "" : "\n") + note;
    return message;
}

SettingsLoadReport LoadSettings(const fs::path& file, ConversionSettings& settings,
                                ScriptInventory& inventory, TextEncoding encoding) {
    SettingsLoadReport report;
    const std::string shownFile = ShownPath(file);
    const InputText input = ReadInputText(file, encoding, InputRole::Settings);
    report.opened = input.Read() || input.status == InputStatus::Unconvertible;
    if (!input.Read()) {
        report.refusal = RefusalMessage(input, InputRole::Settings, shownFile);
        return report;
    }
    report.notes = ReadingNotes(input, InputRole::Settings, shownFile);
    std::error_code absoluteError;
    settings.settingsFile = fs::absolute(file, absoluteError);
    const std::optional<std::string> folder = FolderOf(file);
    const std::vector<std::string> lines = SettingsFileLines(input.text);
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const std::string& line = lines[number - 1];
        const std::string key = GetToken(line, 0);
        const KeyRow* row = RowOfKey(key);
        Problem problem;
        if (row != nullptr) {
            problem = row->load(line, settings, inventory);
            if (problem.empty() && row->path)
                ResolveRelativePath(*row, folder, settings);
        } else if (!key.empty() && !IsComment(key)) {
            problem = {SJIS("不明なキーのため読み飛ばしました。"),
                       SettingsLineProblem::Kind::UnknownKey};
        }
        if (!problem.empty() && !problem.applied) {
            report.notes.push_back(SJIS("設定ファイル「") + shownFile + SJIS("」の") +
                                   std::to_string(number) + SJIS("行目「") + ShownLine(line) +
                                   SJIS("」：") + problem.text);
        }
        if (!problem.empty()) {
            report.problems.push_back({number, problem.kind, key, problem.range.minimum,
                                       problem.range.maximum, problem.applied});
        }
    }
    return report;
}

std::vector<std::string> SettingsFileLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

}  // namespace talvera
