// A "[" opens a KAG tag, and a tag name never starts with a double-byte character: a bracket
// followed by (spaces and) Japanese text is story text that the engine would stop on as an
// undefined tag. Such a bracket is escaped by doubling it.
//
// Why the repair loop of the translation ends: the walk below pairs brackets the way KAG
// reads them, so a run of "[" is a row of escaped pairs, followed by one lone bracket when
// the run is odd, and it passes real tags whole. A repair adds one "[" to odd runs only (the
// lone bracket of the text found and every other lone bracket before the same text outside
// real tags). That makes those runs even and leaves every other run, every tag and every
// other byte as it was, and the walk goes on after such a run exactly as before. So each
// repair lowers the number of lone brackets before double-byte text by at least one and
// creates none. Brackets that are already escaped are never doubled again, which is what
// keeps a line like "[[注]は[注]と書く" from growing forever.
#include "translate/fix_undefined_tag.h"

#include "base/cp932.h"

namespace talvera {

namespace {

std::size_t BracketRunEnd(std::string_view line, std::size_t pos) {
    while (pos < line.size() && line[pos] == '[')
        ++pos;
    return pos;
}

// The end of a tag whose name starts at pos: after its closing "]", which a double-quoted
// attribute value can hold too; the end of the line when it has none.
std::size_t TagEnd(std::string_view line, std::size_t pos) {
    bool quoted = false;
    while (pos < line.size()) {
        if (line[pos] == '"')
            quoted = !quoted;
        else if (line[pos] == ']' && !quoted)
            return pos + 1;
        pos += cp932::CharLength(line, pos);
    }
    return pos;
}

// Walks the line as KAG reads it: a run of "[" is a row of escaped pairs and, when it is
// odd, one lone bracket. A lone bracket followed (after spaces) by a one-byte character
// starts a real tag, which is passed whole, attribute values and all. A lone bracket
// followed by a double-byte character would start an undefined tag: visit gets its position
// and its bracket text ("[", the spaces and that character) and returns whether to go on.
// The walk ends at a lone bracket that the line ends after.
template <typename Visit>
void WalkUndefinedBrackets(std::string_view line, Visit visit) {
    std::size_t pos = 0;
    while (pos < line.size()) {
        // Every position the walk stands on is a character boundary: the next bracket that
        // starts a character is found without a step for each character before it.
        pos = cp932::FindFromCharacter(line, "[", pos);
        if (pos == std::string_view::npos)
            return;
        const std::size_t runEnd = BracketRunEnd(line, pos);
        if ((runEnd - pos) % 2 == 0) {
            pos = runEnd;
            continue;
        }
        std::size_t decider = runEnd;
        while (decider < line.size() && line[decider] == ' ')
            ++decider;
        if (decider == line.size())
            return;
        if (cp932::CharLength(line, decider) != 2) {
            pos = TagEnd(line, decider);
            continue;
        }
        const std::size_t bracket = runEnd - 1;
        if (!visit(bracket, line.substr(bracket, decider + 2 - bracket)))
            return;
        pos = decider + 2;
    }
}

std::string_view FirstUndefinedBracket(std::string_view line) {
    std::string_view first;
    WalkUndefinedBrackets(line, [&first](std::size_t, std::string_view bracketText) {
        first = bracketText;
        return false;
    });
    return first;
}

// Doubles every lone bracket that starts the bracket text outside real tags.
std::string EscapeLoneBrackets(std::string_view line, std::string_view bracketText) {
    std::string escaped;
    escaped.reserve(line.size() + 16);
    std::size_t copied = 0;
    WalkUndefinedBrackets(line, [&](std::size_t bracket, std::string_view text) {
        if (text == bracketText) {
            escaped.append(line.substr(copied, bracket - copied));
            escaped += '[';
            copied = bracket;
        }
        return true;
    });
    escaped.append(line.substr(copied));
    return escaped;
}

}  // namespace

bool FixUndefinedTag(std::string_view line, std::string& repaired) {
    repaired.assign(line);
    // Dot-commands, comments and labels carry no tags of their own.
    if (line.empty() || line[0] == '.' || line[0] == ';' || line[0] == '*')
        return false;
    // Most lines hold no bracket byte at all, which one fast search tells.
    if (line.find('[') == std::string_view::npos)
        return false;
    const std::string_view bracketText = FirstUndefinedBracket(line);
    if (bracketText.empty())
        return false;
    repaired = EscapeLoneBrackets(line, bracketText);
    return true;
}

}  // namespace talvera
