// Story text and the author's own KAG lines as the engine will read them after the
// conversion: brackets before Japanese text are escaped by the conversion, every other
// bracket opens a tag that KAG or a macro must know.
#include "check/text_rules.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/joined_text.h"
#include "base/string_hash.h"
#include "check/clean_lines.h"
#include "check/nearest_name.h"
#include "engine/kag_tag_reader.h"
#include "translate/fix_undefined_tag.h"
#include "translate/pass_through_text.h"

namespace talvera {

namespace {

// Lines that reach the scenario as the author wrote them, besides the conversion's own
// brackets and line ends: story text and lines that start with a tag. Comments and labels
// hold no tags; a line starting with "." that no row takes has its own rule.
bool CarriesTags(const ScriptText& script, std::size_t index) {
    const std::string_view line = script.lines[index];
    return script.Row(index) == nullptr && !line.empty() && line[0] != ';' && line[0] != '*' &&
           line[0] != '.';
}

// The bracket that a repair escaped, with the text after it up to its closing "]" (or a few
// characters): the repair doubles a lone "[", so the lines first differ right after it.
std::string RepairedBracket(std::string_view line, std::string_view repaired) {
    constexpr std::size_t kShownCharacters = 12;
    std::size_t pos = 0;
    while (pos < line.size() && line[pos] == repaired[pos])
        ++pos;
    const std::size_t start = pos > 0 ? pos - 1 : 0;
    std::size_t end = start + 1;
    for (std::size_t shown = 0; end < line.size() && shown < kShownCharacters; ++shown) {
        const bool closes = line[end] == ']';
        end += cp932::CharLength(line, end);
        if (closes)
            break;
    }
    return std::string(line.substr(start, end - start));
}

// A tag's name as the line writes it (the reader gives it in lower case).
std::string_view WrittenTagName(std::string_view line, std::string_view lowerName) {
    for (std::size_t pos = line.find('['); pos != std::string_view::npos;
         pos = line.find('[', pos + 1)) {
        std::size_t start = pos + 1;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
            ++start;
        const std::string_view written = line.substr(start, lowerName.size());
        if (written.size() == lowerName.size() &&
            std::equal(written.begin(), written.end(), lowerName.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            })) {
            return written;
        }
    }
    return lowerName;
}

class TextCheck {
  public:
    TextCheck(const CheckContext& context, KagTagNames tags)
        : context_(context), tags_(std::move(tags)) {
        std::vector<std::string> names(tags_.Names().begin(), tags_.Names().end());
        tagNames_ = NameIndex(names);
    }

    // bracketLines: the lines that carry tags and hold a "[" byte. A line without one needs
    // no repair and reaches the scenario with no tags but the conversion's own line-end and
    // wait tags: nothing to find on it while those are known, else every line that carries
    // tags is read. (A "[" may also be the second byte of a character; such lines take the
    // whole way.)
    void Run(const std::vector<std::size_t>& bracketLines) {
        if (tags_.Has("r") && tags_.Has("l")) {
            for (const std::size_t index : bracketLines)
                Judge(index);
            return;
        }
        for (std::size_t index = 0; index < context_.script.Size(); ++index) {
            if (CarriesTags(context_.script, index))
                Judge(index);
        }
    }

  private:
    void Add(Rule rule, std::size_t index, std::string message) {
        context_.findings.Add(rule, index + 1, std::move(message));
        ++told_;
    }

    // A line whose text was found clean before is clean again: a line's findings depend on
    // its text alone once it stands outside a script block and neither begins nor ends one.
    void Judge(std::size_t index) {
        clean_.Judge(context_.script.lines[index], [&] { return !CheckLine(index); });
    }

    // Repairs as the translation does, one bracket a round, and tells each one. The line as
    // repaired is the script's own line when nothing was repaired, else held in a buffer
    // that every line reuses: valid until the next line is repaired.
    std::string_view Repaired(std::size_t index) {
        std::string_view line = context_.script.lines[index];
        while (FixUndefinedTag(line, repaired_)) {
            const std::string bracket = RepairedBracket(line, repaired_);
            Add(Rule::BracketRepair, index,
                JoinedText({SJIS("「"), bracket,
                            SJIS("」はタグにならないため、文字として表示されるよう「["), bracket,
                            SJIS("」に直されます（はじめから「[[」と書けば直さずに済みます）")}));
            line_.swap(repaired_);
            line = line_;
        }
        return line;
    }

