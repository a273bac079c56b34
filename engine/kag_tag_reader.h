// A reader of KAG scenario lines, enough to check what a scenario asks of the engine:
// which tags it uses with which attributes, which labels it has and which macros it
// defines. It follows the engine's line rules (leading tabs, comment, label and "@" lines,
// "[[" as a bracket of text, quoted values with backquote escapes, [iscript] blocks).
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace talvera {

struct KagTag {
    std::string name;                               // lower case
    std::map<std::string, std::string> attributes;  // names lower case, values unquoted
    int line = 0;                                   // 1-based line number

    bool Has(const std::string& attribute) const { return attributes.count(attribute) > 0; }
    std::string Value(const std::string& attribute) const;
};

struct KagMacro {
    std::string name;
    std::set<std::string> arguments;  // names the body reads as %name or mp.name
    std::vector<KagTag> body;
};

struct KagScenario {
    std::vector<KagTag> tags;                // outside macro bodies
    std::set<std::string> labels;            // names without "*" and caption
    std::map<std::string, KagMacro> macros;  // by lower-case name
    std::vector<std::string> errors;         // syntax errors, "line N: what"
};

// The tags of one text or tag line (no label, comment or "@" line); false on a syntax
// error (an unclosed tag or quote).
bool ReadKagTagsOfLine(std::string_view line, int lineNumber, std::vector<KagTag>& tags);

// A whole scenario, code page 932 lines.
KagScenario ReadKagScenario(const std::vector<std::string>& lines);

}  // namespace talvera
