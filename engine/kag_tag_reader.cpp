/*
 * Turns scenario lines in code page 932 into tags, labels and macros. ReadKagScenario passes the
 * lines in order to one ScenarioReader, which remembers between lines whether a script block or a
 * macro is open. Tag lines go on to TagScanner, and Take files each finished tag under the open
 * macro or the scenario itself. Scanning moves by whole characters, so a trail byte that looks
 * like a bracket or quote is not taken for one.
 */
#include "engine/kag_tag_reader.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "base/cp932.h"

namespace talvera {

namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so bytes from 0x80 up are
    // passed as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Walks a tag's inside (after "[" or "@") up to its end.
class TagScanner {
  public:
    // The end character is ']' for a bracketed tag and '\0' for an "@" line, which runs to the end
    // of its text.
    TagScanner(std::string_view text, std::size_t pos, char end)
        : text_(text), pos_(pos), end_(end) {}

    // Reads the tag; false on a syntax error. pos() is then just past the tag.
    bool Read(KagTag& tag) {
        SkipBlanks();
        tag.name = Lower(Word());
        if (tag.name.empty())
            return false;
        for (;;) {
            SkipBlanks();
            // Running out of text completes an "@" line but leaves a bracketed tag unclosed.
            if (AtEnd())
                return end_ == '\0';
            if (text_[pos_] == end_) {
                ++pos_;
                return true;
            }
            std::string name = Lower(Word());
            // The name is empty when "=" stands where a name should, as in "[a =b]". Without this
            // check the loop would not advance.
            if (name.empty())
                return false;
            SkipBlanks();
            // An attribute without "=" counts as "true": "[trans children]" gives children=true.
            std::string value = "true";
            if (!AtEnd() && text_[pos_] == '=') {
                ++pos_;
                SkipBlanks();
                if (!Value(value))
                    return false;
            }
            // When an attribute is repeated, the last value stays.
            tag.attributes[name] = value;
        }
    }
    std::size_t pos() const { return pos_; }

  private:
    std::string_view text_;
    std::size_t pos_;
    char end_;

    bool AtEnd() const { return pos_ >= text_.size(); }
    void SkipBlanks() {
        while (!AtEnd() && IsBlank(text_[pos_]))
            ++pos_;
    }
    // A tag or attribute name: up to a blank, "=" or the end of the tag.
    std::string Word() {
        const std::size_t start = pos_;
        while (!AtEnd() && !IsBlank(text_[pos_]) && text_[pos_] != '=' && text_[pos_] != end_) {
            pos_ += cp932::CharLength(text_, pos_);
        }
        return std::string(text_.substr(start, pos_ - start));
    }
    // Fails when no text is left for a value or a quote is never closed. An empty value is
    // accepted: "[a b=]" gives b an empty string.
    bool Value(std::string& value) {
        value.clear();
        if (AtEnd())
            return false;
        const char quote = text_[pos_] == '"' || text_[pos_] == '\'' ? text_[pos_] : '\0';
        if (quote != '\0')
            ++pos_;
        while (!AtEnd()) {
            const char c = text_[pos_];
            if (quote != '\0' && c == quote) {
                ++pos_;
                return true;
            }
            if (quote == '\0' && (IsBlank(c) || c == end_))
                return true;
            // Steps over the backquote so that the code below appends the next character
            // unexamined; an escaped quote therefore does not close the value. A backquote that
            // ends the text is kept as it is.
            if (c == '`' && pos_ + 1 < text_.size())
                ++pos_;
            const std::size_t length = cp932::CharLength(text_, pos_);
            value.append(text_.substr(pos_, length));
            pos_ += length;
        }
        // Only an unquoted value may end with the text. For a bracketed tag, Read then finds the
        // missing "]".
        return quote == '\0';
    }
};

// The argument names a macro body reads: %name (with or without |default) and mp.name.
void CollectArguments(const KagTag& tag, std::set<std::string>& arguments) {
    static const std::regex kMp(R"(\bmp\.([A-Za-z_][A-Za-z0-9_]*))");
    for (const auto& [name, value] : tag.attributes) {
        if (!value.empty() && value[0] == '%') {
            // "%file|none" has its bar at 5, so 4 characters from position 1 give "file". Without
            // a bar the count is huge and substr takes the rest.
            arguments.insert(Lower(value.substr(1, value.find('|') - 1)));
        }
        // Runs for values that start with "%" too, so "%a|mp.b" yields both a and b.
        for (std::sregex_iterator it(value.begin(), value.end(), kMp), end; it != end; ++it) {
            arguments.insert(Lower((*it)[1].str()));
        }
    }
}

std::string StripTabs(const std::string& line) {
    const std::size_t start = line.find_first_not_of('\t');
    return start == std::string::npos ? std::string() : line.substr(start);
}

class ScenarioReader {
  public:
    KagScenario scenario;