    // Whether KAG or a macro knows the tag, found once for each name that the lines use.
    bool Known(const std::string& name) {
        if (const auto known = known_.find(name); known != known_.end())
            return known->second;
        return known_.emplace(name, tags_.Has(name)).first->second;
    }

    // Whether the line is clean: nothing found on it, read outside a script block, and
    // neither beginning nor ending one.
    bool CheckLine(std::size_t index) {
        const std::size_t toldBefore = told_;
        const std::string text = PassThroughText(Repaired(index));
        const bool endsScript = text.rfind("[endscript]", 0) == 0;
        if (inScript_) {
            inScript_ = !endsScript;
            return false;
        }
        if (text.rfind("[iscript]", 0) == 0) {
            inScript_ = true;
            return false;
        }
        CheckTags(index, text);
        return told_ == toldBefore && !endsScript;
    }

    void CheckTags(std::size_t index, std::string_view text) {
        found_.clear();
        if (!ReadKagTagsOfLine(text, static_cast<int>(index + 1), found_)) {
            Add(Rule::TagSyntax, index,
                SJIS("タグが閉じていません（「]」か「\"」が足りません）。吉里吉里はこの行で"
                     "停止します"));
            return;
        }
        for (const KagTag& tag : found_) {
            if (!Known(tag.name))
                AddUndefined(index, text, tag.name);
        }
    }

    void AddUndefined(std::size_t index, std::string_view text, const std::string& name) {
        const std::optional<std::string> near = tagNames_.Nearest(name);
        const std::string suggestion =
            near ? JoinedText({SJIS("。["), *near, SJIS("] のことですか")}) : std::string();
        Add(Rule::UndefinedTag, index,
            JoinedText({SJIS("タグ ["), WrittenTagName(text, name),
                        SJIS("] は吉里吉里にもマクロにもありません（吉里吉里はここで"
                             "停止します）。文字として表示するには「[[」と書きます"),
                        suggestion}));
    }

    const CheckContext& context_;
    KagTagNames tags_;
    NameIndex tagNames_;
    StringMap<bool> known_;  // tag names by whether they are known
    CleanLines clean_;
    bool inScript_ = false;
    std::size_t told_ = 0;  // the findings so far
    // Kept from line to line so that a line takes no new memory for them.
    std::string line_;
    std::string repaired_;
    std::vector<KagTag> found_;
};

// The lines that carry tags and hold a "[" byte, the only ones where a tag can stand: found
// in one walk over the script for the macros and the check alike.
std::vector<std::size_t> BracketLines(const ScriptText& script) {
    std::vector<std::size_t> lines;
    for (std::size_t index = 0; index < script.Size(); ++index) {
        if (CarriesTags(script, index) && script.lines[index].find('[') != std::string_view::npos)
            lines.push_back(index);
    }
    return lines;
}

// The macros that the script defines itself, wherever they stand.
void AddScriptMacros(const ScriptText& script, const std::vector<std::size_t>& bracketLines,
                     KagTagNames& tags) {
    for (const std::size_t index : bracketLines) {
        const std::string_view line = script.lines[index];
        if (!cp932::Contains(line, "macro"))
            continue;
        std::vector<KagTag> found;
        ReadKagTagsOfLine(line, static_cast<int>(index + 1), found);
        for (const KagTag& tag : found) {
            if (tag.name == "macro" && tag.Has("name"))
                tags.AddMacro(tag.Value("name"));
        }
    }
}

}  // namespace

void CheckText(const CheckContext& context, const KagTagNames& tags) {
    const std::vector<std::size_t> bracketLines = BracketLines(context.script);
    KagTagNames known = tags;
    AddScriptMacros(context.script, bracketLines, known);
    TextCheck(context, std::move(known)).Run(bracketLines);
}

}  // namespace talvera
