// What the check of a script reports: one finding per line of the script (or of the settings
// file), with how much it matters and a short code that names the rule.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvera {

// Error: the game stops in the engine, loses what the author wrote or plainly does something
// else than the script says. Warning: the game runs, but likely not as meant. Note: the
// conversion changes something on its own, and the author may want to know.
enum class Severity { Error, Warning, Note };

enum class Rule {
    // The script file itself.
    UnreadableFile,
    BinaryFile,
    NotShiftJis,
    UnconvertibleCharacter,
    MissingHeader,
    LineNotShiftJis,
    // Pictures and sounds.
    MissingFile,
    FileNameCase,
    AmbiguousFileName,
    NotAnImage,
    BackgroundSize,
    BmpRewritten,
    UnplayableSound,
    MidiMusic,
    CdAudio,
    MissingScreenFile,
    // Items and links.
    UnknownLinkTarget,
    DuplicateItem,
    UnusableItemName,
    UnreachableItem,
    TextBeforeFirstItem,
    DeadLink,
    OpenSection,
    SectionWithoutLinks,
    UnwrittenLinks,
    LinkOutsideSection,
    UnknownLinkType,
    IgnoredLink,
    SplitMenu,
    EmptyMenu,
    MissingStartItem,
    StartItemFallback,
    // Counters.
    UnsetCounter,
    BadCondition,
    UnusableCounterName,
    // Characters.
    CharacterNotShown,
    TooManyCharacters,
    LayerZero,
    LayerShared,
    // Text and arguments.
    BracketRepair,
    UndefinedTag,
    TagSyntax,
    UnknownCommand,
    DotText,
    EmptyArgument,
    MissingFadeTime,
    NotANumber,
    OutOfRange,
    ExtraArgument,
    UnknownEffect,
    UnknownPosition,
    FontType,
    // The settings file.
    UnknownKey,
    UnknownEntry,
};

struct RuleInfo {
    Rule rule;
    std::string_view code;  // short English kebab-case words, shown in brackets
    Severity severity;
};

// Every rule, in the order of the enumeration.
std::span<const RuleInfo> Rules();
const RuleInfo& InfoOf(Rule rule);

struct Diagnostic {
    std::string file;        // code page 932, as the user named the file
    std::size_t line = 0;    // from 1; 0 when the finding is about the whole file
    std::size_t column = 0;  // from 1; 0 when it is about the whole line
    Rule rule = Rule::UnreadableFile;
    std::string message;  // code page 932, Japanese

    Severity GetSeverity() const { return InfoOf(rule).severity; }
    std::string_view Code() const { return InfoOf(rule).code; }

    friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

// "error", "warning" or "note", as compilers write them.
std::string_view SeverityWord(Severity severity);

// The compiler form that editors and build logs jump to, in code page 932:
// "FILE:LINE: error: MESSAGE [code]" (no line for a whole file, a column where there is one).
std::string FormatDiagnostic(const Diagnostic& diagnostic);
// The same, appended to a text (a log of many findings).
void AppendFormattedDiagnostic(std::string& text, const Diagnostic& diagnostic);

}  // namespace talvera
