#include "settings/settings_file.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "convert/cp932.h"
#include "convert/script_line.h"
#include "convert/text_file.h"

namespace talvera {

namespace {

using Settings = ConversionSettings;
using Values = std::vector<std::string>;

// One key of the file: the values the save writes for it (one line each, after the key and a
// space) and how the load applies one of its lines.
struct KeyRow {
    std::string_view key;
    Values (*save)(const Settings&, const ScriptInventory&);
    void (*load)(std::string_view line, Settings&, ScriptInventory&);
};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string Value(std::string_view line, int index) {
    return StripQuotes(TokenView(line, index));
}

std::string IndexText(const std::optional<int>& index) {
    return index ? std::to_string(*index) : std::string("-1");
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
void LoadText(std::string_view line, Settings& settings, ScriptInventory&) {
    settings.*field = Value(line, 1);
}

template <std::optional<int> Settings::*field>
Values SaveIndex(const Settings& settings, const ScriptInventory&) {
    return {IndexText(settings.*field)};
}

// Effects and their variants go through the same setters as the lists of the form, so that
// an effect line resets its variant before the variant line that follows it.
template <void (Settings::*select)(int)>
void LoadSelection(std::string_view line, Settings& settings, ScriptInventory&) {
    (settings.*select)(cp932::DecimalValue(Value(line, 1)));
}

template <bool Settings::*flag>
Values SaveFlag(const Settings& settings, const ScriptInventory&) {
    return {settings.*flag ? "1" : "0"};
}

template <bool Settings::*flag>
void LoadFlag(std::string_view line, Settings& settings, ScriptInventory&) {
    settings.*flag = Value(line, 1) != "0";
}

void LoadStartItem(std::string_view line, Settings& settings, ScriptInventory& inventory) {
    const int index = cp932::DecimalValue(Value(line, 1));
    if (index >= 0 && static_cast<std::size_t>(index) < inventory.Items().size()) {
        settings.startItem = index;
    } else {
        settings.startItem.reset();
    }
}

Values SaveFontFace(const Settings& settings, const ScriptInventory&) {
    return {Quoted(settings.fontFace.value_or(std::string()))};
}

// The save writes an empty face when none is selected; reading it back leaves none selected
// rather than selecting a face without a name.
void LoadFontFace(std::string_view line, Settings& settings, ScriptInventory&) {
    const std::string face = Value(line, 1);
    if (face.empty()) {
        settings.fontFace.reset();
    } else {
        settings.SelectFontFace(face);
    }
}

Values SaveFontStyle(const Settings& settings, const ScriptInventory&) {
    return {settings.fontStyle == 0 ? "0" : "1"};
}

void LoadFontStyle(std::string_view line, Settings& settings, ScriptInventory&) {
    settings.fontStyle = Value(line, 1) == "0" ? 0 : 1;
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

void LoadCharacter(std::string_view line, Settings&, ScriptInventory& inventory) {
    const int layer = cp932::DecimalValue(Value(line, 3));
    for (std::size_t index : inventory.CharactersNamed(Value(line, 2))) {
        inventory.SetCharacterLayer(index, layer);
    }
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

void LoadCounter(std::string_view line, Settings&, ScriptInventory& inventory) {
    const int initialValue = cp932::DecimalValue(Value(line, 3));
    const bool carryOver = Value(line, 4) != SJIS("しない");
    for (std::size_t index : inventory.CountersNamed(Value(line, 2))) {
        inventory.SetCounterValues(index, initialValue, carryOver);
    }
}

Values SaveItems(const Settings&, const ScriptInventory& inventory) {
    Values values;
    for (const ItemEntry& item : inventory.Items()) {
        values.push_back(Quoted(item.name) + " " + Quoted(item.label));
    }
    return values;
}

void LoadItem(std::string_view line, Settings&, ScriptInventory& inventory) {
    const std::string label = Value(line, 2);
    for (std::size_t index : inventory.ItemsNamed(Value(line, 1))) {
        inventory.SetItemLabel(index, label);
    }
}

// The keys in the order of the file.
constexpr KeyRow kKeyRows[] = {
    {";TL_EDIT_TITLE", SaveQuoted<&Settings::title>, LoadText<&Settings::title>},
    {";TL_COMBO_START_ITEM", SaveIndex<&Settings::startItem>, LoadStartItem},
    {";TL_COMBO_ALL_FADE_NO", SaveIndex<&Settings::defaultFadeEffect>,
     LoadSelection<&Settings::SelectDefaultFadeEffect>},
    {";TL_COMBO_ALL_FADE_NO2", SaveIndex<&Settings::defaultFadeOption>,
     LoadSelection<&Settings::SelectDefaultFadeOption>},
    {";TL_EDIT_ALL_FADE_SPD", SaveBare<&Settings::defaultFadeTime>,
     LoadText<&Settings::defaultFadeTime>},
    {";TL_EDIT_ALL_MOJI_SPD", SaveBare<&Settings::textSpeed>, LoadText<&Settings::textSpeed>},
    {";TL_RADIO_FONT_NAME1", SaveFontFace, LoadFontFace},
    {";TL_RADIO_FONT_STILE1", SaveFontStyle, LoadFontStyle},
    {";TL_EDIT_FONT_SIZE", SaveBare<&Settings::fontSize>, LoadText<&Settings::fontSize>},
    {";TL_EDIT_FONT_COL1", SaveBare<&Settings::textColor>, LoadText<&Settings::textColor>},
    {";TL_EDIT_FONT_COL2", SaveBare<&Settings::selectedColor>, LoadText<&Settings::selectedColor>},
    {";TL_EDIT_FONT_COL3", SaveBare<&Settings::shadowEdgeColor>,
     LoadText<&Settings::shadowEdgeColor>},
    {";TL_CHECK_FONT_BOLD", SaveFlag<&Settings::bold>, LoadFlag<&Settings::bold>},
    {";TL_COMBO_CHR_FADE_NO", SaveIndex<&Settings::charFadeEffect>,
     LoadSelection<&Settings::SelectCharFadeEffect>},
    {";TL_COMBO_CHR_FADE_NO2", SaveIndex<&Settings::charFadeOption>,
     LoadSelection<&Settings::SelectCharFadeOption>},
    {";TL_EDIT_CHR_FADE_SPD", SaveBare<&Settings::charFadeTime>, LoadText<&Settings::charFadeTime>},
    {";TL_CHECK_CHR_KOTEI", SaveFlag<&Settings::bindLayers>, LoadFlag<&Settings::bindLayers>},
    {";TL_LIST_COUNT_CHR", SaveCharacters, LoadCharacter},
    {";TL_LIST_COUNT", SaveCounters, LoadCounter},
    {";TL_EDIT_S2_LOGO_FILE", SaveQuoted<&Settings::logoImage>, LoadText<&Settings::logoImage>},
    {";TL_EDIT_S2_LOGO_WAV", SaveQuoted<&Settings::logoSound>, LoadText<&Settings::logoSound>},
    {";TL_EDIT_LOGO_SPD", SaveBare<&Settings::logoTime>, LoadText<&Settings::logoTime>},
    {";TL_EDIT_S2_TITLE_FILE", SaveQuoted<&Settings::titleImage>, LoadText<&Settings::titleImage>},
    {";TL_EDIT_S2_TITLE_WAV", SaveQuoted<&Settings::titleSound>, LoadText<&Settings::titleSound>},
    {";TL_ITEM_COUNT", SaveItems, LoadItem},
    {";TL_EDIT_SIORI_MAX", SaveBare<&Settings::bookmarkCount>, LoadText<&Settings::bookmarkCount>},
    {";TL_EDIT_VER_FILE", SaveQuoted<&Settings::versionText>, LoadText<&Settings::versionText>},
};

const KeyRow* RowOfKey(std::string_view key) {
    const auto found = std::find_if(std::begin(kKeyRows), std::end(kKeyRows),
                                    [key](const KeyRow& row) { return row.key == key; });
    return found == std::end(kKeyRows) ? nullptr : found;
}

// Lines end at CR LF, LF or a lone CR: files edited on any platform load alike.
std::vector<std::string> SplitAtAnyLineEnd(std::string_view text) {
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

}  // namespace

bool SaveSettings(const fs::path& file, const ConversionSettings& settings,
                  const ScriptInventory& inventory) {
    LineWriter writer;
    if (!writer.Open(file))
        return false;
    for (const KeyRow& row : kKeyRows) {
        for (const std::string& value : row.save(settings, inventory)) {
            writer.WriteLine(std::string(row.key) + " " + value);
        }
    }
    return writer.Close();
}

bool LoadSettings(const fs::path& file, ConversionSettings& settings, ScriptInventory& inventory) {
    // ReadWholeFile refuses a folder as it refuses a missing file.
    std::string contents;
    if (!ReadWholeFile(file, contents))
        return false;
    for (const std::string& line : SplitAtAnyLineEnd(contents)) {
        if (const KeyRow* row = RowOfKey(GetToken(line, 0)))
            row->load(line, settings, inventory);
    }
    return true;
}

}  // namespace talvera
