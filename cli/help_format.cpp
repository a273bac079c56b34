/*
 * Lays out help texts by display columns rather than bytes, so that wide Japanese characters count
 * at their real width. WrapText splits a text into paragraphs, and WrapParagraph fills lines with
 * their words, asking Pieces where a long word may be broken. HelpRow builds a two-column row on
 * top of WrapText by means of its indent. HelpFormatter passes CLI11's usage, descriptions and
 * rows through these functions.
 */
#include "cli/help_format.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <vector>

#include "base/utf8.h"
#include "cli/terminal.h"
#include "cli/translate.h"

namespace talvera::cli {

namespace {

// Where the text column of a row starts; of the 80 columns this leaves 54 for the text.
constexpr std::size_t kNameColumns = 26;

// Splits at spaces only, and a run of spaces yields no empty words. The views point into the text,
// which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos)
            break;
        // For the last word find returns npos, the largest value, so min turns it into the end of
        // the text.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        pos = end;
    }
    return words;
}

// A word of Japanese text up to this width moves to the next line whole; a longer one (a
// Japanese sentence has no spaces) is broken between its characters where it passes the end.
constexpr std::size_t kWholeWordColumns = 12;

bool IsWide(std::string_view character) {
    return DisplayWidth(character) > 1;
}

// Characters that do not begin a line (closing brackets, punctuation, small kana, the long
// vowel mark), and those that do not end one (opening brackets).
bool DoesNotBeginALine(std::string_view character) {
    static constexpr std::string_view kClosing[] = {
        "、", "。", "，", "．", "）", "」", "』", "】", "〕", "！", "？", "：", "；", "ー",
        "…",  "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ァ", "ィ", "ゥ", "ェ",
        "ォ", "ッ", "ャ", "ュ", "ョ", ")",  "]",  ",",  ".",  ":",  ";",  "!",  "?"};
    return std::find(std::begin(kClosing), std::end(kClosing), character) != std::end(kClosing);
}

bool DoesNotEndALine(std::string_view character) {
    static constexpr std::string_view kOpening[] = {"（", "「", "『", "【", "〔", "(", "["};
    return std::find(std::begin(kOpening), std::end(kOpening), character) != std::end(kOpening);
}

// The word cut into pieces that may end a line: a break falls between two characters of
// which at least one is wide, unless the line rules above forbid it.
std::vector<std::string_view> Pieces(std::string_view word) {
    std::vector<std::string_view> characters;
    for (std::size_t pos = 0; pos < word.size();) {
        char32_t c = 0;
        // Moves on by at least one byte, since a step of 0 would keep the loop from ending.
        const std::size_t step = std::max<std::size_t>(utf8::StepLength(word, pos, &c), 1);
        characters.push_back(word.substr(pos, step));
        pos += step;
    }
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Joins characters until a break is allowed; the end of the word closes the last piece.
    // "ab「日本」。" becomes "ab", "「日" and "本」。": a and b are both narrow, "「" may not end a line, and
    // neither "」" nor "。" may begin one.
    for (std::size_t i = 1; i <= characters.size(); ++i) {
        const bool end = i == characters.size();
        if (!end) {
            const std::string_view before = characters[i - 1];
            const std::string_view after = characters[i];
            if (!(IsWide(before) || IsWide(after)) || DoesNotBeginALine(after) ||
                DoesNotEndALine(before))
                continue;
        }
        // Pieces are cut by their offsets in the word, so together they give back the whole word
        // without gaps.
        const std::size_t from = static_cast<std::size_t>(characters[start].data() - word.data());
        const std::size_t to =
            end ? word.size() : static_cast<std::size_t>(characters[i].data() - word.data());
        pieces.push_back(word.substr(from, to - from));
        start = i;
    }
    return pieces;
}