    void ReadLine(const std::string& rawLine, int number) {
        const std::string line = StripTabs(rawLine);
        if (inScript_) {
            // Comes before all other rules, so brackets in script code are not read as tags. The
            // closing line must match in full, apart from leading tabs.
            inScript_ = line != "[endscript]" && line != "@endscript";
            return;
        }
        if (line == "[iscript]" || line == "@iscript") {
            inScript_ = true;
            return;
        }
        if (line.empty() || line[0] == ';')
            return;
        if (line[0] == '*')
            return ReadLabel(line, number);
        std::vector<KagTag> tags;
        const bool ok = line[0] == '@' ? ReadCommandLine(line, number, tags)
                                       : ReadKagTagsOfLine(line, number, tags);
        if (!ok)
            scenario.errors.push_back("line " + std::to_string(number) + ": syntax error");
        // Tags read before a syntax error are still taken: "[r][broken" reports an error and keeps
        // r.
        for (KagTag& tag : tags)
            Take(std::move(tag));
    }

  private:
    bool inScript_ = false;
    // The open macro, or null outside one. It points into scenario.macros, and std::map does not
    // move its elements when others are added.
    KagMacro* macro_ = nullptr;

    void ReadLabel(const std::string& line, int number) {
        // The label is reported but still recorded, and the macro stays open.
        if (macro_ != nullptr) {
            scenario.errors.push_back("line " + std::to_string(number) + ": label in a macro");
        }
        scenario.labels.insert(line.substr(1, line.find('|') - 1));
    }

    static bool ReadCommandLine(const std::string& line, int number, std::vector<KagTag>& tags) {
        KagTag tag;
        tag.line = number;
        TagScanner scanner(line, 1, '\0');
        if (!scanner.Read(tag))
            return false;
        tags.push_back(std::move(tag));
        return true;
    }

    void Take(KagTag tag) {
        if (tag.name == "macro") {
            const std::string name = Lower(tag.Value("name"));
            // A name defined again reopens its entry, so further tags join the body already there.
            macro_ = &scenario.macros[name];
            macro_->name = name;
        } else if (tag.name == "endmacro") {
            macro_ = nullptr;
        } else if (macro_ != nullptr) {
            // The arguments must be collected before the tag is moved into the body.
            CollectArguments(tag, macro_->arguments);
            macro_->body.push_back(std::move(tag));
        } else {
            scenario.tags.push_back(std::move(tag));
        }
    }
};

}  // namespace

// An absent attribute and an empty one both give an empty string; Has tells them apart. The lookup
// is exact, so ask in lower case.
std::string KagTag::Value(const std::string& attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? std::string() : found->second;
}

// Appends to tags, and on failure leaves there what was read before the error.
bool ReadKagTagsOfLine(std::string_view line, int lineNumber, std::vector<KagTag>& tags) {
    for (std::size_t pos = 0; pos < line.size();) {
        if (line[pos] != '[') {
            pos += cp932::CharLength(line, pos);
        } else if (pos + 1 < line.size() && line[pos + 1] == '[') {
            pos += 2;
        } else {
            KagTag tag;
            tag.line = lineNumber;
            TagScanner scanner(line, pos + 1, ']');
            if (!scanner.Read(tag))
                return false;
            tags.push_back(std::move(tag));
            // The scanner stopped just past "]", where the text or the next tag goes on.
            pos = scanner.pos();
        }
    }
    return true;
}

KagScenario ReadKagScenario(const std::vector<std::string>& lines) {
    ScenarioReader reader;
    int number = 0;
    for (const std::string& line : lines)
        reader.ReadLine(line, ++number);
    return std::move(reader.scenario);
}

}  // namespace talvera
