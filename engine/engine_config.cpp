/*
 * Rewrites single lines of the template's Config.tjs with the user's settings. A table pairs each
 * key with the text before and after its value and a function that makes the value from the
 * settings. The table is converted to code page 932 on first use, and RewriteConfigLine then looks
 * up a line's first token in it and either builds a new line or returns the old one.
 */
#include "engine/engine_config.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "engine/engine_values.h"
#include "engine/save_data_id.h"
#include "engine/tjs_escape.h"
#include "settings/project_name.h"

namespace talvera {

namespace {

using ValueOf = std::string (*)(const ConversionSettings&);

std::string TrueFalse(bool value) {
    return value ? "true" : "false";
}

// A text speed in milliseconds per character; the engine cannot take 0.
std::string Speed(std::int64_t milliseconds) {
    // Halving for the fast speed is an integer division, so a text speed of 1 gives 0 there and is
    // raised to 1.
    return std::to_string(milliseconds == 0 ? 1 : milliseconds);
}

std::int64_t TextSpeed(const ConversionSettings& s) {
    return cp932::DecimalValue(s.textSpeed);
}

// One key line of Config.tjs: the whole line is before + value + after. The texts are
// UTF-8 here and converted once.
struct KeyRowSource {
    const char* key;
    const char* before;
    ValueOf value;
    const char* after;
};

// The functions capture nothing, which lets them be stored as plain pointers in a constant table.
// A text speed of 30 gives 15, 30 and 60 for fast, normal and slow. Font style 1 turns on the
// shadow and 0 the edge; any other value leaves both off. The link colour drops its first two
// characters because the text before it already ends in 0x.
constexpr std::array<KeyRowSource, 16> kKeyRows = {{
    {";System.title", ";System.title = \"",
     [](const ConversionSettings& s) { return EscapeTjsString(s.title); }, "\";"},
    {";numBookMarks", ";numBookMarks = ",
     [](const ConversionSettings& s) { return DecimalText(s.bookmarkCount); }, ";"},
    {";defaultLineSpacing", ";defaultLineSpacing = ",
     [](const ConversionSettings& s) {
         return std::to_string(LineSpacingForFontSize(cp932::DecimalValue(s.fontSize)));
     },
     ";  // defstyle タグの linespacing 属性に相当"},
    {";defaultFontSize",
     ";defaultFontSize = ", [](const ConversionSettings& s) { return DecimalText(s.fontSize); },
     ";  // deffont タグの size 属性に相当"},
    {";userFace", ";userFace = \"",
     [](const ConversionSettings& s) { return s.EffectiveFontFace(); },
     "\";// deffont タグの face 属性に相当"},
    {";defaultChColor",
     ";defaultChColor = ", [](const ConversionSettings& s) { return ColorRefToTjs(s.textColor); },
     " ; // deffont タグの color 属性に相当"},
    {";defaultShadowColor", ";defaultShadowColor = ",
     [](const ConversionSettings& s) { return ColorRefToTjs(s.shadowEdgeColor); },
     " ; // deffont タグの shadowcolor 属性に相当"},
    {";defaultEdgeColor", ";defaultEdgeColor = ",
     [](const ConversionSettings& s) { return ColorRefToTjs(s.shadowEdgeColor); },
     " ; // deffont タグの edgecolor 属性に相当"},
    {";defaultShadow",
     ";defaultShadow = ", [](const ConversionSettings& s) { return TrueFalse(s.fontStyle == 1); },
     ";  // deffont タグの shadow 属性に相当"},
    {";defaultEdge",
     ";defaultEdge = ", [](const ConversionSettings& s) { return TrueFalse(s.fontStyle == 0); },
     ";  // deffont タグの edge 属性に相当"},
    {";defaultLinkColor", ";defaultLinkColor = 0x",
     [](const ConversionSettings& s) { return ColorRefToTjs(s.selectedColor).substr(2); },
     ";  // link タグの color 属性に相当"},
    {";defaultBold",
     ";defaultBold = ", [](const ConversionSettings& s) { return TrueFalse(s.bold); },
     ";  // deffont タグの bold 属性に相当"},
    {";chSpeeds.fast",
     ";chSpeeds.fast = ", [](const ConversionSettings& s) { return Speed(TextSpeed(s) / 2); },
     "; // 「高速」文字表示スピード"},
    {";chSpeeds.normal",
     ";chSpeeds.normal = ", [](const ConversionSettings& s) { return Speed(TextSpeed(s)); },
     "; // 「普通」文字表示スピード"},
    {";chSpeeds.slow",
     ";chSpeeds.slow = ", [](const ConversionSettings& s) { return Speed(TextSpeed(s) * 2); },
     "; // 「遅い」文字表示スピード"},
    // Each game its own, the same for every conversion of it: bookmarks stay valid.
    {";saveDataID", ";saveDataID = \"",
     [](const ConversionSettings& s) { return SaveDataId(s.title, ProjectName(s.inputFileName)); },
     "\";"},
}};

// A row of the table with its texts in code page 932, the form in which keys are compared and
// lines are written.
struct KeyRow {
    std::string key;
    std::string before;
    ValueOf value;
    std::string after;
};

const std::vector<KeyRow>& KeyRows() {
    static const std::vector<KeyRow> rows = [] {
        std::vector<KeyRow> converted;
        for (const KeyRowSource& row : kKeyRows) {
            converted.push_back({cp932::Literal(row.key), cp932::Literal(row.before), row.value,
                                 cp932::Literal(row.after)});
        }
        return converted;
    }();
    return rows;
}

}  // namespace

std::string RewriteConfigLine(const std::string& line, const std::string& firstToken,
                              const ConversionSettings& settings) {
    const auto& rows = KeyRows();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const KeyRow& r) { return r.key == firstToken; });
    if (row == rows.end())
        return line;
    // The old line is dropped whole, with its former value and remark. With font style 1, for
    // example, the line for ;defaultShadow becomes ";defaultShadow = true;" followed by the remark
    // from the table.
    return row->before + row->value(settings) + row->after;
}

}  // namespace talvera