void WrapParagraph(std::string_view paragraph, std::size_t columns, std::string& out) {
    // A paragraph that is empty or all spaces has no first word; min then makes its whole length
    // the indent.
    const std::size_t indent = std::min(paragraph.find_first_not_of(' '), paragraph.size());
    std::string line(indent, ' ');
    std::size_t width = indent;
    // Tells a line that holds only its indent from one with text. It decides whether a space is
    // due, and keeps a word too wide for any line from leaving an empty line before it.
    bool lineHasWord = false;
    const auto endLine = [&] {
        out += line + "\n";
        line.assign(indent, ' ');
        width = indent;
        lineHasWord = false;
    };
    const auto add = [&](std::string_view text, std::size_t textWidth, bool spaced) {
        if (spaced) {
            line += ' ';
            ++width;
        }
        line += text;
        width += textWidth;
        lineHasWord = true;
    };
    for (std::string_view word : Words(paragraph)) {
        const std::size_t wordWidth = DisplayWidth(word);
        // Counts the space before the word too: at width 74 a word of 5 columns just fits into 80,
        // and one of 6 does not.
        if (width + (lineHasWord ? 1 : 0) + wordWidth <= columns) {
            add(word, wordWidth, lineHasWord);
            continue;
        }
        // A short word is never cut. On a line that has no word yet it is added even if it passes
        // the end.
        if (wordWidth <= kWholeWordColumns) {
            if (lineHasWord)
                endLine();
            add(word, wordWidth, false);
            continue;
        }
        // A long word: its pieces fill the line, the first after a space.
        bool spaced = true;
        // A long word of narrow characters is a single piece, so it moves to the next line whole.
        // Only the first piece can get a space before it; the others join directly, as the word
        // had none.
        for (std::string_view piece : Pieces(word)) {
            const std::size_t pieceWidth = DisplayWidth(piece);
            if (lineHasWord && width + (spaced ? 1 : 0) + pieceWidth > columns) {
                endLine();
                spaced = false;
            }
            add(piece, pieceWidth, spaced && lineHasWord);
            spaced = false;
        }
    }
    // Written even when no word was added, so that an empty paragraph remains as an empty line.
    out += line + "\n";
}

}  // namespace

std::string WrapText(std::string_view text, std::size_t columns) {
    std::string out;
    std::size_t start = 0;
    // The comparison includes the size so that an empty text still gives one line, and a text
    // ending in a line end gives a last empty one.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        WrapParagraph(text.substr(start, end - start), columns, out);
        if (end == text.size())
            break;
        start = end + 1;
    }
    return out;
}

// The text is wrapped with nameColumns spaces in front, which WrapText repeats as the indent of
// the following lines. If the name fits, it replaces the first line's indent: "  --yes,-y" takes
// 10 columns and gets 16 spaces to reach 26. At least one space must remain, so a name that fills
// the column goes on a line of its own.
std::string HelpRow(std::string_view name, std::string_view text, std::size_t nameColumns) {
    const std::string head = "  " + std::string(name);
    const std::size_t headWidth = DisplayWidth(head);
    const std::string wrapped = WrapText(std::string(nameColumns, ' ') + std::string(text));
    if (headWidth + 1 <= nameColumns)
        return head + std::string(nameColumns - headWidth, ' ') + wrapped.substr(nameColumns);
    return head + "\n" + wrapped;
}

// The labels are translated here, once, when the formatter is built.
HelpFormatter::HelpFormatter() {
    column_width(kNameColumns);
    label("Usage", Tr("Usage"));
    label("OPTIONS", Tr("OPTIONS"));
    label("Positionals", Tr("Positionals"));
    label("SUBCOMMAND", Tr("SUBCOMMAND"));
}

std::string HelpFormatter::make_help(const CLI::App* app, std::string name,
                                     CLI::AppFormatMode mode) const {
    std::ostringstream out;
    // Keeps the usage only up to its first line end; without one, find gives npos and substr keeps
    // it all.
    out << WrapText(make_usage(app, name).substr(0, make_usage(app, name).find('\n')));
    if (!app->get_description().empty())
        out << "\n" << WrapText(app->get_description());
    // Each group begins with its own empty line.
    out << make_positionals(app) << make_groups(app, mode) << make_subcommands(app, mode);
    if (!app->get_footer().empty())
        out << "\n" << WrapText(app->get_footer());
    return out.str();
}

// CLI11 names the group of options by the group itself ("Options"), not by a label.
std::string HelpFormatter::make_group(std::string group, bool isPositional,
                                      std::vector<const CLI::Option*> options) const {
    if (group == "Options")
        group = Tr("Options");
    return CLI::Formatter::make_group(std::move(group), isPositional, std::move(options));
}

std::string HelpFormatter::make_option(const CLI::Option* option, bool isPositional) const {
    const std::string name = make_option_name(option, isPositional);
    // A positional is listed by its name alone, without the value text an option gets.
    return HelpRow(isPositional ? name : name + make_option_opts(option), make_option_desc(option),
                   kNameColumns);
}

// The value an option takes; what it requires or excludes its description says.
std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
    // A text set with option_text wins over the type name, so --output shows FOLDER. An option
    // with neither gets nothing after its name.
    if (!option->get_option_text().empty())
        return " " + option->get_option_text();
    if (option->get_type_size() != 0 && !option->get_type_name().empty())
        return " " + option->get_type_name();
    return {};
}

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const {
    // Only options with a dash are marked; a required positional keeps its plain description.
    const bool requiredOption = option->get_required() && option->nonpositional();
    return requiredOption ? Tr("{0} (required)", {option->get_description()})
                          : option->get_description();
}

std::string HelpFormatter::make_subcommand(const CLI::App* sub) const {
    // The argument true makes CLI11 include the subcommand's aliases in the name.
    return HelpRow(sub->get_display_name(true), sub->get_description(), kNameColumns);
}

}  // namespace talvera::cli
