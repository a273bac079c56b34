/*
 * Reads the title and version text back out of a converted project and builds the README.txt text
 * for its players. GameTitle and GameVersionText both go through QuotedAfter, which finds a fixed
 * opening in a script, cuts at the last closing mark on that line and undoes the escapes.
 * PlayerReadme reads no files: its text depends on the ReadmeFacts alone.
 */
#include "pack/player_readme.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/file_system.h"

namespace talvera {

namespace {

// Undoes the backslashes (TJS) and backquotes (KAG attributes) that escape a character,
// a character at a time so that a trail byte 0x5C stays part of its character.
std::string Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = cp932::CharLength(text, pos);
        // An escape as the last byte has nothing to protect, so it stays as text.
        if (length == 1 && (text[pos] == '\\' || text[pos] == '`') && pos + 1 < text.size()) {
            ++pos;
            // The escaped character may be two bytes long, so its length is measured anew.
            length = cp932::CharLength(text, pos);
        }
        out.append(text.substr(pos, length));
        pos += length;
    }
    return out;
}

// The text between the first start and the last end on the first line holding start.
std::optional<std::string> QuotedAfter(const fs::path& file, std::string_view start,
                                       std::string_view end) {
    std::string text;
    if (!ReadWholeFile(file, text))
        return std::nullopt;
    const std::size_t at = cp932::Find(text, start);
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t from = at + start.size();
    const std::size_t lineEnd = text.find_first_of("\r\n", from);
    const std::string_view line = std::string_view(text).substr(
        from, lineEnd == std::string::npos ? std::string::npos : lineEnd - from);
    // The last mark, since a title may hold escaped quotes of its own. The bytes of both end marks
    // lie below 0x40, so none can be the trail byte of a character.
    const std::size_t to = line.rfind(end);
    if (to == std::string::npos)
        return std::nullopt;
    std::string value = Unescaped(line.substr(0, to));
    // An empty value counts as none.
    if (value.empty())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> GameTitle(const fs::path& project) {
    return QuotedAfter(project / "system" / "Config.tjs", ";System.title = \"", "\"");
}

std::optional<std::string> GameVersionText(const fs::path& project) {
    // The end mark is the gap between the two arguments, so only the first is kept.
    return QuotedAfter(project / "scenario" / "about.ks", "System.inform('", "', '");
}

std::string PlayerReadme(const ReadmeFacts& facts) {
    std::vector<std::string> lines = {facts.title};
    if (facts.versionText)
        lines.push_back(*facts.versionText);
    lines.push_back("");
    lines.push_back(SJIS("■ 遊び方"));
    // This line ends in a comma and the start line below completes the sentence, so the two must
    // stay together.
    if (!facts.engineIncluded) {
        lines.push_back(SJIS("このフォルダに吉里吉里（Kirikiri）のエンジンを ") + facts.program +
                        SJIS(" という名前で置いてから、"));
    }
    if (facts.windowsProgram) {
        lines.push_back(facts.program + SJIS(" をダブルクリックすると始まります。"));
    } else {
        lines.push_back(facts.program + SJIS(" を実行すると始まります（端末からは ./") +
                        facts.program + SJIS("）。"));
    }
    lines.push_back(SJIS(
        "ゲームのデータは data.xp3 にまとめてあります。同じフォルダに置いたままにしてください。"));
    lines.push_back("");
    lines.push_back(SJIS("■ 動作に必要なもの"));
    lines.push_back(facts.windowsProgram ? SJIS("Windows（吉里吉里が動く環境）")
                                         : SJIS("吉里吉里 SDL2 が動く環境と日本語のフォント"));
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

}  // namespace talvera
