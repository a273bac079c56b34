// A "[" opens a KAG tag, and a tag name never starts with a double-byte character: a bracket
// followed by (spaces and) Japanese text is story text that the engine would stop on as an
// undefined tag. Such a bracket is escaped by doubling it.
//
// Why the repair loop of the translation ends: the walk below pairs brackets the way KAG
// reads them, so a run of "[" is a row of escaped pairs, followed by one lone bracket when
// the run is odd. A repair adds one "[" to odd runs only (the lone bracket of the text found
// and every other lone bracket before the same text). That makes those runs even and leaves
// every other run, and every other byte, as it was. So each repair lowers the number of lone
// brackets by at least one and creates none; after at most as many repairs as the line has
// brackets no lone bracket before a double-byte character is left. Brackets that are already
// escaped are never doubled again, which is what keeps a line like "[[注]は[注]と書く" from
// growing forever.
#include "convert/cp932.h"
#include "convert/scenario_translation.h"

namespace talvera {

namespace {

std::size_t BracketRunEnd(std::string_view line, std::size_t pos) {
    while (pos < line.size() && line[pos] == '[')
        ++pos;
    return pos;
}

// The bracket text of the first lone bracket: "[", its spaces and the character after them,
// when that character is a double-byte one. Empty when the first lone bracket is followed by
// a one-byte character or by the end of the line (the walk stops there), or when there is
// no lone bracket at all.
std::string_view FirstUndefinedBracket(std::string_view line) {
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (line[pos] != '[') {
            pos += cp932::CharLength(line, pos);
            continue;
        }
        const std::size_t runEnd = BracketRunEnd(line, pos);
        if ((runEnd - pos) % 2 == 0) {
            pos = runEnd;
            continue;
        }
        const std::size_t bracket = runEnd - 1;
        std::size_t decider = runEnd;
        while (decider < line.size() && line[decider] == ' ')
            ++decider;
        if (decider == line.size() || cp932::CharLength(line, decider) != 2)
            return {};
        return line.substr(bracket, decider + 2 - bracket);
    }
    return {};
}

// Doubles the lone bracket of every run that the bracket text follows. A bracket text can
// only start at the last bracket of a run, since its second byte is never "[".
std::string EscapeLoneBrackets(std::string_view line, std::string_view bracketText) {
    std::string escaped;
    escaped.reserve(line.size() + 16);
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (line[pos] != '[') {
            const std::size_t length = cp932::CharLength(line, pos);
            escaped.append(line.substr(pos, length));
            pos += length;
            continue;
        }
        const std::size_t runEnd = BracketRunEnd(line, pos);
        escaped.append(line.substr(pos, runEnd - pos));
        const bool lone = (runEnd - pos) % 2 == 1;
        if (lone && line.compare(runEnd - 1, bracketText.size(), bracketText) == 0) {
            escaped += '[';
        }
        pos = runEnd;
    }
    return escaped;
}

}  // namespace

bool FixUndefinedTag(std::string_view line, std::string& repaired) {
    repaired.assign(line);
    // Dot-commands, comments and labels carry no tags of their own.
    if (line.empty() || line[0] == '.' || line[0] == ';' || line[0] == '*')
        return false;
    const std::string_view bracketText = FirstUndefinedBracket(line);
    if (bracketText.empty())
        return false;
    repaired = EscapeLoneBrackets(line, bracketText);
    return true;
}

}  // namespace talvera
